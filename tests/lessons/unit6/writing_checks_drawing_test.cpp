// The check on its form canvas: what the owner wrote in red, each entry left
// out by its error; the year written after the printed "20"; printing the
// problem draws no random number.
#include "../../support/lesson_harness.h"

#include "../../support/test_support.h"
#include "drawing/form_canvas.h"
#include "lessons/unit6/Writing_Checks_lesson.h"

using namespace corvanta;
using namespace corvanta::unit6;
using namespace corvanta::lessons::drive;

namespace {

class CheckDrawingTest : public LessonDriveTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the activity is started on the engine it
        // provides.
        LessonDriveTest::SetUp();
        engine().startActivity(6, 2, 0, false, false);
        frmQM().show();
    }

    static int RedIn(double x1, double y1, double x2, double y2) { return FormPixels(1, x1, y1, x2, y2, kRed, false); }

    // A check with every entry filled in, for a test to blank one at a time. CheckSigned keeps its
    // default, which has to mean signed because the signature region is expected to hold red.
    static CheckProblem FullCheck()
    {
        CheckProblem p;
        p.CheckDateText = "Mar 7";
        p.CheckYear = CheckYearText(2026);
        p.CheckPayee = kCheckPayees[1];
        // The figures have their own field beside the amount, so they can be blanked while the
        // words, made from CheckAmount, stay at $45.07.
        p.CheckAmount = p.AmountInFigures = Money::FromCents(4507);
        p.AmountWords = CheckAmountWords(p.CheckAmount);
        p.CheckMemo = kCheckMemos[1];
        return p;
    }
};

// A box in form coordinates, from its top left to its bottom right corner; the entry name only
// labels failures.
struct Region {
    const char* entry;
    double x1, y1, x2, y2;
};

// Where each entry is written (its line just below it).
constexpr Region kRegions[] = {
    {"date", 25, 2.1, 31, 3},    {"year", 33, 2.1, 35.5, 3},   {"payee", 9, 4.3, 30.5, 5.5},
    {"figures", 32, 4.3, 38, 5.5}, {"words", 3, 5.6, 31, 6.7}, {"memo", 5.5, 8.5, 17, 9.4},
    {"signature", 27, 8.2, 38, 9.4},
};

}  // namespace

// Draws the full check as a baseline, then redraws it seven times with one entry missing. The
// switch cases must keep the order of kRegions, because k picks both the entry to blank and the
// region expected empty: k = 2 clears the payee and checks the box from (9, 4.3) to (30.5, 5.5).
TEST_F(CheckDrawingTest, EachErrorLeavesItsEntryEmpty)
{
    DrawCheck(FullCheck());
    savePicture(FormSurface(1), QStringLiteral("check_full"));
    for (const Region& r : kRegions)
        EXPECT_GT(RedIn(r.x1, r.y1, r.x2, r.y2), 10) << r.entry;

    // Error codes 1, 2, 3, 4, 5, 6 and 7 empty the regions in this order.
    for (int k = 0; k < 7; ++k) {
        CheckProblem p = FullCheck();
        switch (k) {
        case 0: p.CheckDateText.clear(); break;
        case 1: p.CheckYear.clear(); break;
        case 2: p.CheckPayee.clear(); break;
        case 3: p.AmountInFigures = Money{}; break;
        case 4: p.AmountWords.clear(); break;
        case 5: p.CheckMemo.clear(); break;
        default: p.CheckSigned = false; break;
        }
        // Each drawing has to replace the last one, or red left from the previous check would fail
        // the zero count.
        DrawCheck(p);
        for (int j = 0; j < 7; ++j) {
            const Region& r = kRegions[j];
            if (j == k)
                EXPECT_EQ(RedIn(r.x1, r.y1, r.x2, r.y2), 0) << r.entry << " should be empty";
            else
                EXPECT_GT(RedIn(r.x1, r.y1, r.x2, r.y2), 10) << r.entry << " without " << kRegions[k].entry;
        }
    }
}

TEST_F(CheckDrawingTest, PrintingTheProblemDrawsNoRandomNumber)
{
    ExpectPrintProblemDrawsNothing<WritingChecksLesson>(40);
}

using CheckAnswerBoxesTest = LessonDriveTest;

TEST_F(CheckAnswerBoxesTest, FiveAnswersStandInOneColumnInTimesNewRoman)
{
    auto& e = engine();
    double size = 0;
    int shown = 0;
    QString family;
    std::deque<Step> steps;
    steps.push_back(PauseThrough(9));
    steps.push_back(PauseThrough(4));
    dialogs.answers.push_back(MsgResult::No);  // practice follows the example
    steps.push_back(Answer(1, [&] {
        shown = e.gChoiceCount;
        family = frmQM().picAnswer[1]->font().family();
        size = frmQM().picAnswer[1]->font().pixelSize();
    }));
    steps.push_back(Feedback(4));  // "Leave Lesson"
    // The pilot takes over the steps before the lesson starts; the lambda fills the locals during
    // the run, so they are checked only afterwards.
    Autopilot pilot(std::move(steps));
    RunFromMenu(QStringLiteral("Writing Checks"), 6);
    EXPECT_TRUE(pilot.finished());
    EXPECT_EQ(shown, 5);
    // Liberation Serif is the metric-compatible substitute for Times New Roman.
    EXPECT_EQ(family, QStringLiteral("Liberation Serif"));
    // At 96 dots per inch, 14 * 96 / 72 = 18.67, rounded to 19 pixels.
    EXPECT_EQ(size, 19);  // 14 points
}
