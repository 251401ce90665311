#pragma once
#include "records/click_only_dialog.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <map>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QFrame;

namespace corvanta {

enum class ListFile;

// frmLogin: the single-user sign-in. load() runs the window's load step.
class LoginWindow : public QDialog {
    Q_OBJECT
public:
    LoginWindow();
    // The window's load step; the logo before it is the sign-in's (ShowSignIn).
    void load();
    void ReadStudents();
    void FillStudentList();
    void lstStudents_Click();
    void cmdLogin_Click();
    void cmdSkip_Click();

    QFrame* picInstructions = nullptr;
    QLabel* lblInstructions = nullptr;
    QListWidget* lstStudents = nullptr;
    QPushButton* cmdLogin = nullptr;
    QPushButton* cmdSkip = nullptr;
    int studentCount = 0;

    // Esc and the frame's close button act as Skip Login.
    void reject() override;
};

// frmNetworkLogin: sign-in by class, with the student's password when the
// roster gives one.
class NetworkLoginWindow : public QDialog {
    Q_OBJECT
public:
    NetworkLoginWindow();
    // The window's load step; the logo before it is the sign-in's (ShowSignIn).
    void load();
    void ReadClasses();
    void FillClassList();
    void lstClasses_Click();
    void ReadStudents(int classNum);
    void FillStudentList();
    void lstStudents_Click();
    void cmdLogin_Click();
    void cmdSkip_Click();

    QLabel* lblClasses = nullptr;
    QListWidget* lstClasses = nullptr;
    QLabel* lblClassHint = nullptr;
    QLabel* lblStudents = nullptr;
    QListWidget* lstStudents = nullptr;
    QLabel* lblStudentHint = nullptr;
    QPushButton* cmdLogin = nullptr;
    QPushButton* cmdSkip = nullptr;
    int classCount = 0;
    int studentCount = 0;

    void reject() override;

private:
    // The list files whose state was told while the window is open.
    std::map<QString, ListFile> toldLists_;
};

// The password box: only A-Z and 0-9 (small letters become capitals), at
// most six, shown as stars; Backspace always removes the last character.
class PasswordEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PasswordEdit(QWidget* parent = nullptr);
    // One typed key, as txtPassword_KeyPress handles it.
    void typeKey(int key, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// frmPassword. It compares with the password it is given, reports success
// in gDialogAccepted and clears its copy of the password when it closes.
// Enter and Esc do nothing in it.
class PasswordDialog : public ClickOnlyDialog {
    Q_OBJECT
public:
    PasswordDialog(const std::string& nameField, const std::string& password);
    ~PasswordDialog() override;
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    PasswordEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void done(int r) override;

private:
    std::string password_;
};

// The OK clicks of the password dialog count over the whole run.
int passwordOkClicks();
void resetPasswordOkClicks();

// Overwrites a secret's bytes before it is released.
void WipeSecret(std::string& secret);
// The same for a string's characters, in the buffer it shares with its copies.
void WipeSecret(QString& secret);

}  // namespace corvanta
