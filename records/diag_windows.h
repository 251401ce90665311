#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "lesson_window/engine_state.h"
#include "records/listed_student.h"
#include "records/records_display.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace corvanta {

// frmDisplayDiagnostics: the report lines of one or all results.
class DiagnosticsDisplayWindow : public QDialog {
    Q_OBJECT
public:
    DiagnosticsDisplayWindow();
    void load();
    void cmdOK_Click();

    QLabel* lblHeading = nullptr;
    QListWidget* lstRecords = nullptr;
    QPushButton* cmdOK = nullptr;
};

// frmDiagnostics: one entry per stored result (name padded to 50, then the
// 72-character record), sorted by name; display, print or erase the results
// of the selected entry's student or of all listed students.
class DiagnosticsWindow : public QDialog {
    Q_OBJECT
public:
    DiagnosticsWindow();
    void load();
    void UpdateStudentList();
    void lstStudents_Click();
    void cmdAll_Click(int index);
    void cmdSelected_Click(int index);
    void cmdMenu_Click();
    // Flags in the order cmdAll 0-2, cmdSelected 0-2: 0 disables, 1 enables,
    // any other value leaves the button as it is.
    void EnableButtons(int all0, int all1, int all2, int sel0, int sel1, int sel2);
    void DisplayDiagnosticDataAll();
    void DisplayDiagnosticData();
    void PrintDiagnosticDataAll();
    void PrintDiagnosticData();
    void EraseDiagnosticDataAll();
    void EraseDiagnosticData();
    int SelectedStudentNumber() const;
    QString SelectedStudentName() const;
    // The record parts of the listed entries, in list order.
    std::vector<std::string> listedRecords() const;

    QLabel* Label1 = nullptr;
    QListWidget* lstStudents = nullptr;
    Table1<QPushButton*, 0, 2> cmdAll;
    Table1<QPushButton*, 0, 2> cmdSelected;
    QPushButton* cmdMenu = nullptr;
    // Runs the display window; tests read it before it closes.
    void showDisplay(DiagnosticsDisplayWindow& display);

    // The selected entry's student as the list showed them.
    ListedStudent selectedStudent() const;

private:
    // Whether the roster still shows the selected student; `names` then
    // holds its names. Otherwise the user was told, ending with
    // `nothingDone`, and a changed list is read again.
    bool selectedStudentStands(const QString& nothingDone, RosterNames& names);
    void displayRecords(const QString& caption, const std::vector<std::string>& records, const RosterNames& names);
    void printRecords(const std::vector<std::string>& records, const RosterNames& names);
    std::string selectedEntry_;  // the entry last clicked
};

// The record part of the entry last clicked (gDiagnosticSelection).
const std::string& diagnosticSelection();

// Diagnostics > Manage Diagnostic Test Results.
void ShowDiagnosticResults();

}  // namespace corvanta
