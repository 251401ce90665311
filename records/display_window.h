#pragma once
#include <QDialog>

#include "lesson_window/engine_state.h"
#include "records/listed_student.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace corvanta {

// frmDisplay: the records of one student or of all students, one line each,
// sorted by the options below the list.
class RecordsDisplayWindow : public QDialog {
    Q_OBJECT
public:
    RecordsDisplayWindow();
    void load();
    void optSort_Click(int index);
    void optSortDir_Click(int index);
    void cmdOK_Click();
    // Shows the options of the list's order; Name only for all students.
    void showSortSettings();

    QListWidget* lstRecords = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblTopic = nullptr;
    QLabel* lblActivity = nullptr;
    QLabel* lblAttempted = nullptr;
    QLabel* lblCorrect = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* lblGrade = nullptr;
    QLabel* lblPassTest = nullptr;
    QLabel* lblMinutes = nullptr;
    QGroupBox* fraSort = nullptr;
    QGroupBox* fraSortDir = nullptr;
    Table1<QRadioButton*, 1, 4> optSort;
    Table1<QRadioButton*, 1, 2> optSortDir;
    QPushButton* cmdOK = nullptr;
    QLabel* lblPracticeGradeComment = nullptr;
    QLabel* lblTestPassingGradeComment = nullptr;
};

// The window, created (and loaded) on first use; unloaded when closed.
RecordsDisplayWindow& frmDisplay();
bool frmDisplayLoaded();
void unloadFrmDisplay();

// Reads RECORDS.DAT and fills the records window with the records of the
// student number, of all students (-1), or of the last selection (-99),
// sorted by the current sort settings. "No records found." when there are none.
void DisplayStudentRecords(int selection);

// The same for the student a window listed, only while the roster, read
// with RECORDS.DAT held, still shows them (the number alone may belong to
// someone else by now); otherwise nothing is shown and the user is told.
// Re-sorts of the display check again.
ListedAction DisplayListedStudentRecords(const ListedStudent& who);

// Shows the records window modally with the caption, then unloads it.
void ShowRecordsDisplay(const QString& caption);

}  // namespace corvanta
