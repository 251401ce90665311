/*
 * Puts up what the student sees at a pause: navigation buttons, numbered screen boxes and the
 * heading over a problem, example or explanation. NavigationSetup and ProblemHeadingCaption both
 * choose by CurrentLessonMode and take their screen or problem numbers from the shared engine
 * state, so mode and numbers must be set before either is called. PrintProblemHeading gets its
 * text from ProblemHeadingCaption, measures it, draws the box and only then prints the text, which
 * lies on top of the box.
 */
#include "lesson_flow/navigation.h"

#include "lesson_window/lesson_mode.h"

#include "drawing/fills.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "panels/other_printing.h"
#include "platform/fatal.h"
#include "platform/fonts.h"

#include <QPushButton>

namespace corvanta {
namespace {

void setLeftTwips(QWidget* w, int left) { w->move(twips(left), w->y()); }

// Left edge in pixels of box i, counted from 1. The step shrinks as boxes are added so that the
// row stays nearly as wide: the last box starts at 227 for six boxes, 237 for seven, 244 for eight
// and 253 for nine. Even at the smallest step, 30, boxes 27 pixels wide keep a gap of 3.
int screenBoxLeft(int i, int count)
{
    if (count <= 6)
        return 27 + 40 * (i - 1);
    if (count == 7)
        return 27 + 35 * (i - 1);
    if (count == 8)
        return 20 + 32 * (i - 1);
    return 13 + 30 * (i - 1);
}

void showButtons(std::initializer_list<int> indexes)
{
    for (int i : indexes)
        frmQM().cmdNavigate[static_cast<std::size_t>(i)]->show();
}

}  // namespace

void NavigationSetup()
{
    const auto& e = engine();
    LessonWindow& w = frmQM();
    w.picScreenBox->hide();
    setLeftTwips(w.cmdNavigate[2], 5805);
    switch (CurrentLessonMode()) {
    case LessonMode::ConceptScreens: {
        setLeftTwips(w.cmdNavigate[2], 6480);
        // Boxes shown earlier for a higher screen count would otherwise stay in the row.
        for (int i = 1; i <= 9; ++i)
            w.picScreenNum[i]->hide();
        // Nine boxes are all the window has; further screens get none.
        for (int i = 1; i <= std::min(e.gScreenCount, 9); ++i) {
            Surface* box = w.picScreenNum[i];
            const bool current = i == e.gScreenNum;
            const int size = current ? 26 : 27;
            box->setGeometryPx(box->x(), box->y(), size, size);
            box->setBackColor(current ? kRed : kWhite);
            box->setForeColor(current ? kWhite : kRed);
            if (!current)
                box->outlineRect(1, 1, 26, 26, kRed);
            if (e.gScreenCount <= 9)
                box->move(screenBoxLeft(i, e.gScreenCount), box->y());
            box->currentX = 7;
            box->currentY = 2;
            box->drawText(7, 2, QString::number(i), box->foreColor());
            box->refresh();
            box->show();
        }
        w.picScreenBox->show();
        w.cmdNavigate[2]->show();
        w.cmdNavigate[2]->setEnabled(true);
        break;
    }
    case LessonMode::Explanation:
        showButtons({2, 6, 9});
        break;
    case LessonMode::Example:
        showButtons({2, 5, 8});
        break;
    case LessonMode::LessonTestExplanation:
    case LessonMode::UnitTestExplanation:
        showButtons({2, 7, 10});
        break;
    default:
        break;
    }
}

std::string ProblemHeadingCaption()
{
    const auto& e = engine();
    switch (CurrentLessonMode()) {
    case LessonMode::TryAgain:
    case LessonMode::Practice: return "Try the following problem";
    case LessonMode::Explanation: return "Explanation of previous problem";
    case LessonMode::Example: return "Here's an example";
    case LessonMode::LessonTest: return "Lesson Test Problem " + std::to_string(e.gLessonTest.Problem);
    case LessonMode::LessonTestReview: return "Lesson Test Problem " + std::to_string(e.gLessonTest.ReviewProblem);
    case LessonMode::LessonTestExplanation: return "Explanation: Lesson Test Problem " + std::to_string(e.gLessonTest.ReviewProblem);
    case LessonMode::UnitTest: return "Unit Test Problem " + std::to_string(e.gUnitTest.Problem);
    case LessonMode::UnitTestReview: return "Unit Test Problem " + std::to_string(e.gUnitTest.ReviewProblem);
    case LessonMode::UnitTestExplanation: return "Explanation: Unit Test Problem " + std::to_string(e.gUnitTest.ReviewProblem);
    case LessonMode::Diagnostic: return "Diagnostic Test Problem " + std::to_string(e.gDiagnostic.Problem);
    // A mode without a heading ends the program here, whereas NavigationSetup just shows no
    // buttons for a mode it does not list.
    default: fatalEnd();
    }
}

void PrintProblemHeading(double rowOffset)
{
    const std::string caption = ProblemHeadingCaption();
    LessonWindow& w = frmQM();
    Surface* measure = w.picTextWidth;
    measure->setFont(mappedFont(QStringLiteral("Times New Roman"), 18, true));
    // Width in columns of 16 units: a caption measuring 320 gives 20, and the box then gets 22 as
    // its column bound, which leaves room for the spaces put around the text.
    const double columns = measure->textWidth(QString::fromLatin1(caption.c_str())) / 16.0;
    const Colour headingCyan = 0xFFFF80;  // RGB(128, 255, 255)
    voDrawRoundRectFilled(rowOffset + 2.3, 1, rowOffset + 2.6, columns + 2, 1, headingCyan, headingCyan, 5);
    PrintNiceHeading(0, " " + caption + " ", rowOffset + 2.4, 1.5, QString(), true, false, 18, kBlue, kBlue, 0, 0);
}

}  // namespace corvanta
