// The answer boxes take the text offset of the lesson's layout: the texts of
// Federal Income Tax stand 6 pixels higher in their boxes (a question of four
// boxes keeps the offset through the answer wait; "None of the above" resets
// it, so Graduated State Income Tax's -3 cannot be read there).
#include "../../support/lesson_harness.h"

#include "lessons/unit5/Federal_Income_Tax.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

struct OffsetCase {
    const char* title;
    double offset;
};

class AnswerTextOffsetTest : public LessonDriveTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(AnswerTextOffsetTest, TheBoxesOfAPracticeProblemTakeTheLayoutsOffset)
{
    double offset = 0;
    std::deque<Step> steps;
    steps.push_back(PauseThrough(9));
    steps.push_back(PauseThrough(4));
    dialogs.answers.push_back(MsgResult::No);  // practice follows the example
    steps.push_back(Answer(1, [&] { offset = engine().gAnswerBoxOffset; }));
    steps.push_back(Feedback(4));  // "Leave Lesson"
    Autopilot pilot(std::move(steps));
    RunFromMenu(QString::fromLatin1(GetParam().title), 5);
    EXPECT_TRUE(pilot.finished());
    EXPECT_EQ(offset, GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(Unit5, AnswerTextOffsetTest,
                         ::testing::Values(OffsetCase{unit5::kFederalTitle, -6}));

}  // namespace
