// Prints the seconds that each unit 1 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
#include "seed_sweep.h"
#include "lessons/unit1/Adding_Decimal_Numbers.h"
#include "lessons/unit1/Dividing_Decimal_Numbers.h"
#include "lessons/unit1/Multiplying_Decimal_Numbers.h"
#include "lessons/unit1/Order_of_Operations.h"
#include "lessons/unit1/Place_Value_Naming_Numbers.h"
#include "lessons/unit1/Subtracting_Decimal_Numbers.h"

using namespace corvanta;
using namespace corvanta::unit1;

int main(int argc, char** argv)
{
    bench::SweepApplication app(argc, argv);
    bench::ReportSeedSweep("Place_Value_Naming_Numbers", PlaceValueGenerator{});
    bench::ReportSeedSweep("Adding_Decimal_Numbers", AddingGenerator{});
    bench::ReportSeedSweep("Subtracting_Decimal_Numbers", SubtractingGenerator{});
    bench::ReportSeedSweep("Multiplying_Decimal_Numbers", MultiplyingGenerator{});
    bench::ReportSeedSweep("Dividing_Decimal_Numbers", DividingGenerator{});
    bench::ReportSeedSweep("Order_of_Operations", OrderOfOperationsGenerator{});
    return 0;
}
