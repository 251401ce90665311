// Prints the seconds that each unit 2 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
#include "seed_sweep.h"
#include "lessons/unit2/Percent_Problems_Using_Proportions.h"
#include "lessons/unit2/Percents_and_Decimal_Numbers.h"
#include "lessons/unit2/Using_the_Percent_Equation.h"
#include "lessons/unit2/Word_Problems_Involving_Percent.h"

using namespace corvanta;
using namespace corvanta::unit2;

int main(int argc, char** argv)
{
    bench::SweepApplication app(argc, argv);
    bench::ReportSeedSweep("Percents_and_Decimal_Numbers", PercentsDecimalsGenerator{});
    bench::ReportSeedSweep("Using_the_Percent_Equation", PercentEquationGenerator{});
    bench::ReportSeedSweep("Percent_Problems_Using_Proportions", PercentProportionsGenerator{});
    bench::ReportSeedSweep("Word_Problems_Involving_Percent", WordProblemGenerator{});
    return 0;
}
