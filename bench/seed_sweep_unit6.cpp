// Prints the seconds that each unit 6 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
#include "bench_support.h"
#include "lessons/unit6/Checking_Account_Deposits.h"
#include "lessons/unit6/Writing_Checks.h"

#include <QApplication>

using namespace corvanta;
using namespace corvanta::unit6;

int main(int argc, char** argv)
{
    bench::HeadlessApplication app(argc, argv);
    // One line per lesson of the unit.
    bench::ReportSeedSweep("Checking_Account_Deposits", DepositGenerator{});
    bench::ReportSeedSweep("Writing_Checks", CheckGenerator(2026));
    return 0;
}
