/*
 * Builds the program's small dialogs and runs them modally. The constructors assemble their labels
 * and buttons from a few shared helpers, and the ShowFrm functions create a dialog, size and
 * centre it, block until it closes and then delete it. The logo window differs: it is a single
 * shared instance that can exist before it is shown, so that its captions can be filled in first,
 * and showing it ends by destroying it. Text is kept in the code, and the program name, release
 * and support details used by several dialogs come from the constants at the top.
 */
#include "shell/help_windows.h"

#include "lesson_window/helpers.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "shell/char_table.h"
#include "shell/small_windows.h"

#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace corvanta {
namespace {
// These constants feed the help, about, support and welcome windows. The logo window gets its
// name, series and release from its caller instead, so a change here does not reach those
// captions.
const QString kProgramTitle = QStringLiteral("Corvanta");
const QString kSeriesName = QStringLiteral("Tessaly Series");
const QString kRelease = QStringLiteral("Release 5.0");
const QString kSupportAddress = QStringLiteral("https://support.pendrel.example");
const QString kSupportTelephone = QStringLiteral("(555) 010-0142");

// The year is read from the system clock at each call, so the notice follows the current date
// instead of holding a fixed year.
QString yearNotice() { return QStringLiteral("Copyright \u00A9 %1 Pendrel Software").arg(QDate::currentDate().year()); }

QFont bodyFont() { return mappedFont(QStringLiteral("MS Sans Serif"), 9.75, true); }

// Makes a word-wrapped label owned by its parent. The default font is evaluated at each call, so
// bodyFont() runs whenever no font is given.
QLabel* wrapped(const QString& text, QWidget* parent, const QFont& font = bodyFont())
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setFont(font);
    // By default a label guesses whether its text is rich text. Forcing plain text shows
    // characters such as < or & literally, whatever the wording becomes.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Makes the default button, which Enter presses, and has it accept the dialog. With serveEvents
// set, pending events are handled inside the click, before the exec() call that shows the dialog
// returns to its caller.
QPushButton* closeButton(const QString& caption, QDialog* dialog, bool serveEvents)
{
    auto* b = new QPushButton(caption, dialog);
    b->setDefault(true);
    // The dialog is also the connection's context object, so the connection goes when the dialog
    // does. The flag and pointer are captured by value because this function has returned long
    // before a click arrives.
    QObject::connect(b, &QPushButton::clicked, dialog, [dialog, serveEvents] {
        dialog->accept();
        // The dialog must still exist while these events run. It does, because the show functions
        // delete it only after exec() has returned.
        if (serveEvents)
            QCoreApplication::processEvents();
    });
    return b;
}

// Makes an empty page with a vertical layout and appends it as the last tab, so the order of the
// calls is the order of the tabs. Widgets are put on it later through add().
QWidget* tabPage(QTabWidget* tabs, const QString& caption)
{
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    tabs->addTab(page, caption);
    return page;
}

// The cast is unchecked: the page must have a QVBoxLayout, as those from tabPage() do. Widgets
// stack in the order they are added.
void add(QWidget* page, QWidget* w) { static_cast<QVBoxLayout*>(page->layout())->addWidget(w); }

// The one logo window, or null when none exists. frmLogo() creates it and unloadFrmLogo() deletes
// it and restores the null.
LogoWindow* logo = nullptr;
}  // namespace

