// Opens every window of the program on a 1024 x 768 screen, the way the
// program opens it where it can, and checks that each caption of its labels,
// buttons, options, frames and tabs fits inside its control (wrapped where
// the control wraps) and inside the window, and that the window has a fixed
// size and lies wholly on the screen. A stand-in font with wider glyphs than
// the design's cannot cut a word again unnoticed.
#include "shell_fixture.h"

#include "lesson_flow/feedback.h"
#include "lesson_flow/lesson_test_windows.h"
#include "lesson_flow/unit_test_driver.h"
#include "lesson_window/helpers.h"
#include "lesson_window/lesson_artwork.h"
#include "lesson_window/lesson_dialogs.h"
#include "lesson_window/wrapping_button.h"
#include "panels/notes_gallery.h"
#include "panels/print_contexts.h"
#include "panels/reasons_window.h"
#include "panels/rules_and_hints.h"
#include "platform/surface.h"
#include "records/diag_windows.h"
#include "records/display_window.h"
#include "records/login_windows.h"
#include "records/records_window.h"
#include "records/roster_window.h"
#include "records/session_window.h"
#include "shell/char_table.h"
#include "shell/dpi_alert.h"
#include "shell/help_windows.h"
#include "shell/picture_viewer.h"
#include "shell/tour_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <memory>

using namespace corvanta;

namespace {
const QRect kScreen(0, 0, 1024, 768);
// A title bar the window manager adds above the client area.
constexpr int kTitleBar = 32;

QString describe(const QWidget* w)
{
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return QStringLiteral("%1 of %2").arg(name, w->window()->windowTitle().isEmpty()
                                                    ? QString::fromLatin1(w->window()->metaObject()->className())
                                                    : w->window()->windowTitle());
}

class CaptionChecker {
public:
    std::vector<std::string> cuts;
    QStringList windowsSeen;

    void checkWindow(QWidget* window)
    {
        windowsSeen << QString::fromLatin1(window->metaObject()->className());
        checkControls(window);
        // The pages of a tabbed window each get their turn.
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                checkControls(window);
                if (!tabs->tabBar()->rect().contains(tabs->tabBar()->tabRect(i)))
                    cut(tabs, tabs->tabText(i), tabs->tabBar()->tabRect(i), tabs->tabBar()->rect());
            }
        }
        const bool fixed = window->minimumSize() == window->maximumSize() && window->size() == window->minimumSize();
        if (!fixed)
            cuts.push_back(QStringLiteral("%1 can be resized").arg(describe(window)).toStdString());
        const QRect outer(window->pos(), window->size() + QSize(0, kTitleBar));
        if (!kScreen.contains(outer))
            cuts.push_back(QStringLiteral("%1 at (%2, %3) %4 x %5 leaves the 1024 x 768 screen")
                               .arg(describe(window))
                               .arg(outer.x())
                               .arg(outer.y())
                               .arg(outer.width())
                               .arg(outer.height())
                               .toStdString());
    }

    // A picture box that shows drawn text (a comment box) holds it when
    // nothing but its back colour lies on its edge: no glyph runs past it.
    void checkDrawnBox(const Surface* box, const QString& text)
    {
        const int w = box->bufferWidth(), h = box->bufferHeight();
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && box->pixel(x, y) != box->backColor()) {
                    cut(box, text, QRect(x, y, 1, 1), QRect(0, 0, w, h).adjusted(1, 1, -1, -1));
                    return;
                }
    }

