/*
 * Shows the better buy lesson, with answer boxes in a fixed order and a solution that works out
 * both unit prices before comparing them. Brand A's division is shown at row 11 and Brand B's at
 * row 14, and the column each one returns is kept so that the cheaper unit price can be shown
 * again in cyan.
 */
#include "lessons/unit8/Finding_The_Better_Buy_lesson.h"

#include "lesson_flow/answer_box_text.h"
#include "lesson_flow/answer_boxes.h"
#include "lesson_window/engine_state.h"
#include "lessons/unit8/Unit_Pricing_lesson.h"
#include "lessons/unit8/unit8_lesson_text.h"

namespace corvanta::unit8 {

void BetterBuyLesson::ShowAnswerBoxes(const lessons::ChoiceSet& choices, ChoiceOrder& order)
{
    engine().gChoiceCount = 3;
    picAnswerLayout();
    for (int i = 1; i <= 3; ++i) {
        picAnswerLocate(i, 8, 55);
        // Box i holds choice i, so CorrectChoice is also the number of the right box.
        order[i] = i;
        picAnswervoPrint(i, choices.ChoiceText[i]);
    }
}

void BetterBuyLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(BetterBuyQuestionText(problem_));
}

void BetterBuyLesson::WorkedSolution()
{
    const BetterBuyProblem& p = problem_;
    // Handed to both divisions so that they can end steps of this lesson from outside the class.
    const auto pause = [this] { EndOfStep(); };
    OpenWorkedSteps("In order to determine which product is the better buy, we need to calculate the unit price of "
                    "each of the two products.");
    EndOfStep();
    CommentStep("The item with the lower unit price will be the better buy.");
    CommentStep("First, let's figure out the unit price of Brand A.");
    const int colA = ShowUnitPriceDivision(11, p.PriceA(), p.UnitsA, p.UnitPriceA, p.Goods(), pause);
    EndOfStep();
    CommentStep("Next, let's figure out the unit price of Brand B.");
    const int colB = ShowUnitPriceDivision(14, p.PriceB(), p.UnitsB, p.UnitPriceB, p.Goods(), pause);
    EndOfStep();
    // Row and column must belong to the same brand: 11 with colA, 14 with colB. With equal unit
    // prices neither is highlighted, and only the comment gives the answer.
    switch (p.BetterBuy()) {
    case 1:
        ShowAnswerInCyan(11, colA, PerUnitText(p.UnitPriceA, p.Goods()));
        Comment("The unit price of Brand A is lower, so \\rBrand A is the better buy\\z.");
        break;
    case 2:
        ShowAnswerInCyan(14, colB, PerUnitText(p.UnitPriceB, p.Goods()));
        Comment("The unit price of Brand B is lower, so \\rBrand B is the better buy\\z.");
        break;
    default:
        Comment("The unit prices of the two brands are equal, so \\rboth brands are equally good buys\\z.");
        break;
    }
    EndOfStep();
}

// The screen number is ignored, so the text is the same for whichever screen is asked for.
void BetterBuyLesson::ConceptScreen(int)
{
    LocateRC(3, 1);
    WordWrap38("We have already seen how to determine the \\cunit price\\z of a product.");
    EndOfStep();
    ParagraphStep("In this lesson we will use our knowledge of unit price to compare products and determine which is "
                  "the \\cbetter buy\\z.");
}

// The second argument is the spelling with a capital "The", as in the constructor's title; the
// generator's kTitle has a small "the".
CORVANTA_REGISTER_LESSON_CLASS(BetterBuyLesson, kBetterBuyDisplayTitle);

}  // namespace corvanta::unit8
