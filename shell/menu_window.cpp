/*
 * Builds the menu window from hand-placed Qt controls and runs the program's start-up inside its
 * constructor. frmMenu creates the window on first use, and the constructor runs Form_Load, which
 * reads the settings, holds the sign-in, builds controls and menus, then fills the lists. After
 * that, choosing a unit leads to DisplayLessonData, which rebuilds the lessons list and asks for
 * the progress marks through menuLinks. The handlers read and write the shared engine() state,
 * whose tables count from 1 while the list rows count from 0. The control pointers are null until
 * the sign-in has ended, so code that can run earlier must ask frmMenuBuilt first.
 */
#include "shell/menu_window.h"

#include "lesson_window/helpers.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/shell_settings.h"
#include "platform/surface.h"
#include "records/sign_in.h"
#include "shell/course_tables.h"
#include "shell/dispatcher.h"
#include "shell/dpi_alert.h"
#include "shell/help_windows.h"
#include "shell/menu_links.h"
#include "shell/program_exit.h"
#include "shell/screen_info.h"
#include "shell/small_windows.h"
#include "shell/tour_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <malloc.h>

namespace corvanta {
namespace {
// The one menu window, or null. The constructor sets it before the start-up begins; the destructor
// and unloadFrmMenu clear it.
MenuWindow* loaded = nullptr;

constexpr int kTwipsPerPixel = 15;
// Rounds to the nearest pixel for lengths of zero or more: 9250 twips gives (9250 + 7) / 15 = 617.
int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Client area of the 13005 x 10395-twip window, below its menu bar.
constexpr int kFormWidth = 859;
constexpr int kFormHeight = 640;
// The row heights also size the progress surfaces, so a change here moves list rows and marks
// together: 14 unit rows of 24 make 336 pixels, 10 lesson rows of 26 make 260.
constexpr int kUnitRowHeight = 24;
constexpr int kLessonRowHeight = 26;

const QString kProgramTitle = QStringLiteral("Corvanta");
const QString kSeriesName = QStringLiteral("Tessaly Series");
const QString kRelease = QStringLiteral("Release 5.0");

// The parent owns the label. Its size is fitted to the text given here, so whoever sets a new text
// or font later must call adjustSize again or the text is cut off.
QLabel* label(QWidget* parent, const QString& text, const QFont& font, Colour fore, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    // A palette colour, not a style sheet: the style sheet engine costs
    // megabytes that nothing else of the menu needs.
    QPalette pal = l->palette();
    // Colour values carry red in the low byte and blue in the high one, so 0x663300 has red 0x00,
    // green 0x33 and blue 0x66; toRgb makes them fit for QColor.
    pal.setColor(QPalette::WindowText, QColor(toRgb(fore)));
    l->setPalette(pal);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// Only the backdrop: the controls that seem to lie in a units or lessons panel are its siblings on
// the form. Qt stacks later siblings on top, so a panel must be created before what stands on it.
QFrame* panel(QWidget* parent, Colour back, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    // A child widget does not paint its palette's window colour by itself; without this the panel
    // would show the form's colour.
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(toRgb(back)));
    f->setPalette(pal);
    f->setGeometry(x, y, w, h);
    return f;
}

QListWidget* list(QWidget* parent, int x, int y, int w, int rows, int rowHeight)
{
    auto* l = new QListWidget(parent);
    l->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    // The view then measures one row and uses that size for all, so rows of different heights must
    // not be mixed in one list.
    l->setUniformItemSizes(true);
    l->setFrameShape(QFrame::Box);
    l->setLineWidth(2);
    // The 4 extra pixels are the 2-pixel frame above and below the rows: 14 rows of 24 give 340,
    // so whole rows fit with no vertical scrolling.
    l->setGeometry(x, y, w, rows * rowHeight + 4);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

void addRow(QListWidget* l, const QString& text, int rowHeight)
{
    // Naming the list as the item's parent both appends the row and gives the list ownership, so
    // clear() frees it.
    auto* item = new QListWidgetItem(text, l);
    item->setSizeHint(QSize(l->width() - 8, rowHeight));
}

// The sign-in's windows are gone when the menu is built: the pictures the
// style cached for their buttons are dropped, and the heap they freed goes
// back to the system instead of adding to the menu's footprint.
void releaseFreedMemory()
{
    QPixmapCache::clear();
    malloc_trim(0);
}

// Right edge of the lessons panel's heading row.
constexpr int kLessonsHeadingRight = 832;
constexpr int kLessonsHeadingTop = 110;
constexpr double kHeadingPoints = 14.25;

// The unit's name beside "Unit n" in the heading's size, or smaller where a
// long name would run past the lessons panel.
void fitUnitHeading(QLabel* heading)
{
    // The ascent at full size fixes the baseline. A smaller font has a smaller ascent, and the
    // difference is added to the top below, so the shrunken name does not ride up.
    const int fullAscent = QFontMetrics(mappedFont(QStringLiteral("Arial"), kHeadingPoints, true)).ascent();
    // Tries 14.25, 13.5 and so on down. The heading starts at x 518, so a name of up to 314 pixels
    // fits. As 8.25 is still above 8, the last size tried is 7.5 points, which is kept even if the
    // name is still too long.
    for (double points = kHeadingPoints;; points -= 0.75) {
        const QFont font = mappedFont(QStringLiteral("Arial"), points, true);
        heading->setFont(font);
        heading->adjustSize();
        // On the same baseline as "Unit n" beside it.
        heading->move(heading->x(), kLessonsHeadingTop + fullAscent - QFontMetrics(font).ascent());
        if (heading->x() + heading->width() <= kLessonsHeadingRight || points <= 8)
            break;
    }
}

// Takes each byte as one Latin-1 character, so bytes from 128 up become the characters of the same
// number and no byte sequence is rejected.
QString toQString(const Text& t) { return QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size())); }

// The legend explaining the three progress marks, drawn as the marks are.
void drawLegend(Surface& s)
{
    s.cls();
    // The last pixel column and row are one less than the buffer's size; the full width and height
    // would put the right and bottom lines outside it.
    s.outlineRect(0, 0, s.bufferWidth() - 1, s.bufferHeight() - 1, kBlack);
    const QFont title = mappedFont(QStringLiteral("Arial"), 9.75, true);
    const QFont text = mappedFont(QStringLiteral("Arial"), 9, false);
    s.setFont(title);
    s.drawText(8, 4, QStringLiteral("Progress Codes"), kBlack);
    const Colour blue = 0xFF0000, red = 0x0000FF;
    // Check mark as the progress column draws it, scaled to a 24-pixel row.
    s.line(12, 36, 16, 44, blue);
    s.line(16, 44, 24, 30, blue);
    // The same two strokes again, one pixel to the right, make the check mark thicker.
    s.line(13, 36, 17, 44, blue);
    s.line(17, 44, 25, 30, blue);
    const QFont mark = mappedFont(QStringLiteral("MS Sans Serif"), 12, true);
    s.setFont(mark);
    s.drawText(13, 48, QStringLiteral("T"), red);
    s.drawText(12, 68, QStringLiteral("W"), red);
    s.setFont(text);
    // The explanations step down 20 pixels at a time, as the letters above do; a mark and its text
    // must be moved together.
    s.drawText(36, 30, QStringLiteral("Test passed"), kBlack);
    s.drawText(36, 50, QStringLiteral("Test taken, not passed"), kBlack);
    s.drawText(36, 70, QStringLiteral("Practice problems worked"), kBlack);
    s.refresh();
}
}  // namespace

