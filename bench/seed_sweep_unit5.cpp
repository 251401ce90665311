// Prints the seconds that each unit 5 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
// A lesson is added by one line.
#include "seed_sweep.h"
#include "lessons/unit5/Earnings_Statement.h"
#include "lessons/unit5/Federal_Income_Tax.h"
#include "lessons/unit5/Graduated_State_Income_Tax.h"
#include "lessons/unit5/Group_Insurance.h"
#include "lessons/unit5/Social_Security_Tax.h"
#include "lessons/unit5/State_Income_Tax.h"


using namespace corvanta;
using namespace corvanta::unit5;

int main(int argc, char** argv)
{
    bench::SweepApplication app(argc, argv);
    bench::ReportSeedSweep("Federal_Income_Tax", FederalGenerator{});
    bench::ReportSeedSweep("State_Income_Tax", StateGenerator{});
    bench::ReportSeedSweep("Social_Security_Tax", SocialSecurityGenerator{});
    bench::ReportSeedSweep("Graduated_State_Income_Tax", GraduatedGenerator{});
    bench::ReportSeedSweep("Group_Insurance", GroupInsuranceGenerator{});
    bench::ReportSeedSweep("Earnings_Statement", EarningsGenerator{});
    return 0;
}
