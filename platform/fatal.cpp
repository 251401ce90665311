#include "platform/fatal.h"

#include "platform/dialogs.h"

#include <cstdio>
#include <cstdlib>

namespace corvanta {
namespace {
bool throwsInstead = false;
}

void setFatalEndThrows(bool throws) { throwsInstead = throws; }

void fatalEnd(const QString& text)
{
    if (throwsInstead)
        throw FatalEndError(text);
    std::fprintf(stderr, "corvanta: the program ends: %s\n",
                 text.isEmpty() ? "internal stop" : text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!text.isEmpty())
        Dialogs::instance().message(text, MsgButtons::Ok, MsgIcon::None);
    // Records are synced when they are written, so nothing is pending here;
    // unwinding the nested event loops of a running lesson is not safe.
    std::fflush(nullptr);
    std::quick_exit(1);
}

}  // namespace corvanta