MenuWindow::MenuWindow()
{
    // Set before Form_Load because the start-up itself reaches frmMenu() through
    // ShowProgressControls. With the pointer still null, that call would construct a second window
    // and start over.
    loaded = this;
    setWindowTitle(QStringLiteral("Pendrel Software Series"));
    Form_Load();
}

MenuWindow::~MenuWindow()
{
    // unloadFrmMenu has already cleared the pointer when it deletes the window; the test keeps the
    // destructor from clearing a pointer that is no longer this window's.
    if (loaded == this)
        loaded = nullptr;
}

void MenuWindow::createControls()
{
    form = new QWidget(this);
    form->setFixedSize(kFormWidth, kFormHeight);
    form->setAutoFillBackground(true);
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, QColor(toRgb(0xE8DCCF)));
    form->setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    // The layout keeps the menu bar above its contents, so positions on the form count from below
    // the bar.
    layout->setMenuBar(menuBar_);
    layout->addWidget(form);

    // Heading band with the program title and series name.
    QFrame* band = panel(form, 0x663300, 0, 0, kFormWidth, 88);
    // Both heading labels start empty and get their text, and with it their size, in Form_Load.
    Label1[1] = label(band, {}, mappedFont(QStringLiteral("Arial"), 24, true), kWhite, 24, 10);
    Label1[2] = label(band, {}, mappedFont(QStringLiteral("Arial"), 12, true, true), 0xC0FFFF, 26, 54);
    lblProgramMenu = label(band, QStringLiteral("Program Menu"), mappedFont(QStringLiteral("Arial"), 18, true),
                           kWhite, 0, 28);
    // The label's width is known only once its font and text are set, so it is placed afterwards,
    // ending 28 pixels from the band's right edge.
    lblProgramMenu->move(kFormWidth - lblProgramMenu->width() - 28, 28);

    // Units panel.
    panel(form, 0xF4ECE4, 16, 100, 400, 440);
    Label1[3] = label(form, QStringLiteral("Units"), mappedFont(QStringLiteral("Arial"), 14.25, true), 0x800000,
                      32, 110);
    lstChapter = list(form, 32, 142, 368, 14, kUnitRowHeight);
    picProgress1 = new Surface(form);
    // Starts 2 pixels below the units list's top of 142, past its frame, so the rows of both lie
    // level.
    picProgress1->setGeometryPx(2, 144, 28, 14 * kUnitRowHeight);
    picProgress1->setBackColor(0xF4ECE4);
    picProgress1->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    // Lessons panel.
    panel(form, 0xF4ECE4, 432, 100, 411, 440);
    const QFont heading = mappedFont(QStringLiteral("Arial"), kHeadingPoints, true);
    lblLessons1 = label(form, QStringLiteral("Unit"), heading, 0x800000, 446, kLessonsHeadingTop);
    lblLessons2 = label(form, {}, heading, 0x800000, 492, kLessonsHeadingTop);
    lblLessons3 = label(form, {}, heading, 0x800000, 518, kLessonsHeadingTop);
    const QFont small = mappedFont(QStringLiteral("Arial"), 9, true);
    lblLessons4 = label(form, QStringLiteral("Progress"), small, kBlack, 440, 144);
    lblLessons5 = label(form, QStringLiteral("Lesson"), small, kBlack, 504, 144);
    linLessons1 = new QFrame(form);
    linLessons1->setFrameShape(QFrame::HLine);
    linLessons1->setGeometry(440, 160, 390, 2);
    picProgress2 = new Surface(form);
    picProgress2->setGeometryPx(452, 168, 30, 10 * kLessonRowHeight);
    picProgress2->setBackColor(0xF4ECE4);
    picProgress2->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 12, true));
    lstLesson = list(form, 488, 166, 340, 10, kLessonRowHeight);

    picLegend = new Surface(form);
    picLegend->setGeometryPx(446, 440, 206, 92);
    picLegend->setBackColor(kWhite);
    drawLegend(*picLegend);

    cmdStart = new QPushButton(QStringLiteral("Start Lesson"), form);
    cmdStart->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    cmdStart->setGeometry(672, 466, 156, 44);

    lblInstructions = label(form, QStringLiteral("Select a unit and a lesson.  Then click Start Lesson."),
                            mappedFont(QStringLiteral("Arial"), 12, true), 0x800000, 32, 556);
    lblStudent = label(form, {}, mappedFont(QStringLiteral("Arial"), 9.75, true), kBlack, 32, 584);
    lblStudent->hide();
    lblTestPassPercent = label(form, {}, mappedFont(QStringLiteral("Arial"), 9.75, true), kBlack, 0, 0);
    lblTestPassPercent->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Clearing the list reports row -1, which is ignored: there is no unit to display then.
    connect(lstChapter, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            DisplayLessonData();
    });
    connect(lstLesson, &QListWidget::itemDoubleClicked, this, [this] { cmdStart_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    // A key press goes to the focused control first, and a list would use the character for its
    // own search. The filter lets the window look at the key before these three do.
    for (QWidget* w : {static_cast<QWidget*>(lstChapter), static_cast<QWidget*>(lstLesson),
                       static_cast<QWidget*>(cmdStart)})
        w->installEventFilter(this);
}

void MenuWindow::createMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    connect(mnuFileExit, &QAction::triggered, this, [] { RequestProgramExit(); });

    // The entry is looked up when the item is chosen, not when it is connected, so a link
    // installed or replaced later takes effect without rebuilding the menus.
    auto link = [this](QAction* action, std::function<void()> MenuLinks::*entry) {
        connect(action, &QAction::triggered, this, [entry] {
            if (const auto& f = menuLinks().*entry)
                f();
        });
    };
    mnuRecords = menuBar()->addMenu(QStringLiteral("&Records"));
    mnuRecordsStudents = mnuRecords->addAction(QStringLiteral("Manage Student &Names"));
    link(mnuRecordsStudents, &MenuLinks::showStudents);
    mnuRecordsRecords = mnuRecords->addAction(QStringLiteral("Manage Student &Records"));
    link(mnuRecordsRecords, &MenuLinks::showRecords);
    mnuRecords->addSeparator();
    mnuRecordsSessionSee = mnuRecords->addAction(QStringLiteral("&See Session Records"));
    link(mnuRecordsSessionSee, &MenuLinks::showSessionRecords);
    mnuRecordsSessionClear = mnuRecords->addAction(QStringLiteral("&Clear Session Records"));
    connect(mnuRecordsSessionClear, &QAction::triggered, this, [this] { mnuRecordsSessionClear_Click(); });
    mnuRecords->addSeparator();
    mnuRecordsProgress = mnuRecords->addAction(QStringLiteral("Hide Student Progress Codes"));
    connect(mnuRecordsProgress, &QAction::triggered, this, [this] { mnuRecordsProgress_Click(); });

    mnuDiagnostics = menuBar()->addMenu(QStringLiteral("Diagnostics"));
    mnuDiagnosticsTest = mnuDiagnostics->addAction(QStringLiteral("Diagnostic Test"));
    link(mnuDiagnosticsTest, &MenuLinks::startDiagnosticTest);
    mnuDiagnosticsResults = mnuDiagnostics->addAction(QStringLiteral("Manage Diagnostic Test Results"));
    link(mnuDiagnosticsResults, &MenuLinks::showDiagnosticResults);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpProgramOverview = mnuHelp->addAction(QStringLiteral("Program Overview"));
    connect(mnuHelpProgramOverview, &QAction::triggered, this, [] { ShowFrmHelp(); });
    mnuHelp->addSeparator();
    mnuHelpProgramTour = mnuHelp->addAction(QStringLiteral("Program Tour"));
    connect(mnuHelpProgramTour, &QAction::triggered, this, [] { ShowFrmTour(); });
    // Kept in a member so that Form_Load can hide it along with the tour item; otherwise two
    // separators would be left around nothing.
    mnuHelpSeparator2 = mnuHelp->addSeparator();
    mnuHelpTechSupport = mnuHelp->addAction(QStringLiteral("Technical Support"));
    connect(mnuHelpTechSupport, &QAction::triggered, this, [] { ShowFrmTechSupport(); });
    mnuHelp->addSeparator();
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("About"));
    connect(mnuHelpAbout, &QAction::triggered, this, [] { ShowFrmAbout(); });
}

