// Prints the seconds that each unit 8 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
#include "seed_sweep.h"
#include "lessons/unit8/Coupons_and_Rebates.h"
#include "lessons/unit8/Finding_The_Better_Buy.h"
#include "lessons/unit8/Markdown.h"
#include "lessons/unit8/Sale_Price.h"
#include "lessons/unit8/Sales_Tax.h"
#include "lessons/unit8/Total_Purchase_Price.h"
#include "lessons/unit8/Unit_Pricing.h"

using namespace corvanta;
using namespace corvanta::unit8;

int main(int argc, char** argv)
{
    bench::SweepApplication app(argc, argv);
    bench::ReportSeedSweep("Sales_Tax", SalesTaxGenerator{});
    bench::ReportSeedSweep("Total_Purchase_Price", TotalPurchaseGenerator{});
    bench::ReportSeedSweep("Unit_Pricing", UnitPriceGenerator{});
    bench::ReportSeedSweep("Finding_The_Better_Buy", BetterBuyGenerator{});
    bench::ReportSeedSweep("Coupons_and_Rebates", CouponGenerator{});
    bench::ReportSeedSweep("Markdown", MarkdownGenerator{});
    bench::ReportSeedSweep("Sale_Price", SalePriceGenerator{});
    return 0;
}
