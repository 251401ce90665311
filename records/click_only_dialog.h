#pragma once
#include <QDialog>

class QKeyEvent;

namespace corvanta {

// A records dialog that answers only its buttons' clicks: Enter and Esc do
// nothing. closed() tells whether it has been closed, by a button or its frame.
class ClickOnlyDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    bool closed() const { return closed_; }
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool closed_ = false;
};

}  // namespace corvanta
