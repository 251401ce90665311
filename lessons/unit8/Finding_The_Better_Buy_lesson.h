/*
 * Declares the better buy lesson, which takes its problem and choices from BetterBuyGenerator and
 * supplies its own screens and answer boxes.
 */
#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit8/Finding_The_Better_Buy.h"

namespace corvanta::unit8 {

// The lesson "Finding the Better Buy": the unit prices of two sizes
// compared. It shows its three answer boxes itself, in a fixed order.
class BetterBuyLesson : public lessons::GeneratedLesson<BetterBuyGenerator> {
public:
    // The layout is spelled out here instead of coming from StandardAnswerLayout, as the discount
    // lessons do. The third text, "Brands A and B are equally good buys", is far longer than a
    // money amount, which matters when sizes or columns are changed.
    BetterBuyLesson() : GeneratedLesson({.title = kBetterBuyDisplayTitle,
                                         .screenCount = 2,
                                         .answerLayout = {.layout = 1,
                                                          .row = 15,
                                                          .col1 = 5,
                                                          .col2 = 23,
                                                          .col3 = 0,
                                                          .boxWidth = 30,
                                                          .boxHeight = 50,
                                                          .gap = 27,
                                                          .fontName = "Times New Roman",
                                                          .fontSize = 18},
                                         .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
    // Must fill order for boxes 1 to 3, as well as print the texts.
    void ShowAnswerBoxes(const lessons::ChoiceSet& choices, ChoiceOrder& order) override;
};

}  // namespace corvanta::unit8
