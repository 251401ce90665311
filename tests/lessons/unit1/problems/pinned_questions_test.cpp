// The questions of a few seeds of every unit 1 lesson, pinned: the draw
// order of a lesson must not change, or stored seeds would show other
// problems.
#include "../../../support/lesson_sweep.h"

#include "../../../support/pure_test_support.h"
#include "lessons/unit1/Adding_Decimal_Numbers.h"
#include "lessons/unit1/Dividing_Decimal_Numbers.h"
#include "lessons/unit1/Multiplying_Decimal_Numbers.h"
#include "lessons/unit1/Order_of_Operations.h"
#include "lessons/unit1/Place_Value_Naming_Numbers.h"
#include "lessons/unit1/Subtracting_Decimal_Numbers.h"

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::sweep;

// Each entry gives a seed and the text expected for it: five choices, then a number after the bar.
// A failure here after a change to a generator means that questions already stored by seed would
// change too, even if the sweeps still pass. Adding, removing or reordering a single draw is
// enough to cause it.
TEST(PinnedQuestions, SeedsKeepTheirQuestionsInEveryUnitOneLesson)
{
    // The three seeds cover both kinds of question: 18757 offers digits, the other two offer place
    // names.
    ExpectPinnedQuestions(PlaceValueGenerator{}, {{0, "tens;tenths;thousandths;thousands;hundreds|3"},
                                                  {18757, "3;4;2;7;5|3"},
                                                  {32766, "tenths;tens;ones;thousands;hundreds|2"}});
    ExpectPinnedQuestions(AddingGenerator{}, {{0, "4.65;2.65;3.65;5.65;6.65|1"},
                                              {18757, "4.01;2.01;3.01;5.01;6.01|1"},
                                              {32766, "2.69;.69;1.69;3.69;4.69|1"}});
    ExpectPinnedQuestions(SubtractingGenerator{}, {{0, "2.79;3.09;28.6;.286;2.86|1"},
                                                   {18757, "6.12;.612;60.1;6.01;.112|1"},
                                                   {32766, "4.587;458.7;45.82;4.582;459.5|1"}});
    // Seeds 0 and 32766 pin "None of the above" questions. The same text may stand twice in one
    // entry, as 16.512 does for seed 0.
    ExpectPinnedQuestions(MultiplyingGenerator{}, {{0, "16.512;1651.2;168.12;173.72;16.512|5"},
                                                   {18757, "171.60;17.16;136.6;170.95;1716|1"},
                                                   {32766, "11.799;1179.9;137.99;124.89;11.799|5"}});
    // The texts are pinned as written, so .985 without a leading zero is part of what must not
    // change.
    ExpectPinnedQuestions(DividingGenerator{}, {{0, ".985;.984;98.1;9.81;99.3|1"},
                                                {18757, ".258;2.58;2.23;.223;2.84|1"},
                                                {32766, "3.1;2.9;.64;.68;.2|1"}});
    // Negative choices occur here, and seed 18757 holds -45 twice.
    ExpectPinnedQuestions(OrderOfOperationsGenerator{}, {{0, "20;22;33;-15;32|1"},
                                                         {18757, "-19;26;-45;-28;-45|1"},
                                                         {32766, "-14;59;72;-8;21|5"}});
}
