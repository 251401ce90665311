// Prints the seconds that each unit 6 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
#include "seed_sweep.h"
#include "lessons/unit6/Bank_Statements.h"
#include "lessons/unit6/Check_Registers.h"
#include "lessons/unit6/Checking_Account_Deposits.h"
#include "lessons/unit6/Reconciling_Bank_Statements.h"
#include "lessons/unit6/Writing_Checks.h"


using namespace corvanta;
using namespace corvanta::unit6;

int main(int argc, char** argv)
{
    bench::SweepApplication app(argc, argv);
    // One line per lesson of the unit.
    bench::ReportSeedSweep("Checking_Account_Deposits", DepositGenerator{});
    bench::ReportSeedSweep("Writing_Checks", CheckGenerator(2026));
    bench::ReportSeedSweep("Check_Registers", RegisterGenerator{});
    bench::ReportSeedSweep("Bank_Statements", StatementGenerator{});
    bench::ReportSeedSweep("Reconciling_Bank_Statements", ReconciliationGenerator{});
    return 0;
}
