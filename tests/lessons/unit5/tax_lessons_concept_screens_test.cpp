// The concept screens that show a tax table: Federal Income Tax draws a new
// example table on every visit of its screen 2 (the first row fixed), State
// Income Tax the same sample exemptions on every visit; both tables are gone
// on the next screen.
#include "../../support/lesson_harness.h"

#include "../../support/test_support.h"

#include <cmath>

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

class TaxConceptScreensTest : public LessonDriveTest {
protected:
    static Surface& canvas() { return *frmQM().picGraph2D[1]; }

    // Continues every concept pause; at the pauses of `screen` with the
    // table shown it keeps the canvas, and once (at the pause `goBackAt`
    // says) it presses the previous-screen button. Leaves at the first example.
    struct Visit {
        std::vector<QImage> tables;
        std::vector<bool> shownOnScreen;  // per screen from 1: a table was seen there
    };
    Visit RunConcepts(const char* title, int screen, std::function<bool()> goBackAt)
    {
        Visit v;
        v.shownOnScreen.assign(6, false);
        bool wentBack = false;
        std::deque<Step> steps;
        steps.push_back([&]() {
            if (!AtPause())
                return StepResult::NotYet;
            const auto& e = engine();
            if (e.gLessonMode != 9) {
                frmQM().cmdNavigate_Click(3);
                return StepResult::Acted;
            }
            if (canvas().isVisible()) {
                v.shownOnScreen[static_cast<std::size_t>(e.gScreenNum)] = true;
                if (e.gScreenNum == screen)
                    v.tables.push_back(canvas().image().copy());
            }
            if (!wentBack && goBackAt()) {
                wentBack = true;
                frmQM().cmdNavigate_Click(0);
            } else {
                frmQM().cmdNavigate_Click(2);
            }
            return StepResult::Stays;
        });
        Autopilot pilot(std::move(steps));
        RunFromMenu(QString::fromLatin1(title), 5);
        EXPECT_TRUE(pilot.finished());
        return v;
    }

    // Whether two withholding tables agree on a band of rows (the canvas's y
    // runs from 0.5 to 14 over its height).
    static bool SameBand(const QImage& a, const QImage& b, double y1, double y2)
    {
        const auto py = [&](double y) { return static_cast<int>(std::lround((y - 0.5) * a.height() / 13.5)); };
        const int top = py(y1), bottom = py(y2);
        return a.copy(0, top, a.width(), bottom - top) == b.copy(0, top, b.width(), bottom - top);
    }
};

TEST_F(TaxConceptScreensTest, FederalDrawsANewExampleTableOnEveryVisitFromItsFixedFirstRow)
{
    // At screen 2's second pause the previous-screen button restarts screen 2.
    const Visit v = RunConcepts("Federal Income Tax", 2, [] {
        return engine().gScreenNum == 2 && engine().gAtFirstStep == 0;
    });
    // Both pauses of each visit show the table.
    ASSERT_EQ(v.tables.size(), 4u);
    EXPECT_EQ(v.tables[0], v.tables[1]);
    EXPECT_EQ(v.tables[2], v.tables[3]);
    EXPECT_TRUE(SameBand(v.tables[0], v.tables[2], 0.5, 8.4));  // headings and the row 280-290
    EXPECT_FALSE(SameBand(v.tables[0], v.tables[2], 8.5, 12.4));
    EXPECT_FALSE(v.shownOnScreen[1]);
    EXPECT_FALSE(v.shownOnScreen[3]);
}

TEST_F(TaxConceptScreensTest, StateShowsTheSameSampleExemptionsOnEveryVisit)
{
    // At screen 3's first pause the previous-screen button goes back to screen 2.
    const Visit v = RunConcepts("State Income Tax", 2, [] {
        return engine().gScreenNum == 3 && engine().gAtFirstStep == 1;
    });
    ASSERT_EQ(v.tables.size(), 2u);
    EXPECT_EQ(v.tables[0], v.tables[1]);
    EXPECT_FALSE(v.shownOnScreen[1]);
    EXPECT_FALSE(v.shownOnScreen[3]);
    EXPECT_FALSE(v.shownOnScreen[4]);
}

}  // namespace