void MenuWindow::Form_Load()
{
    auto& e = engine();
    QString settingsProblem;
    // The mode comes first because the data folder handed to applyStartupDefaults depends on it. A
    // problem with the settings is shown to the user, but the start-up goes on with the mode
    // returned.
    const RecordKeepingMode mode = readRecordKeepingMode(programFolder(), &settingsProblem);
    setRecordKeepingMode(mode);
    if (!settingsProblem.isEmpty())
        Dialogs::instance().message(settingsProblem, MsgButtons::Ok, MsgIcon::Exclamation);
    e.applyStartupDefaults(dataFolderFor(programFolder(), mode).toStdString());
    LoadFrmLogoCaptions(kProgramTitle, kSeriesName.toUpper(), kRelease);

    // The sign-in opens with the logo window: it comes first, and the menu's
    // own controls are built while the student is signing in and after it,
    // unseen until the menu is shown.
    InstallRecordsMenuLinks();
    InstallLessonWindowLinks();
    ShowSignIn();
    releaseFreedMemory();
    createControls();
    createMenus();
    // From here frmMenuBuilt() is true and ShowProgressControls may touch the controls; set any
    // earlier, it would let calls made during the sign-in follow null pointers.
    controlsBuilt_ = true;

    // The outer size holds the menu bar and the whole client area below it;
    // fixed, so that no blank area can open beside the content.
    FixSizeToContents(this);
    // Centring needs the final outer size, so it follows the fixing of the size.
    CenterForm(this);

    // Titles of more than 27 characters get 22 points to stay clear of the label on the right; the
    // present title has 8 and gets 24.
    Label1[1]->setFont(mappedFont(QStringLiteral("Arial"), kProgramTitle.size() > 27 ? 22 : 24, true));
    Label1[1]->setText(kProgramTitle);
    Label1[1]->adjustSize();
    Label1[2]->setText(kSeriesName);
    Label1[2]->adjustSize();
    mnuHelpAbout->setText(QStringLiteral("&About Pendrel ") + kProgramTitle);
    // Network mode blocks managing names and records here; the session records items stay usable.
    if (mode == RecordKeepingMode::Network) {
        mnuRecordsRecords->setEnabled(false);
        mnuRecordsStudents->setEnabled(false);
    }

    picProgress1->setBorderStyle(0);
    picProgress2->setBorderStyle(0);
    // One vertical unit is one row: 336 pixels over 14 units gives 24 for a unit, and 260 over 10
    // gives 26 for a lesson. Row n therefore runs from n - 1 to n.
    picProgress1->setUserScale(0, 0, 1, 14);
    picProgress2->setUserScale(0, 0, 1, 10);

    LoadPackageData();

    // A menu's own visibility is that of its popup; its title in the bar is hidden through its
    // action.
    mnuDiagnostics->menuAction()->setVisible(false);
    mnuHelpProgramTour->setVisible(false);
    mnuHelpSeparator2->setVisible(false);

    lblTestPassPercent->setGeometry(px(9570), px(9250), px(3000), px(2000));
    lblTestPassPercent->setText(QStringLiteral("Test Passing Percent: %1%").arg(e.gTestPassingPercent));

    // While the student's progress read waits for a RECORDS.DAT that another
    // copy holds, the menu shows with its lists, under the busy pointer and
    // with the user's input held; the name and the marks come with the read.
    showStudent([this] {
        showLists();
        show();
    });
    // Needed even after the waiting call above has filled the lists, since that happened before
    // the progress was read; this pass draws the marks from what was loaded. Without a wait it is
    // the first filling.
    showLists();
    loading_ = false;
    // If the wait has already shown the window, showEvent skipped the activation because loading_
    // was still true, so it is made up for here. Otherwise the first showing does it.
    if (isVisible())
        activateOnceShown();
}

