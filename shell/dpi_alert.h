#pragma once
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>

#include "lesson_window/engine_state.h"
#include "platform/print_device.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace corvanta {
class Surface;

// The three explanation texts, by option 1 XP, 2 Vista, 3 Windows 7.
QString dpiAlertText(int option);

// One printed line: its text and font size in points.
struct PrintedLine {
    QString text;
    int points;
};
// The printed instructions for an option (none for option 0).
std::vector<PrintedLine> dpiInstructionLines(int option);
// Prints the lines on a letter page in Courier New bold, each 0.5 inch from
// the left, the first 1 inch from the top; ends the page and the job.
bool printDpiInstructions(PrintDevice& printer, int option);

// "Screen Display Warning": why more than 100 dots per inch is a problem and
// how to set the screen back to 96, for the chosen Windows version.
class DpiAlertWindow : public QDialog {
    Q_OBJECT
public:
    DpiAlertWindow();
    Surface* picAlert = nullptr;
    QLabel* lblTop = nullptr;
    QLabel* lblWinVersion = nullptr;
    QGroupBox* frmWinVersion = nullptr;
    Table1<QRadioButton*, 1, 3> optWinVersion;
    Surface* picInstructions = nullptr;
    Table1<QImage, 1, 3> stepPictures;  // picWinXP, picWinVista, picWin7
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

    void InitStuff();
    void optWinVersion_Click(int index);
    void cmdPrint_Click();
    int selectedOption() const;

private:
    Table1<QString, 1, 3> texts_;
};

void ShowFrmDPIAlert();

// The printer the alert prints on; tests give a PDF printer. Returning null
// means no printer is available.
void setDpiPrinterFactoryForTest(std::function<std::unique_ptr<PrintDevice>()> factory);

}  // namespace corvanta
