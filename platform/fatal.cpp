/*
 * Ends the process on an unrecoverable error and words the message it leaves. fatalEnd names the
 * call site on stderr, hands the text to the reporter when one is set and exits with code 1; in
 * throwing mode it raises FatalEndError before any of that. FatalEndActivity feeds the default
 * text through shared file-level state.
 */
#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace corvanta {
namespace {
bool throwsInstead = false;
FatalEndReporter reporter = nullptr;
QString activity;
}  // namespace

QString MustCloseText(const QString& whatFailed)
{
    return QStringLiteral("The program must close: ") + whatFailed + QLatin1Char('.');
}

QString DefaultFatalEndText()
{
    return MustCloseText(QStringLiteral("an internal error stopped ") +
                         (activity.isEmpty() ? QStringLiteral("it") : activity));
}

// Nested activities must end in reverse order of creation: each restores the name it found, so the
// outer one shows again.
FatalEndActivity::FatalEndActivity(const QString& what) : previous_(activity) { activity = what; }

FatalEndActivity::~FatalEndActivity() { activity = previous_; }

void setFatalEndThrows(bool throws) { throwsInstead = throws; }

void setFatalEndReporter(FatalEndReporter shown) { reporter = shown; }

std::string CallSite(const std::source_location& where)
{
    std::string file = where.file_name();
    const auto slash = file.find_last_of("/\\");
    if (slash != std::string::npos)
        file.erase(0, slash + 1);
    return file + ":" + std::to_string(where.line());
}

void fatalEnd(const QString& text, std::source_location where)
{
    const std::string site = CallSite(where);
    if (throwsInstead)
        throw FatalEndError(text, site);
    std::fprintf(stderr, "corvanta: the program ends at %s: %s\n", site.c_str(),
                 text.isEmpty() ? "internal stop" : text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (reporter)
        reporter(text.isEmpty() ? DefaultFatalEndText() : text);
    // Records are synced when they are written, so nothing is pending here;
    // unwinding the nested event loops of a running lesson is not safe.
    std::fflush(nullptr);
    // quick_exit runs no static destructors or atexit handlers and need not flush stdio, hence the
    // flush just before.
    std::quick_exit(1);
}

}  // namespace corvanta