void MenuWindow::showLists()
{
    ShowProgressControls();
    FillUnitsList();
}

// Loads progress only when gRecordKeepingEnabled is exactly 1; otherwise the name is hidden and
// the progress item disabled. The units are summarized after the lessons are loaded. The controls
// must exist, and the caller refreshes the lists and marks afterwards.
void MenuWindow::showStudent(const std::function<void()>& waiting)
{
    const auto& e = engine();
    if (e.gRecordKeepingEnabled == 1) {
        if (const auto& load = menuLinks().loadLessonProgress)
            load(e.gClassNum, e.gStudentNum, waiting);
        if (const auto& summarize = menuLinks().summarizeUnitProgress)
            summarize();
        lblStudent->setText(QStringLiteral("Student: \n") + toQString(e.gStudentName));
        lblStudent->adjustSize();
        lblStudent->show();
        mnuRecordsProgress->setEnabled(true);
    } else {
        mnuRecordsProgress->setEnabled(false);
        lblStudent->hide();
    }
}

// The selected unit stays, but DisplayLessonData rebuilds its lessons, so the lesson selection
// goes back to the first.
void MenuWindow::ShowSignedInStudent()
{
    showStudent();
    ShowProgressControls();
    DisplayLessonData();
}

void MenuWindow::FillUnitsList()
{
    const auto& e = engine();
    {
        // Selecting the first row would otherwise fire currentRowChanged and build the lessons
        // list once more; with signals held, the single call after this block does it. With no
        // units the row stays -1 and that call returns at once.
        const QSignalBlocker block(lstChapter);
        lstChapter->clear();
        for (int n = 1; n <= e.gUnitCount; ++n) {
            // Pads one-digit numbers with a space, so unit 7 reads " 7 - " and unit 12 reads "12 -
            // ".
            const QString number = n < 10 ? QStringLiteral(" %1").arg(n) : QString::number(n);
            addRow(lstChapter, number + QStringLiteral(" - ") + toQString(e.gUnitName[n]), kUnitRowHeight);
        }
        lstChapter->setCurrentRow(0);
    }
    DisplayLessonData();
}