HelpWindow::HelpWindow()
{
    setWindowTitle(QStringLiteral("Program Overview"));
    auto* layout = new QVBoxLayout(this);
    sstabHelp = new QTabWidget(this);
    sstabHelp->setFont(bodyFont());
    layout->addWidget(sstabHelp);

    // The ampersand marks the letter that works with Alt. The tabs use O, M, L and R and the
    // button below uses C, so no two compete in this window.
    QWidget* overview = tabPage(sstabHelp, QStringLiteral("&Overview"));
    lblOverview[0] = wrapped(QStringLiteral("Welcome to ") + kProgramTitle + QStringLiteral("."), overview,
                             mappedFont(QStringLiteral("Arial"), 14.25, true));
    lblOverview[1] = wrapped(
        kProgramTitle.toUpper() + QStringLiteral(" is a complete and self-contained ") +
            QStringLiteral("course designed for students and others engaged in self-study.  ") +
            QStringLiteral("The lessons in the course teach the fundamentals of ") + QStringLiteral("business math") +
            QStringLiteral(".  The program provides a wealth of examples and practice problems for the student.  ") +
            QStringLiteral("Students can also measure their progress with lesson tests."),
        overview);
    lblOverview[2] = wrapped(
        QStringLiteral("This program also contains a recordkeeping system that allows students, parents, and "
                       "teachers to monitor each student\u2019s use of the program."),
        overview);
    for (int i = 0; i <= 2; ++i)
        add(overview, lblOverview[i]);

    QWidget* menu = tabPage(sstabHelp, QStringLiteral("Using the &Menu"));
    lblMenu[0] = wrapped(
        QStringLiteral("This couse is organized like a textbook. The main sections of the course are like the units "
                       "in a textbook. These different sections are displayed in the list on the left side of the "
                       "menu screen under the heading \"Units\"."),
        menu);
    lblMenu[1] = wrapped(
        QStringLiteral("Once you select an item in the Units list, you will see the lessons contained in that unit "
                       "displayed in the list on the right side of the menu screen.  When you are ready to begin the "
                       "lesson you have chosen, click the \"Start Lesson\" button on the menu screen."),
        menu);
    lblMenu[2] = wrapped(
        QStringLiteral("The program is designed to give you a great deal of flexibility. Although the sections and "
                       "topics are intended to be worked in order, you  can work through them in any order you wish."),
        menu);
    for (int i = 0; i <= 2; ++i)
        add(menu, lblMenu[i]);

    QWidget* lesson = tabPage(sstabHelp, QStringLiteral("Using a &Lesson"));
    lblLesson[0] = wrapped(
        QStringLiteral("Each lesson contains 4 sections:  CONCEPT, EXAMPLES, PRACTICE PROBLEMS, and LESSON TEST."),
        lesson);
    lblLesson[1] = wrapped(QStringLiteral("The CONCEPT section appears first when you begin a lesson.  Use the "
                                          "\"Continue\" button to move through the screens of this section.  "),
                           lesson);
    lblLesson[2] = wrapped(
        QStringLiteral("The EXAMPLES section follows the concept section, and contains examples that show how the "
                       "concepts of the lesson are applied to problems.  The PRACTICE PROBLEMS section allows the "
                       "student to apply what they've learned to solving problems of varying difficulty."),
        lesson);
    lblLesson[3] = wrapped(QStringLiteral("The LESSON TEST section lets students measure their progress by taking a "
                                          "5-problem test covering the material of the lesson."),
                           lesson);
    for (int i = 0; i <= 3; ++i)
        add(lesson, lblLesson[i]);
    Line1 = new QFrame(lesson);
    Line1->setFrameShape(QFrame::HLine);
    // Added after the four paragraphs, so the rule and the tip under it close the page.
    add(lesson, Line1);
    // The tip breaks its line between "to" and "any".
    Label1 = wrapped(QStringLiteral("TIP - Use the Navigation Bar, shown in the right margin, to move directly to\n"
                                    "any of the four sections of the lesson."),
                     lesson);
    Label1->setStyleSheet(QStringLiteral("color: #800000;"));
    add(lesson, Label1);

    QWidget* records = tabPage(sstabHelp, QStringLiteral(" Student &Records"));
    lblRecords[0] = wrapped(
        QStringLiteral("This program\u2019s recordkeeping system gives students and teachers a powerful tool for "
                       "monitoring each student\u2019s use of the program.  Before it can be used, the teacher must "
                       "create a student list of one or more names.  Use the Records Menu to add or edit the list of "
                       "student names."),
        records);
    lblRecords[1] = wrapped(
        QStringLiteral("The Records menu is also used to view student performance summaries which include, for each "
                       "session: lesson name, the date, the number of minutes spent in the lesson, and the "
                       "student\u2019s performance on practice problems and lesson tests. The information can be "
                       "displayed on screen, or on a printed report."),
        records);
    lblRecords[2] = wrapped(QStringLiteral("\"Session Records\" show a student's performance during the current "
                                           "session.  Session records are viewed through the Records menu."),
                            records);
    for (int i = 0; i <= 2; ++i)
        add(records, lblRecords[i]);
    // The stretch has to come after the last widget of a page. It takes the spare height and keeps
    // the text at the top; added earlier, it would push whatever followed it to the bottom.
    for (QWidget* page : {overview, menu, lesson, records})
        static_cast<QVBoxLayout*>(page->layout())->addStretch();

    cmdOK = closeButton(QStringLiteral("&Close"), this, true);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    resize(620, 440);
}

