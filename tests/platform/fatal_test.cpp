// The ending of the program as it runs outside the tests: a line on stderr
// naming the call site, the text in the message box the program installed at
// start-up (a plain one of its own when the caller gave none), then exit
// code 1. Each ending runs in a child process of its own.
#include "platform/dialogs.h"
#include "platform/fatal.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <source_location>
#include <string>

using namespace corvanta;

namespace {
// Shows a message box by writing its text to stderr, after the ending's line.
class StderrDialogs : public Dialogs {
public:
    MsgResult message(const QString& text, MsgButtons, MsgIcon, const DialogTitle&) override
    {
        std::fprintf(stderr, "message box: %s\n", text.toLocal8Bit().constData());
        return MsgResult::Ok;
    }
};

[[noreturn]] void endForReal(const QString& text, bool messageBox, std::source_location where)
{
    static StderrDialogs dialogs;
    Dialogs::install(&dialogs);
    if (messageBox)
        installFatalEndMessageBox();
    else
        setFatalEndReporter(nullptr);
    setFatalEndThrows(false);
    fatalEnd(text, where);
}

std::string lineOf(const std::source_location& where)
{
    return "corvanta: the program ends at fatal_test.cpp:" + std::to_string(where.line()) + ": ";
}
}  // namespace

TEST(FatalEndTest, WritesItsLineThenShowsTheTextAndEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto here = std::source_location::current();
    EXPECT_EXIT(endForReal(QStringLiteral("Lesson stopped"), true, here), testing::ExitedWithCode(1),
                lineOf(here) + "Lesson stopped\nmessage box: Lesson stopped\n$");
    // An ending without a text still says plainly that the program must close.
    EXPECT_EXIT(endForReal({}, true, here), testing::ExitedWithCode(1),
                lineOf(here) + "internal stop\nmessage box: The program must close: an internal error stopped it.\n$");
}

TEST(FatalEndTest, AnEndingWithoutWordsNamesTheActivityUnderWay)
{
    {
        const FatalEndActivity lesson(QStringLiteral("\"Hourly Pay\""));
        {
            const FatalEndActivity inner(QStringLiteral("the records window"));
            EXPECT_EQ(DefaultFatalEndText(), "The program must close: an internal error stopped the records window.");
        }
        EXPECT_EQ(DefaultFatalEndText(), "The program must close: an internal error stopped \"Hourly Pay\".");
    }
    EXPECT_EQ(DefaultFatalEndText(), "The program must close: an internal error stopped it.");
    EXPECT_EQ(MustCloseText(QStringLiteral("the unit test has no step 7")),
              "The program must close: the unit test has no step 7.");
}

TEST(FatalEndTest, WithoutTheMessageBoxOnlyTheLineIsWritten)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto here = std::source_location::current();
    EXPECT_EXIT(endForReal(QStringLiteral("Lesson stopped"), false, here), testing::ExitedWithCode(1),
                lineOf(here) + "Lesson stopped\n$");
}