// The progress column's rows start where the list's first row starts, so that
// each mark stands beside its own lesson whatever the list's frame takes.
void MenuWindow::alignProgressColumn()
{
    if (lstLesson->count() == 0)
        return;
    // Qt puts off laying out new rows, so the layout is forced here; otherwise the first row's
    // rectangle might not be valid yet.
    lstLesson->doItemsLayout();
    const QRect first = lstLesson->visualItemRect(lstLesson->item(0));
    if (first.isValid())
        picProgress2->move(picProgress2->x(), lstLesson->viewport()->mapTo(form, first.topLeft()).y());
}

void MenuWindow::DisplayLessonData()
{
    const auto& e = engine();
    // Row 0 is unit 1. No selection gives 0, which the next test turns away together with numbers
    // past the unit count.
    const int n = lstChapter->currentRow() + 1;
    if (n < 1 || n > e.gUnitCount)
        return;
    lblLessons2->setText(QString::number(n));
    lblLessons2->adjustSize();
    lblLessons3->setText(toQString(e.gUnitName[n]));
    fitUnitHeading(lblLessons3);
    lstLesson->clear();
    for (int i = 1; i <= e.gEntryCount[n]; ++i)
        addRow(lstLesson, toQString(e.gCatalogTitle(n, i)), kLessonRowHeight);
    alignProgressColumn();
    // Called even while the progress column is hidden, because mnuRecordsProgress_Click shows the
    // column again without asking for a new drawing.
    if (const auto& draw = menuLinks().drawProgressMarks)
        draw(n);
    lstLesson->setCurrentRow(0);
}

