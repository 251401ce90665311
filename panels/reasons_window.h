#pragma once
#include <QDialog>

class QPushButton;

namespace corvanta {
class Surface;

// The reasons window "Reasons - Explanations": a numbered statement heading,
// a rule under it and a reason, printed with the utility text routines into
// its picture. Nothing in the course shows it; the screen header creates it
// hidden through the utility picture.
class ReasonsWindow : public QDialog {
    Q_OBJECT
public:
    ReasonsWindow();
    ~ReasonsWindow() override;
    Surface& picUtility() { return *picture_; }
    QPushButton* cmdClose = nullptr;

    // Prints heading, rule and reason anew (each time it becomes active).
    void Form_Activate();
    void cmdClose_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Surface* picture_ = nullptr;
};

// Created (loaded, hidden) on first use.
ReasonsWindow& frmGeoUtility();
bool frmGeoUtilityLoaded();

}  // namespace corvanta