AboutWindow::AboutWindow()
{
    setWindowTitle(QStringLiteral("About Pendrel ") + kProgramTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    // The order matches the label indexes: entry 1 is the program name, which the loop below
    // singles out for the large font.
    const QString texts[6] = {QStringLiteral("Pendrel Software Series"),
                              kProgramTitle,
                              kSeriesName,
                              yearNotice() + QStringLiteral(".  All rights reserved."),
                              QStringLiteral("This program is licensed for use by its purchaser under the terms "
                                             "that came with it."),
                              kRelease};
    for (int i = 0; i <= 5; ++i) {
        Label1[i] = wrapped(texts[i], this, i == 1 ? mappedFont(QStringLiteral("Arial"), 18, true) : bodyFont());
        Label1[i]->setAlignment(Qt::AlignHCenter);
        layout->addWidget(Label1[i]);
    }
    cmdOK = closeButton(QStringLiteral("&OK"), this, true);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    resize(420, 300);
}

TechSupportWindow::TechSupportWindow()
{
    setWindowTitle(QStringLiteral("Technical Support"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    const QString texts[4] = {
        QStringLiteral("If you are experiencing problems using your Pendrel software, please visit our web site for "
                       "support hints and tips:"),
        kSupportAddress,
        QStringLiteral("Alternatively, you can call our technical support telephone number:"),
        kSupportTelephone};
    for (int i = 0; i <= 3; ++i) {
        Label1[i] = wrapped(texts[i], this);
        // The odd entries, 1 and 3, are the address and the telephone number; the even ones
        // introduce them. A text inserted into the list would shift this pairing.
        if (i % 2 == 1) {
            Label1[i]->setAlignment(Qt::AlignHCenter);
            Label1[i]->setStyleSheet(QStringLiteral("color: #000080;"));
            // The labels are plain text, so the address is not a link. Selecting it with the mouse
            // lets the user copy it.
            Label1[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        layout->addWidget(Label1[i]);
    }
    cmdOK = closeButton(QStringLiteral("&OK"), this, true);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    resize(440, 260);
}

// Paragraphs are separated by two carriage returns, not line feeds, so a caller that shows the
// text in a label has to convert them as WelcomeWindow does.
QString welcomeNoticeText()
{
    return QStringLiteral(
        "Thank you for purchasing this program.  We sincerely hope you will enjoy using it.\r\r"
        "In order to keep records on students, you must add names to the student file (which is currently empty).\r\r"
        "The next screen that appears will allow you to add one or more names to the student file.\r\r"
        "When you are done adding student names, click RETURN TO MENU.\r\r"
        "Now, click OK below to proceed to the next screen.");
}

WelcomeWindow::WelcomeWindow()
{
    setWindowTitle(QStringLiteral("Welcome"));
    auto* layout = new QVBoxLayout(this);
    // No margin at the top and sides lets the coloured band reach the window's edges. The notice
    // below gets its own margins instead.
    layout->setContentsMargins(0, 0, 0, 16);
    Picture1 = new QFrame(this);
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("background-color: #663300;"));
    auto* inner = new QVBoxLayout(Picture1);
    Label1 = wrapped(QStringLiteral("Welcome to ") + kProgramTitle.toUpper(), Picture1,
                     mappedFont(QStringLiteral("Arial"), 15.75, true));
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    inner->addWidget(Label1);
    layout->addWidget(Picture1);
    // A label shows line feeds, so the carriage returns become them.
    Label2 = wrapped(welcomeNoticeText().replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
    Label2->setContentsMargins(20, 8, 20, 8);
    layout->addWidget(Label2);
    // Unlike the other dialogs here, this one closes without serving pending events first, so
    // control goes straight back to the caller.
    cmdOK = closeButton(QStringLiteral("OK"), this, false);
    cmdOK->setMinimumWidth(90);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    resize(480, 380);
}

LogoWindow::LogoWindow()
{
    // Without a frame there is no title bar to close it by, so the button, or Escape as in any
    // QDialog, ends it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(420, 300);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(toRgb(0xF4ECE4)));
    setPalette(pal);

    // The emblem: three rising bars on a dark panel.
    Picture1 = new Surface(this);
    Picture1->setGeometryPx(24, 40, 133, 128);
    Picture1->setBackColor(0x663300);
    // Coordinates are relative to the emblem, not the window. The bars are 20 wide, start 30 apart
    // and share the bottom 109; their tops at 78, 54 and 28 make them rise, and the last rectangle
    // is the line they stand on.
    Picture1->fillRect(26, 78, 46, 109, 0x00CCFF);
    Picture1->fillRect(56, 54, 76, 109, 0x33CC66);
    Picture1->fillRect(86, 28, 106, 109, kWhite);
    Picture1->fillRect(18, 110, 114, 112, kWhite);

    lblProgramName = new QLabel(this);
    lblProgramName->setFont(mappedFont(QStringLiteral("Arial"), 24, true));
    QPalette namePal = lblProgramName->palette();  // a palette: no style sheet engine at start-up
    namePal.setColor(QPalette::WindowText, QColor(0x00, 0x33, 0x66));
    lblProgramName->setPalette(namePal);
    lblProgramName->setGeometry(176, 24, 230, 44);
    Label2[0] = new QLabel(this);
    Label2[0]->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    Label2[0]->setGeometry(178, 76, 230, 24);
    Label1 = new QLabel(this);
    Label1->setFont(mappedFont(QStringLiteral("Arial"), 9.75, true));
    Label1->setGeometry(178, 104, 230, 20);
    Label2[1] = new QLabel(yearNotice(), this);
    Label2[1]->setFont(mappedFont(QStringLiteral("Arial"), 8.25));
    Label2[1]->setGeometry(24, 190, 372, 20);
    Command1 = new QPushButton(QStringLiteral("Click to Continue"), this);
    Command1->setGeometry(135, 240, 150, 36);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    lblProgramName->move(lblProgramName->x(), 360 / 15);
}

// Takes ownership: the dialog must come from new, and it is deleted once closed, so the caller
// must not touch it afterwards. How it was closed is not reported.
void showModal(QDialog* dialog)
{
    dialog->setModal(true);
    // Sizing comes before centring, since a later change of size would leave the window off
    // centre.
    FixSizeToContents(dialog);
    CenterForm(dialog);
    dialog->exec();
    delete dialog;
}

// Follows the same steps as showModal() but shifts the window between centring and showing, which
// is why it does not call it.
void ShowFrmHelp()
{
    auto* help = new HelpWindow;
    help->setModal(true);
    FixSizeToContents(help);
    CenterForm(help);
    // Integer division: 275 / 15 gives 18, so the window sits 18 pixels below the centred
    // position.
    help->move(help->x(), help->y() + 275 / 15);
    // Has to follow the move, because the shift down could push a tall window past the edge of the
    // screen.
    KeepOnScreen(help);
    help->exec();
    delete help;
}

void ShowFrmTechSupport() { showModal(new TechSupportWindow); }
void ShowFrmAbout() { showModal(new AboutWindow); }
void ShowFrmWelcome() { showModal(new WelcomeWindow); }

void ShowFrmLorixCharsDisplay() { showModal(new LorixCharsWindow); }

// Creates the window on first use and returns the same one until it is unloaded. A call after that
// makes a new window with empty captions, and references to the old one are dead.
LogoWindow& frmLogo()
{
    if (!logo)
        logo = new LogoWindow;
    return *logo;
}

// Asks without creating: calling frmLogo() to find out would itself make the window.
bool frmLogoLoaded() { return logo != nullptr; }

void unloadFrmLogo()
{
    delete logo;
    // Resetting the pointer lets frmLogo() build a new window next time instead of returning the
    // deleted one. Calling this with no window is harmless, as deleting null does nothing.
    logo = nullptr;
}

// Call this before ShowFrmLogo(), and again for each showing, since the window and its captions
// are destroyed when it closes. It creates the window if needed but does not show it. The texts
// appear as passed; the series name is not put in capitals here.
void LoadFrmLogoCaptions(const QString& programName, const QString& seriesUpper, const QString& release)
{
    LogoWindow& w = frmLogo();
    w.lblProgramName->setText(programName);
    w.Label2[0]->setText(seriesUpper);
    w.Label1->setText(release);
}

// Shows the existing logo window, with whatever captions it was given, and blocks until it is
// closed. If none was prepared, a new one appears with its name, series and release blank.
void ShowFrmLogo()
{
    LogoWindow& w = frmLogo();
    w.setModal(true);
    CenterForm(&w);
    // The window places its captions without a layout, so nothing has measured
    // their text yet: measured here, the fonts are found and loaded before the
    // window maps, and its first picture does not wait for them.
    for (const QLabel* caption : w.findChildren<QLabel*>())
        caption->sizeHint();
    w.Command1->sizeHint();
    w.exec();
    // From here on w refers to a deleted window, so nothing may use it after this call.
    unloadFrmLogo();
}

}  // namespace corvanta
