#pragma once
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace corvanta {

// The display entries of the session entries (43 characters each: blanks for
// name and date, series code, unit, lesson, counts, minutes and kind).
std::vector<std::string> SessionDisplayEntries();
// The 63-character line of one display entry.
std::string FormatSessionLine(const std::string& entry);

// frmDisplaySession: the activities saved in this run, oldest first.
class SessionWindow : public QDialog {
    Q_OBJECT
public:
    SessionWindow();
    void load();
    void DisplaySessionRecords();
    void cmdOK_Click();

    QLabel* lblHeading = nullptr;
    QLabel* lblTopic = nullptr;
    QLabel* lblActivity = nullptr;
    QLabel* lblAttempted = nullptr;
    QLabel* lblCorrect = nullptr;
    QLabel* lblPercent = nullptr;
    QListWidget* lstRecords = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    // The list is rebuilt every time the window becomes active.
    bool event(QEvent* e) override;
};

void ShowSessionRecords();

}  // namespace corvanta
