#pragma once
#include <QDialog>
#include <string>

#include "lesson_window/engine_state.h"
#include "records/listed_student.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace corvanta {

// frmRecords: display, print and erase the records of the selected student
// or of all students, and choose the passing percentage of tests.
class RecordsWindow : public QDialog {
    Q_OBJECT
public:
    RecordsWindow();
    void load();
    void lstStudents_Click();
    void cmdAll_Click(int index);
    void cmdSelected_Click(int index);
    void optTestPassingPercent_Click(int index);
    void cmdMenu_Click();
    void UpdateStudentList();
    // Flags in the order all-students 1-3, selected-student 1-3: 0 disables,
    // 1 enables, any other value leaves the button as it is.
    void EnableButtons(int all1, int all2, int all3, int sel1, int sel2, int sel3);
    void DisplayAll();
    void DisplayRecords();
    void PrintAll();
    void PrintRecords();
    void EraseAll();
    void EraseRecords();

    // The selected student's number (0 when none) and name without trailing blanks.
    int selectedNumber() const;
    QString selectedName() const;
    // The selected student as the list showed them.
    ListedStudent selectedStudent() const;

    QLabel* lblStudentList = nullptr;
    QListWidget* lstStudents = nullptr;
    QGroupBox* fraPassing = nullptr;
    Table1<QRadioButton*, 1, 5> optTestPassingPercent;
    Table1<QPushButton*, 1, 3> cmdAll;
    Table1<QPushButton*, 1, 3> cmdSelected;
    QPushButton* cmdMenu = nullptr;

private:
    // After another copy changed the roster: the list as it is now, nothing selected.
    void showListAsItIs();
};

// Records > Manage Student Records.
void ShowRecords();

}  // namespace corvanta