private:
    QSet<QString> reported;

    void cut(const QWidget* w, const QString& text, const QRect& need, const QRect& room)
    {
        const QString line = QStringLiteral("%1: \"%2\" needs %3 x %4 at (%5, %6), has %7 x %8 at (%9, %10)")
                                 .arg(describe(w), text)
                                 .arg(need.width())
                                 .arg(need.height())
                                 .arg(need.x())
                                 .arg(need.y())
                                 .arg(room.width())
                                 .arg(room.height())
                                 .arg(room.x())
                                 .arg(room.y());
        if (!reported.contains(line)) {
            reported.insert(line);
            cuts.push_back(line.toStdString());
        }
    }

    // The caption drawn with the flags in its room must lie inside the room
    // and inside every widget that holds the control, up to the window.
    void checkText(const QWidget* w, const QFont& font, const QRect& room, int flags, const QString& text)
    {
        if (text.trimmed().isEmpty())
            return;
        const QRect drawn = QFontMetrics(font).boundingRect(room, flags, text);
        if (!room.contains(drawn)) {
            cut(w, text, drawn, room);
            return;
        }
        for (const QWidget* holder = w; holder && !holder->isWindow(); holder = holder->parentWidget()) {
            const QWidget* parent = holder->parentWidget();
            const QRect inParent(w->mapTo(parent, drawn.topLeft()), drawn.size());
            if (!parent->rect().contains(inParent)) {
                cut(w, text, inParent, parent->rect());
                return;
            }
        }
    }

    // Every entry of a list reads whole without scrolling sideways.
    void checkList(QListWidget* list)
    {
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const QRect room = list->viewport()->rect();
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            const int need = list->fontMetrics().horizontalAdvance(text) + margin;
            if (need > room.width())
                cut(list, text, QRect(room.topLeft(), QSize(need, room.height())), room);
        }
        if (list->horizontalScrollBar()->isVisible())
            cut(list, QStringLiteral("(a horizontal scroll bar)"), list->horizontalScrollBar()->geometry(), room);
    }

    void checkControls(QWidget* window)
    {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || w->isWindow())
                continue;
            // A control placed outside its window (the lesson window's focus
            // holder) is never seen.
            if (!w->parentWidget()->rect().intersects(w->geometry()))
                continue;
            // A button or a text box shows whole: none lies partly outside its holder.
            if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)) &&
                !w->parentWidget()->rect().contains(w->geometry()))
                cut(w, qobject_cast<QAbstractButton*>(w) ? static_cast<QAbstractButton*>(w)->text() : QString(),
                    w->geometry(), w->parentWidget()->rect());
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (!label->pixmap().isNull())
                    continue;
                QString text = label->text();
                if (label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
                    QTextDocument doc;
                    doc.setHtml(text);
                    text = doc.toPlainText();
                }
                const int m = label->margin();
                const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
                const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
                checkText(label, label->font(), room, flags, text);
            } else if (auto* list = qobject_cast<QListWidget*>(w)) {
                checkList(list);
            } else if (auto* wrapping = dynamic_cast<WrappingButton*>(w)) {
                checkText(w, wrapping->font(), wrapping->captionRect(), WrappingButton::kCaptionFlags,
                          wrapping->text());
            } else if (auto* picture = dynamic_cast<PictureButton*>(w)) {
                checkText(w, PictureButton::captionFont(), picture->captionRect(), PictureButton::kCaptionFlags,
                          picture->text());
            } else if (auto* push = qobject_cast<QPushButton*>(w)) {
                QStyleOptionButton option;
                option.initFrom(push);
                option.text = push->text();
                const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
                checkText(w, push->font(), room, Qt::AlignCenter | Qt::TextShowMnemonic, push->text());
            } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
                auto* button = static_cast<QAbstractButton*>(w);
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
                const QRect room = button->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
                checkText(w, button->font(), room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          button->text());
            } else if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                const QRect title =
                    group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
                const int need = QFontMetrics(group->font()).horizontalAdvance(group->title());
                if (!group->rect().contains(title) || title.width() < need)
                    cut(w, group->title(), QRect(title.topLeft(), QSize(need, title.height())), group->rect());
            }
        }
    }
};

// Inspects each window the moment it shows, then closes it as its close box
// would, so that modal windows return to the code that opened them.
class WindowSpy : public QObject {
public:
    explicit WindowSpy(CaptionChecker& checker) : checker_(checker) { qApp->installEventFilter(this); }
    ~WindowSpy() override { qApp->removeEventFilter(this); }
    std::function<void(QWidget*)> beforeCheck;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(object);
        // Marked on the window itself: a set of addresses would skip a new
        // window that reuses a closed one's address and leave it open for good.
        if (event->type() != QEvent::Show || !w || !w->isWindow() || w->property("cvSpied").toBool())
            return false;
        w->setProperty("cvSpied", true);
        QPointer<QWidget> window(w);
        QTimer::singleShot(0, this, [this, window] {
            if (!window)
                return;
            if (beforeCheck)
                beforeCheck(window);
            checker_.checkWindow(window);
            window->grab().save(testOutputDir() + QStringLiteral("/every_window_%1.png")
                                                      .arg(QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1)));
            if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                dialog->reject();
            else
                window->hide();
        });
        return false;
    }

private:
    CaptionChecker& checker_;
};

class EveryWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        setScreenAreaForTest(kScreen);
    }
    void TearDown() override
    {
        setScreenAreaForTest({});
        ShellTest::TearDown();
    }

    // Shows a window made here and lets the spy check and close it.
    template <typename W, typename... Args>
    void openDirectly(Args&&... args)
    {
        auto window = std::make_unique<W>(std::forward<Args>(args)...);
        CenterForm(window.get());
        window->show();
        serveEvents();
    }

    // Every designed control of the lesson window shown with its longest caption.
    static void showLessonWindowControls(LessonWindow& qm)
    {
        for (QPushButton* b : qm.cmdNavigate)
            b->show();
        for (QPushButton* b : qm.cmdAnswer)
            b->show();
        qm.cmdNavigate[3]->setText(QStringLiteral("End Diagnostic Test"));
        qm.lblSelect->setText(QStringLiteral("\r\nClick\r\nthe box\r\ncontaining\r\nthe best\r\nanswer"));
        qm.lblSelect->show();
        qm.lblScreenNumber->setText(QStringLiteral("Lesson\nConcept\nScreen\n9 of 9"));
        qm.lblScreenNumber->show();
        qm.lblPracticeResults->setText(QStringLiteral(" Practice Probs Attempted: 0  Correct: 0 "));
        qm.lblPracticeResults->adjustSize();
        qm.lblPracticeResults->show();
        qm.lblTestProbNo1->show();
        qm.lblTestProbNo2->setText(QStringLiteral("5"));
        qm.lblTestProbNo2->show();
        qm.fraAnimSpeed->show();
        qm.cmdShowRulesandReminders->show();
        qm.cmdShowRulesAndHints->show();
        // The documentation's list of drawing routines where it stands, as
        // many entries long (so scrolling up and down), with its longest entry.
        lstDrawingSubsPrepare(5, 0.5, 19.5, 9);
        QStringList entries(26, QStringLiteral("Bracket"));
        entries[7] = QStringLiteral("voDrawArrowPointingRightWithColor");
        qm.lstDrawingSubs->clear();
        qm.lstDrawingSubs->addItems(entries);
        lstDrawingSubsShow();
    }

    CaptionChecker checker;
};
}  // namespace

TEST_F(EveryWindowTest, EveryCaptionFitsItsControlAndEveryWindowFitsA1024By768Screen)
{
    auto& e = engine();
    WindowSpy spy(checker);
    setModalHandler({});  // the records windows run as the program runs them
    // The menu, with the longest unit selected, and the lesson window.
    MenuWindow& menu = frmMenu();
    menu.lstChapter->setCurrentRow(7);
    menu.show();
    serveEvents();
    LessonWindow& qm = frmQM();
    spy.beforeCheck = [&](QWidget* w) {
        if (w == &qm)
            showLessonWindowControls(qm);
    };
    qm.show();
    serveEvents();
    qm.cmdShowRulesandReminders->setText(QStringLiteral("Hide Rules and Reminders"));
    checker.checkWindow(&qm);
    qm.grab().save(testOutputDir() + QStringLiteral("/every_window_LessonWindow_controls.png"));

    // Notes labels in each font the lessons give them, with tails below the
    // line, and comment boxes with shadowed headings as the lessons draw them.
    const struct {
        const char* text;
        const char* font;
        double size;
    } notes[] = {{"  Pay Period       ", "", 14},
                 {"  Pay Periods per Year  ", "", 12},
                 {" Typing jumpy quip ", "", 10},
                 {" Typing jumpy quip ", "Times New Roman", 14},
                 {" A = Pr yjgq ", "Courier New", 15}};
    for (int i = 1; i <= 5; ++i) {
        const auto& n = notes[i - 1];
        lblNotesPrepare(i, 2.5 * i, 1, n.text, kWhite, kBlue, QString::fromLatin1(n.font), true, false, n.size);
        lblNotesShow(i);
    }
    picCommentBoxWithNiceHeadingPrepare(1, kCyan, "Solving Equations, yjpq", 14, -1, QString(), true, false, 24,
                                        kBlack, kWhite, 2, 8, 8);
    picCommentBoxWithNiceHeadingPrepare(2, kCyan, "Exponents, yjpq", 19, -1, QString(), true, false, 24, kBlack,
                                        kWhite, 2, 12, 4);
    for (int i = 1; i <= 2; ++i)
        picCommentBoxWithNiceHeadingShow(i);
    checker.checkWindow(&qm);
    checker.checkDrawnBox(qm.picCommentBox[1], QStringLiteral("Solving Equations, yjpq"));
    checker.checkDrawnBox(qm.picCommentBox[2], QStringLiteral("Exponents, yjpq"));
    qm.grab().save(testOutputDir() + QStringLiteral("/every_window_LessonWindow_notes.png"));
    for (int i = 1; i <= 5; ++i)
        lblNotesHide(i);
    for (int i = 1; i <= 2; ++i)
        picCommentBoxHide(i);

    // The lesson window's own small windows.
    ShowFeedback(FeedbackVerdict::Incorrect);
    ShowFeedback(FeedbackVerdict::Correct);
    frmRulesAndHints().show();
    serveEvents();

    // The tests' windows, over the longest titles of the course.
    e.gUnitNum = 8;
    e.gUnitTestLessonCount = 7;
    e.gUnitTestProblemsPerLesson = 2;
    e.gUnitTestProblemCount = 20;
    for (int r = 1; r <= 20; ++r) {
        e.gUnitTestTable(r, 1) = "Cash Purchases & Comparison Shopping";
        e.gUnitTestTable(r, 3) = "E";
        e.gUnitTestTable(r, 4) = r % 2 ? "E" : "D";
        e.gUnitTestTable(r, 5) = "Percent Problems Using Proportions";
    }
    ShowFrmChapterTestStart();
    ShowFrmChapterTestResults();
    ShowFrmLessonTestResults();
    e.gUnitTest.Active = 1;
    e.gUnitTest.ReviewProblem = 12;
    e.gDispatchTitle = "Percent Problems Using Proportions";
    ShowFrmTestProbReview();

    // The shell's windows.
    ShowFrmHelp();
    ShowFrmAbout();
    ShowFrmTechSupport();
    ShowFrmWelcome();
    unloadFrmLogo();
    LoadFrmLogoCaptions(QStringLiteral("Corvanta"), QStringLiteral("TESSALY SERIES"), QStringLiteral("Release 5.0"));
    ShowFrmLogo();
    ShowFrmDPIAlert();
    ShowFrmLorixCharsDisplay();
    ShowFrmViewpicGalleryImages();
    openDirectly<TourWindow>();
    openDirectly<ReasonsWindow>();

    // The records windows.
    openDirectly<LoginWindow>();
    openDirectly<NetworkLoginWindow>();
    openDirectly<PasswordDialog>(std::string("Dana"), std::string("secret"));
    openDirectly<RosterWindow>();
    QListWidget roster;
    openDirectly<AddStudentDialog>(&roster, 0);
    openDirectly<RecordsWindow>();
    openDirectly<RecordsDisplayWindow>();
    openDirectly<SessionWindow>();
    openDirectly<DiagnosticsWindow>();
    openDirectly<DiagnosticsDisplayWindow>();
    serveEvents();

    EXPECT_GE(checker.windowsSeen.size(), 27) << checker.windowsSeen.join(QStringLiteral(", ")).toStdString();
    for (const std::string& c : checker.cuts)
        ADD_FAILURE() << c;
}

