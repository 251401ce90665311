// Prints the seconds that each unit 3 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
#include "seed_sweep.h"
#include "lessons/unit3/Hourly_Pay.h"
#include "lessons/unit3/Overtime_Pay.h"
#include "lessons/unit3/Total_Pay.h"
#include "lessons/unit3/Weekly_Time_Card_I.h"
#include "lessons/unit3/Weekly_Time_Card_II.h"

using namespace corvanta;
using namespace corvanta::unit3;

int main(int argc, char** argv)
{
    bench::SweepApplication app(argc, argv);
    bench::ReportSeedSweep("Hourly_Pay", HourlyPayGenerator{});
    bench::ReportSeedSweep("Overtime_Pay", OvertimePayGenerator{});
    bench::ReportSeedSweep("Total_Pay", TotalPayGenerator{});
    bench::ReportSeedSweep("Weekly_Time_Card_I", WeeklyTimeCardIGenerator{});
    bench::ReportSeedSweep("Weekly_Time_Card_II", WeeklyTimeCardIIGenerator{});
    return 0;
}
