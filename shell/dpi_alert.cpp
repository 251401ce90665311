/*
 * Shows a warning about the screen's DPI setting with the steps to change it, and prints those
 * steps on request. One option number, 1 for XP, 2 for Vista and 3 for Windows 7, selects the
 * name, text, picture and radio button; 0 means none is chosen. stepLines supplies both the
 * pictures and the printed sheet, which keeps their steps alike. The window prepares its pictures
 * and texts while it is built, and choosing a version only swaps them.
 */
#include "shell/dpi_alert.h"

#include "lesson_flow/lesson_registry.h"
#include "lesson_window/helpers.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/print_device.h"
#include "platform/surface.h"
#include "shell/small_windows.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QRadioButton>

namespace corvanta {
namespace {
// Empty unless a test sets it; cmdPrint_Click then takes the print module's default printer.
std::function<std::unique_ptr<PrintDevice>()> printerFactory;

// Slot 0 is a filler, so that the option number is the index.
const char* const kVersionNames[4] = {"", "Windows XP", "Windows Vista", "Windows 7"};

// Each item becomes one line on the screen and on paper. Printing does not wrap, so long sentences
// are broken here by hand, with three blanks to align the continuation under its step. An option
// outside 1 to 3 gives no lines.
QStringList stepLines(int option)
{
    switch (option) {
    case 1:
        return {QStringLiteral("1. Right click on the Desktop, and select \"Properties\" from the"),
                QStringLiteral("   choices shown."),
                QStringLiteral("2. In the window that appears, click the \"Settings\" tab.  Then"),
                QStringLiteral("   click \"Advanced\"."),
                QStringLiteral("3. Look for \"DPI Setting\".  Change the DPI setting to Normal size (96 DPI)."),
                QStringLiteral("4. Click \"OK\".  You should then re-start your PC.")};
    case 2:
        return {QStringLiteral("1. Right click on the Desktop, and select \"Personalize\" from the"),
                QStringLiteral("   choices shown."),
                QStringLiteral("2. In the Personalization window, go to the left pane and"),
                QStringLiteral("   click on \"Adjust font size (DPI)\"."),
                QStringLiteral("3. Click \"Default size (96 DPI)\"."),
                QStringLiteral("4. Click \"OK\".  You should then re-start your PC.")};
    case 3:
        return {QStringLiteral("1. Right click on the Desktop, and select \"Screen Resolution\" from the"),
                QStringLiteral("   choices shown."),
                QStringLiteral("2. In the window that appears, click the choice that says \"Make text"),
                QStringLiteral("   and other items larger or smaller\".  Then, click the choice \"Smaller\","),
                QStringLiteral("   and then click \"Apply\".  You should then re-start your PC.")};
    default: return {};
    }
}

// A step picture of our own: the steps on a plain panel under a title bar.
QImage stepPicture(int option, int height)
{
    // 616 is also the width of picInstructions, so the picture fills it from edge to edge.
    Surface s(616, height);
    s.setBackColor(0xF0F0F0);
    // Colours are written blue, green, red: 0x804000 is a dark blue, and the 0x00FFFF of the alert
    // sign is yellow.
    s.fillRect(0, 0, 615, 27, 0x804000);
    s.setFont(mappedFont(QStringLiteral("Arial"), 11, true));
    s.drawText(10, 4, QString::fromLatin1(kVersionNames[option]) + QStringLiteral(" - changing the DPI setting"),
               kWhite);
    s.setFont(mappedFont(QStringLiteral("Arial"), 9.75, false));
    int y = 40;
    for (const QString& line : stepLines(option)) {
        s.drawText(14, y, line, kBlack);
        // Six steps, the longest list, start at 40, 70 and so on to 190, inside the height of
        // about 250. More steps need a closer spacing or a taller picture.
        y += 30;
    }
    s.outlineRect(0, 0, 615, height - 1, 0x808080);
    // The copy has its own pixels and does not depend on the local surface, which is gone after
    // the return.
    return s.image().copy();
}

// The alert sign: a yellow triangle with an exclamation mark.
void drawAlertSign(Surface& s)
{
    s.cls();
    s.polygon({{30, 2}, {58, 58}, {2, 58}}, kBlack, 0x00FFFF);
    // The stroke of the exclamation mark, then its dot five pixels further down.
    s.fillRect(28, 18, 32, 42, kBlack);
    s.fillRect(28, 47, 32, 51, kBlack);
}
}  // namespace

QString dpiAlertText(int option)
{
    // Each part names its own version and the two others, so a new version changes all of them.
    // Slot 0 is a filler.
    static const char* const parts[4] = {
        "", "are shown for Windows XP.  You can view the steps for Windows Vista or Windows 7 by selecting ",
        "are shown for Windows Vista.  You can view the steps for Windows XP or Windows 7 by selecting ",
        "are shown for Windows 7.  You can view the steps for Windows XP or Windows Vista by selecting "};
    if (option < 1 || option > 3)
        return {};
    // The text keeps Windows line ends; optWinVersion_Click converts them for the label.
    const QString breakTwice = QStringLiteral("\r\n\r\n");
    return QStringLiteral("It appears that your screen's DPI setting may cause the overlapping of characters in ") +
           QStringLiteral("the lessons of this program.  This problem can be corrected quite easily by changing ") +
           QStringLiteral("your screen's DPI setting.  NOTE - The DPI setting is different from the screen's "
                          "resolution.  ") +
           QStringLiteral("The DPI setting is a number such as 96, while screen resolution is something like 1024 x "
                          "768.") +
           breakTwice +
           QStringLiteral("Please follow the instructions below to change your screen's DPI setting.  The "
                          "instructions ") +
           QString::fromLatin1(parts[option]) + QStringLiteral("one of the choices in the box to the left.") +
           breakTwice + QStringLiteral("Click the button ") + QStringLiteral("\"Print These Instructions\"") +
           QStringLiteral(" to obtain a printed copy of ") +
           QStringLiteral("the instructions that you can refer to when changing the DPI setting.");
}

// Builds the printed sheet: a heading in 14 points, an introduction, the steps and a closing note
// in 12 points. XP gives 1 + 4 + 6 + 3 = 14 lines, Windows 7 one fewer.
std::vector<PrintedLine> dpiInstructionLines(int option)
{
    if (option < 1 || option > 3)
        return {};
    std::vector<PrintedLine> lines;
    lines.push_back({QString::fromLatin1(kVersionNames[option]) + QStringLiteral(" - Steps to Change DPI Setting"), 14});
    // An empty string is a blank line: it prints nothing but still moves the next line down by its
    // font height.
    for (const QString& text :
         {QString(), QStringLiteral("You don't want to be running one of the Pendrel programs when you"),
          QStringLiteral("perform these steps.  You should be looking at the Windows Desktop."), QString()})
        lines.push_back({text, 12});
    for (const QString& text : stepLines(option))
        lines.push_back({text, 12});
    for (const QString& text : {QString(), QStringLiteral("NOTE - After you have re-started your PC,  please try running the"),
                                QStringLiteral("       Pendrel program again.  It should run successfully.")})
        lines.push_back({text, 12});
    return lines;
}

// Prints the lines from top to bottom on a single page. The result is false when the painter
// cannot start on the device or cannot finish.
bool printDpiInstructions(PrintDevice& printer, int option)
{
    QPagedPaintDevice& device = printer.paintDevice();
    // The page is set up before the painter begins, because the drawing area is taken from it.
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageSize(QPageSize(QPageSize::Letter));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Margins are given in inches and turned into device dots: at 600 dots per inch the top margin
    // is 600 and the left one 300.
    const double dotsPerInch = printer.resolution();
    double y = 1.0 * dotsPerInch;
    for (const PrintedLine& line : dpiInstructionLines(option)) {
        QFont font(mappedFamily(QStringLiteral("Courier New")));
        font.setPointSize(line.points);
        font.setBold(true);
        painter.setFont(font);
        // Measured for the print device, not the screen; screen metrics would give a line height
        // in the wrong unit and the lines would overlap.
        const QFontMetricsF metrics(font, &device);
        // drawText expects the baseline, while y is the top of the line, so the ascent is added.
        painter.drawText(QPointF(0.5 * dotsPerInch, y + metrics.ascent()), line.text);
        // There is no page break: 14 lines at most stay well within a letter page. A much longer
        // text would run off its foot.
        y += metrics.height();
    }
    return painter.end();
}

// The factory stays in force for later windows too; passing an empty one brings back the print
// module's printer.
void setDpiPrinterFactoryForTest(std::function<std::unique_ptr<PrintDevice>()> factory)
{
    printerFactory = std::move(factory);
}

// Builds the controls, then the pictures and texts, and selects a version last, since the
// selection uses all of them.
DpiAlertWindow::DpiAlertWindow()
{
    setWindowTitle(QStringLiteral("Screen Display Warning"));
    setFixedSize(680, 560);
    picAlert = new Surface(this);
    picAlert->setGeometryPx(16, 16, 60, 63);
    picAlert->setBackColor(0xC0C0C0);
    drawAlertSign(*picAlert);
    lblTop = new QLabel(this);
    lblTop->setWordWrap(true);
    lblTop->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTop->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lblTop->setGeometry(92, 12, 572, 180);

    lblWinVersion = new QLabel(QStringLiteral("Windows Version"), this);
    lblWinVersion->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lblWinVersion->setGeometry(16, 198, 150, 18);
    frmWinVersion = new QGroupBox(this);
    frmWinVersion->setGeometry(16, 220, 150, 76);
    const char* const captions[3] = {"XP", "Vista", "Windows 7"};
    // Buttons use slots 1 to 3 like the options, captions count from 0. Their tops are 4, 27 and
    // 50, so the last ends at 72 in a box 76 high.
    for (int i = 1; i <= 3; ++i) {
        // The group box as common parent makes the buttons exclude one another.
        optWinVersion[i] = new QRadioButton(QString::fromLatin1(captions[i - 1]), frmWinVersion);
        optWinVersion[i]->setGeometry(12, 4 + 23 * (i - 1), 130, 22);
        connect(optWinVersion[i], &QRadioButton::clicked, this, [this, i] { optWinVersion_Click(i); });
    }
    picInstructions = new Surface(this);
    picInstructions->setGeometryPx(32, 300, 616, 250);
    picInstructions->setBackColor(0xF0F0F0);
    stepPictures[1] = stepPicture(1, 250);
    stepPictures[2] = stepPicture(2, 249);
    stepPictures[3] = stepPicture(3, 250);

    cmdPrint = new QPushButton(QStringLiteral("Print These Instructions"), this);
    cmdPrint->setGeometry(190, 214, 200, 32);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setGeometry(190, 254, 200, 32);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    CenterForm(this);
    // Must run before a version is selected: the handler reads the texts filled here.
    InitStuff();
    const Text version = UpperCaseTitle(engine().gWindowsVersion);
    // Compared in upper case, so "Vista" gives 2. An unknown version gives 0: no button is
    // checked, and text and picture stay blank until the user picks one.
    const int option = version == "XP" ? 1 : version == "VISTA" ? 2 : version == "7" ? 3 : 0;
    if (option) {
        optWinVersion[option]->setChecked(true);
        // Called directly because setChecked does not emit clicked.
        optWinVersion_Click(option);
    }
}

void DpiAlertWindow::InitStuff()
{
    for (int i = 1; i <= 3; ++i)
        texts_[i] = dpiAlertText(i);
}

void DpiAlertWindow::optWinVersion_Click(int index)
{
    if (index < 1 || index > 3)
        return;
    // Cleared first because the Vista picture is 249 pixels high and the others 250; the bottom
    // row of an earlier picture would otherwise remain.
    picInstructions->cls();
    picInstructions->blit(0, 0, stepPictures[index].width(), stepPictures[index].height(), stepPictures[index], 0, 0);
    picInstructions->refresh();
    // Works on a copy, as replace changes the string in place and the stored text is used again at
    // the next click.
    QString text = texts_[index];
    lblTop->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// At most one button is checked, so the first one found is the answer; 0 when there is none.
int DpiAlertWindow::selectedOption() const
{
    for (int i = 1; i <= 3; ++i)
        if (optWinVersion[i]->isChecked())
            return i;
    return 0;
}

void DpiAlertWindow::cmdPrint_Click()
{
    const QString title = QStringLiteral("Change DPI Setting");
    // Without the print module there is no printer to turn on: the user is
    // told why and asked nothing.
    const PrintModule* module = printModuleOrTell(title);
    if (!module)
        return;
    // Waits for OK before the printer is looked up, so that one just turned on can be found.
    Dialogs::instance().message(QStringLiteral("Turn printer on, then click OK"), MsgButtons::Ok, MsgIcon::None, title);
    // The test factory takes precedence, but only after the print module was found. The device is
    // owned here and released on return.
    std::unique_ptr<PrintDevice> printer =
        printerFactory ? printerFactory() : std::unique_ptr<PrintDevice>(module->defaultPrinter());
    // The null test comes first, so the device is used only if there is one. A missing printer and
    // a failed print job give the same message.
    if (!printer || !printDpiInstructions(*printer, selectedOption()))
        Dialogs::instance().message(QStringLiteral("The instructions could not be printed: no printer is ready."),
                                    MsgButtons::Ok, MsgIcon::Exclamation, title);
}

// Each call builds a new window, so the choice starts again from the engine's Windows version.
void ShowFrmDPIAlert() { showModal(new DpiAlertWindow); }

}  // namespace corvanta
