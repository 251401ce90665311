#pragma once
#include <QDialog>
#include <string>

#include "lesson_window/engine_state.h"
#include "records/click_only_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvanta {

// frmStudents: the single-user roster, edited in place: add, correct a
// name, delete a student with their records, clear the list.
class RosterWindow : public QDialog {
    Q_OBJECT
public:
    RosterWindow();
    void load();
    void cmdStudent_Click(int index);
    void lstStudents_Click();
    void cmdMenu_Click();
    void UpdateStudentList();
    // 0 disables, 1 enables, any other value leaves a button as it is.
    void EnableButtons(int add, int edit, int del, int clear);
    void AddStudent();
    void EditStudent();
    void DeleteStudent();
    void EraseAllStudents();

    QLabel* lblStudentList = nullptr;
    QListWidget* lstStudents = nullptr;
    Table1<QPushButton*, 1, 4> cmdStudent;
    QPushButton* cmdMenu = nullptr;
};

// frmAddStudent: asks for a new or corrected name and refuses one that
// another student of the list already has. Neither button answers Enter or Esc.
class AddStudentDialog : public ClickOnlyDialog {
    Q_OBJECT
public:
    // `roster` is the list to check against; `ownNumber` the number of the
    // student being renamed (0 when adding), whose own line is not a duplicate.
    AddStudentDialog(const QListWidget* roster, int ownNumber);
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* Label2 = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblMax = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    const QListWidget* roster_;
    int ownNumber_;
};

}  // namespace corvanta
