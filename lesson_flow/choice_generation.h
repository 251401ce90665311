#pragma once
#include <vector>

#include "lesson_flow/random_select.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/money.h"

namespace corvanta {

// Pure problem-generation helpers: everything they draw comes from the
// generator they are given, in a fixed order, so a seed rebuilds the same
// result. The forms without a generator draw from Random::program().
// No widget header here, so the all-seeds sweeps run without a window.

// The five choice texts of a question (element 1 normally the right one).
using ChoiceTexts = Table1<Text, 1, 5>;
// Display order of the answer boxes: element i is the choice shown in box i.
using ChoiceOrder = Table1<int, 1, 5>;

// The box order of a multiple-choice step: 1..5 in place, then for kind >= 0
// the first four (all five for kind 3) shuffled.
void ShuffleAnswerOrder(Random& rng, int kind, ChoiceOrder& order);
void ShuffleAnswerOrder(int kind, ChoiceOrder& order);

// The money amounts of a question's five answers.
using MoneyAmounts = Table1<Money, 1, 5>;

// Turns the right amount in element 1 into five distinct positive dollar
// texts: every later element that is not above zero or equals an earlier one
// is drawn again within spread of the right amount (rounded to cents); one
// time in ten the right one then moves to element 5 (correct = 5), else
// correct = 1. A lesson may put wrong amounts of its own into elements 2 to 5
// beforehand; the right amount again there means "draw one". amounts ends as
// the texts do.
void MakeMoneyChoices(Random& rng, MoneyAmounts& amounts, ChoiceTexts& choices, int& correct, double spread);
void MakeMoneyChoices(MoneyAmounts& amounts, ChoiceTexts& choices, int& correct, double spread);
// The same with no wrong amounts of the lesson's own.
void MakeMoneyChoices(Random& rng, Money answer, double spread, ChoiceTexts& choices, int& correct);
void MakeMoneyChoices(Money answer, double spread, ChoiceTexts& choices, int& correct);

// What FillWordProblemTemplate drew: persons (1 to 9) and goods (1 to 5).
struct WordProblemFill {
    Table1<Text, 1, 9> names;
    Table1<int, 1, 9> sexes;  // 1 male, 2 female
    int personCount = 0;
    Table1<Text, 1, 5> items;
    Table1<double, 1, 5> prices;  // dollars, whole cents
    int itemCount = 0;
};

// Fills "[name]", "[he]", "[item]", "[price1]" … tags of a word problem.
// priceClass 1 to 3 picks cheap, medium or dear goods.
Text FillWordProblemTemplate(Random& rng, const Text& wordTemplate, WordProblemFill& fill, int priceClass);
Text FillWordProblemTemplate(const Text& wordTemplate, WordProblemFill& fill, int priceClass);

// The numeric value of a text: its leading number, 0 when there is none.
double NumericValue(const Text& text);

}  // namespace corvanta
