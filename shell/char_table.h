#pragma once
#include <QDialog>
#include <vector>

#include "lesson_window/engine_state.h"

class QPushButton;

namespace corvanta {
class Surface;

// One entry of the lesson-font character table; all four fields are text.
struct LorixCharEntry {
    Text name;
    Text code;
    Text size;    // points
    Text offset;  // table rows, "0" unless listed
};

// The 67 special characters of the lesson's character set, in table order.
std::vector<LorixCharEntry> lorixCharTable();

// The developer's table of the lesson-font characters: name and glyph of
// each, drawn again on every activation.
class LorixCharsWindow : public QDialog {
    Q_OBJECT
public:
    LorixCharsWindow();
    Surface* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Analyze Cells"
    QPushButton* cmdOK = nullptr;

    void DrawTable();
    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace corvanta