void ShowProgressControls()
{
    // This test must come before frmMenu(), which would create the window and run the whole
    // start-up if there were none.
    if (!frmMenuBuilt())
        return;
    MenuWindow& m = frmMenu();
    const auto& e = engine();
    const bool show = e.gRecordKeepingEnabled != 0 && e.gShowProgressCodes != 0;
    for (QWidget* w : {static_cast<QWidget*>(m.picProgress2), static_cast<QWidget*>(m.picLegend),
                       static_cast<QWidget*>(m.lblLessons4), static_cast<QWidget*>(m.linLessons1),
                       static_cast<QWidget*>(m.lblTestPassPercent)})
        w->setVisible(show);
    // The units' progress column stays hidden whatever the settings; only the lessons' column
    // follows them.
    m.picProgress1->hide();
}

void MenuWindow::cmdStart_Click()
{
    // The setting is handed over as a function for PostStartLesson to run, not made here. A double
    // click on a lesson takes this same path.
    PostStartLesson([] { engine().gChapterTestType = 1; });
}

void MenuWindow::Form_KeyPress(int keyCode)
{
    if (keyCode != kDocumentationKeyCode)
        return;
    // Passes a pair of functions: the first raises gOpenDocs to -1, the second puts it back to 0.
    PostStartLesson([] { engine().gOpenDocs = -1; }, [] { engine().gOpenDocs = 0; });
}

void MenuWindow::mnuRecordsSessionClear_Click()
{
    const MsgResult answer =
        Dialogs::instance().message(QStringLiteral("Are you sure you want to clear this session's records?"),
                                    MsgButtons::YesNo, MsgIcon::Exclamation);
    if (answer != MsgResult::Yes)
        return;
    auto& e = engine();
    // The table is cleared up to entry 100 at most, whatever the count says: a count of 130 clears
    // 1 to 100. The count is then reset to zero.
    for (int i = 1; i <= std::min(e.gSessionRecordCount, 100); ++i)
        e.gSessionRecords[i].clear();
    e.gSessionRecordCount = 0;
}

