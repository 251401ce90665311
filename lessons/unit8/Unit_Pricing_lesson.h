#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit8/Unit_Pricing.h"

#include <functional>

namespace corvanta::unit8 {

// The lesson "Unit Pricing": the price divided by the number of units.
class UnitPricingLesson : public lessons::GeneratedLesson<UnitPriceGenerator> {
public:
    UnitPricingLesson() : GeneratedLesson({.title = kUnitPricingTitle,
                                           .screenCount = 3,
                                           .answerLayout = {.row = 16, .boxWidth = 18, .fontName = "Times New Roman", .fontSize = 18},
                                           .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

// The division line "price / units = ?" at (row, 11) and then, where the "?"
// stands, the unit price per unit; returns that column.
int ShowUnitPriceDivision(double row, Money price, int units, Money unitPrice, const Good& good,
                          const std::function<void()>& betweenSteps);

}  // namespace corvanta::unit8
