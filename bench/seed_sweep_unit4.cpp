// Prints the seconds that each unit 4 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
#include "seed_sweep.h"
#include "lessons/unit4/Commission.h"
#include "lessons/unit4/Graduated_Commission.h"
#include "lessons/unit4/Piecework.h"
#include "lessons/unit4/Salary.h"

using namespace corvanta;
using namespace corvanta::unit4;

int main(int argc, char** argv)
{
    bench::SweepApplication app(argc, argv);
    bench::ReportSeedSweep("Salary", SalaryGenerator{});
    bench::ReportSeedSweep("Commission", CommissionGenerator{});
    bench::ReportSeedSweep("Graduated_Commission", GraduatedCommissionGenerator{});
    bench::ReportSeedSweep("Piecework", PieceworkGenerator{});
    return 0;
}