void MenuWindow::mnuRecordsProgress_Click()
{
    auto& e = engine();
    // Flags in the engine state use -1 for true and 0 for false. The item's text names what the
    // next click will do, so it changes with the flag.
    e.gShowProgressCodes = e.gShowProgressCodes ? 0 : -1;
    mnuRecordsProgress->setText(e.gShowProgressCodes ? QStringLiteral("Hide Student Progress Codes")
                                                     : QStringLiteral("Show Student Progress Codes"));
    ShowProgressControls();
}

void MenuWindow::Form_Activate()
{
    auto& e = engine();
    if (e.gMenuActivated)
        return;
    e.gScreenDPI = GetScreenDPI();
    GetWindowsVersion();
    // The usual 96 dots per inch pass without an alert; 120, a display scaled to 125 percent,
    // brings it up.
    if (e.gScreenDPI > 100)
        ShowFrmDPIAlert();
    // A screen 800 pixels wide is warned about, one of 1024 is not. The user can go on either way.
    if (GetScreenWidth() < 801) {
        Dialogs::instance().message(
            QStringLiteral("The screen resolution setting for your monitor\r\n"
                           "is too low.  Some of the windows in the Pendrel lessons\r\n"
                           "will be cut off.\r\n\r\n"
                           "To fix this problem:\r\n\r\n"
                           "   - Click OK below, then leave this program.\r\n"
                           "   - Use the 'Display' choice in the Windows Control Panel\r\n"
                           "     to set your screen resolution to 1024 x 768 or higher.\r\n"
                           "   - Restart your PC, and then restart the Pendrel program."),
            MsgButtons::Ok, MsgIcon::None, QStringLiteral("Screen Resolution Problem"));
    }
    e.gMenuActivated = -1;
}

void MenuWindow::ShowLorixCharsDisplay() { ShowFrmLorixCharsDisplay(); }

void MenuWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A menu shown while its start-up waits for a file is activated when the
    // start-up ends: the checks' messages must not open under the wait's hold.
    if (!loading_)
        activateOnceShown();
}

// Later showings find gMenuActivated set and post nothing. The timer is tied to this window, so
// the call is dropped if the window is destroyed before the event loop gets to it.
void MenuWindow::activateOnceShown()
{
    // Activation does not always come under the offscreen platform, so the
    // first showing stands for it; the checks run once the window is up.
    if (!engine().gMenuActivated)
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void MenuWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the program directly, while the Exit item goes through
    // RequestProgramExit.
    event->accept();
    EndProgram();
}

void MenuWindow::keyPressEvent(QKeyEvent* event)
{
    // Compares the character typed, not the key pressed: 233 is é in Unicode, so whichever key or
    // combination yields that character counts. Keys without text, such as the arrows, are passed
    // on.
    if (!event->text().isEmpty() && event->text().at(0).unicode() == kDocumentationKeyCode) {
        Form_KeyPress(kDocumentationKeyCode);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MenuWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The form sees every key first, whichever control has the focus.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty() && key->text().at(0).unicode() == kDocumentationKeyCode) {
            Form_KeyPress(kDocumentationKeyCode);
            // Returning true stops the event here. Otherwise the focused control would also get
            // the key and could pass it up to keyPressEvent, running Form_KeyPress twice.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The new window is not assigned here because its constructor stores itself in loaded. A call made
// while the start-up is still running gets that same, partly built window.
MenuWindow& frmMenu()
{
    if (!loaded)
        new MenuWindow();
    return *loaded;
}

bool frmMenuLoaded() { return loaded != nullptr; }

bool frmMenuBuilt() { return loaded && loaded->controlsBuilt(); }

void unloadFrmMenu()
{
    if (loaded) {
        MenuWindow* w = loaded;
        // Cleared before hiding and deleting, so that code running during the teardown finds no
        // menu instead of one that is half gone. Deleting the window also deletes its child
        // controls.
        loaded = nullptr;
        w->hide();
        delete w;
    }
}

}  // namespace corvanta