// The lesson window is sized before it is centred: on a 1024 x 768 screen
// its tabs, CONTINUE, the screen boxes and Return to Menu are all on screen.
TEST_F(EveryWindowTest, TheLessonWindowIsCentredAtItsOwnSize)
{
    LessonWindow& qm = frmQM();
    const QSize outer = qm.size() + QSize(0, kTitleBar);
    EXPECT_EQ(qm.size().width(), 892);
    EXPECT_EQ(qm.pos(), QPoint((1024 - outer.width()) / 2, (768 - outer.height()) / 2));
    for (QWidget* w : {static_cast<QWidget*>(qm.fraNav), static_cast<QWidget*>(qm.cmdNavigate[2]),
                       static_cast<QWidget*>(qm.cmdNavigate[3]), static_cast<QWidget*>(qm.picScreenBox)}) {
        const QRect onScreen(w->mapTo(&qm, QPoint(0, 0)) + qm.pos() + QPoint(0, kTitleBar), w->size());
        EXPECT_TRUE(kScreen.contains(onScreen)) << describe(w).toStdString();
    }
}

// Neither main window can be resized or maximised, the lesson window has no
// minimise or maximise button, and the menu window holds its whole client
// area below its menu bar.
TEST_F(EveryWindowTest, TheMainWindowsKeepTheirFixedSizes)
{
    LessonWindow& qm = frmQM();
    EXPECT_EQ(qm.minimumSize(), qm.maximumSize());
    EXPECT_FALSE(qm.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    MenuWindow& menu = frmMenu();
    EXPECT_EQ(menu.minimumSize(), menu.maximumSize());
    menu.show();
    serveEvents();
    EXPECT_EQ(menu.height(), menu.menuBar()->height() + menu.form->height());
    EXPECT_TRUE(menu.rect().contains(QRect(menu.form->mapTo(&menu, QPoint(0, 0)), menu.form->size())));
}
