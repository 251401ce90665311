// Prints the seconds that each unit 7 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
#include "seed_sweep.h"
#include "lessons/unit7/Account_Statements.h"
#include "lessons/unit7/Compound_Interest.h"
#include "lessons/unit7/Passbooks.h"
#include "lessons/unit7/Savings_Account_Deposits.h"
#include "lessons/unit7/Savings_Account_Withdrawals.h"

using namespace corvanta;
using namespace corvanta::unit7;

int main(int argc, char** argv)
{
    bench::SweepApplication app(argc, argv);
    bench::ReportSeedSweep("Savings_Account_Deposits", SavingsDepositGenerator{});
    bench::ReportSeedSweep("Savings_Account_Withdrawals", WithdrawalGenerator{});
    bench::ReportSeedSweep("Passbooks", PassbookGenerator{});
    bench::ReportSeedSweep("Account_Statements", StatementGenerator{});
    bench::ReportSeedSweep("Simple_Interest", SimpleInterestGenerator{});
    bench::ReportSeedSweep("Compound_Interest", CompoundInterestGenerator{});
    return 0;
}
