// The two savings slips on their form canvas: each value in its cell, empty
// cells and left-out entries blank, the red question marks of the deposit
// slip, the signature in its script face; printing a problem draws no random
// number. Pictures of both slips for a look.
#include "savings_form_test.h"

#include "../../support/deposit_form_checks.h"
#include "../../support/test_support.h"
#include "lesson_window/amount_in_words.h"
#include "lessons/unit7/Savings_Account_Deposits_lesson.h"
#include "lessons/unit7/Savings_Account_Withdrawals_lesson.h"
#include "lessons/unit7/savings_form_canvas.h"
#include "platform/fonts.h"

#include <QFontInfo>

using namespace corvanta;
using namespace corvanta::unit7;
using namespace corvanta::lessons::drive;

namespace {

class SavingsSlipTest : public SavingsFormTest {
protected:
    static WithdrawalProblem FullSlip()
    {
        WithdrawalProblem p;
        p.DateText = "Oct 28";
        p.YearText = "08";
        p.Amount = p.WordsAmount = Money::FromCents(4735);
        p.AmountWords = AmountInWords(p.Amount);
        return p;
    }
};

struct Region {
    const char* entry;
    double x1, y1, x2, y2;
};

// Where each entry of the withdrawal slip is written, between its printed
// labels and lines.
constexpr Region kWithdrawalRegions[] = {
    {"date", 5.2, 1.3, 9.5, 2.25},   {"year", 12.3, 1.3, 14.5, 2.25}, {"words", 1.8, 3.8, 22, 4.65},
    {"dollars", 31, 3.9, 34.9, 4.9}, {"cents", 35.1, 3.9, 36.9, 4.9}, {"signature", 25, 6.4, 37, 7.95},
};

}  // namespace

TEST_F(SavingsSlipTest, DepositSlipFillsItsCellsAndAsksForTotalAndNetDeposit)
{
    DrawDepositSlip(AmountColumnProblem());
    EXPECT_TRUE(FormSurface(kFormCanvas).isVisible());
    EXPECT_EQ(FormSurface(kFormCanvas).width(), 608);
    EXPECT_EQ(FormSurface(kFormCanvas).height(), 175);
    ExpectAmountColumnOf(kFormCanvas);
    // The account number in its box, the depositor on the writing lines.
    EXPECT_GT(Count(4.2, 4.1, 12.3, 5.1, kBlack), 100);
    EXPECT_GT(Count(7, 5.4, 17.5, 6.2, kBlack), 50);
    savePicture(FormSurface(kFormCanvas), QStringLiteral("savings_deposit_slip"));
}

TEST_F(SavingsSlipTest, WithdrawalSlipLeavesOutWhatItsErrorLeavesOut)
{
    struct Case {
        int code;
        const char* blank;  // the region left empty, or nullptr
    };
    const Case cases[] = {{kNothingWrong, nullptr}, {kNoMonthAndDay, "date"}, {kNoYear, "year"},
                          {kNoFigures, "dollars"},  {kNoWords, "words"},       {kNotSigned, "signature"}};
    for (const Case& c : cases) {
        WithdrawalProblem p = FullSlip();
        p.SlipError = c.code;
        if (c.code == kNoMonthAndDay)
            p.DateText.clear();
        if (c.code == kNoYear)
            p.YearText.clear();
        if (c.code == kNoFigures)
            p.Amount = Money{};
        if (c.code == kNoWords)
            p.AmountWords.clear();
        if (c.code == kNotSigned)
            p.Signed = false;
        DrawWithdrawalSlip(p);
        EXPECT_TRUE(FormSurface(kFormCanvas).isVisible());
        for (const Region& r : kWithdrawalRegions) {
            const bool blank = c.blank && (Text(r.entry) == c.blank || (c.code == kNoFigures && Text(r.entry) == "cents"));
            const int ink = Count(r.x1, r.y1, r.x2, r.y2, kBlack);
            if (blank)
                EXPECT_EQ(ink, 0) << "code " << c.code << ": " << r.entry;
            else
                EXPECT_GT(ink, 15) << "code " << c.code << ": " << r.entry;
        }
        if (c.code == kNothingWrong)
            savePicture(FormSurface(kFormCanvas), QStringLiteral("savings_withdrawal_slip"));
    }
    EXPECT_EQ(FormSurface(kFormCanvas).width(), 528);
}

TEST_F(SavingsSlipTest, SignatureIsWrittenInAScriptFace)
{
    // Z003 of the URW base fonts stands in for the script face the slip names.
    const QFontInfo script(mappedFont(QStringLiteral("French Script MT"), 16, true));
    EXPECT_TRUE(script.family().startsWith(QStringLiteral("Z003"))) << script.family().toStdString();
}

TEST_F(SavingsSlipTest, PrintingTheProblemDrawsNoRandomNumber)
{
    ExpectPrintProblemDrawsNothing<SavingsAccountDepositsLesson>(40);
    ExpectPrintProblemDrawsNothing<SavingsAccountWithdrawalsLesson>(40);
}
