#include "records/roster_check.h"

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/event_wait.h"
#include "records/records_io.h"
#include "records/roster_file.h"
#include "records/settings.h"

#include <set>
#include <tuple>
#include <utility>

namespace corvanta {
namespace {

// Long enough for a rewrite in place or a share's hiccup to pass, short
// enough not to be felt at the end of an activity.
constexpr double kSecondLookSeconds = 0.3;

std::function<void()>& secondLookPause()
{
    static std::function<void()> pause;
    return pause;
}

// The students told that their work is no longer saved, until a record of
// theirs is written again: each departure is told once.
using StudentKey = std::tuple<int, int, QString>;
std::set<StudentKey>& told()
{
    static std::set<StudentKey> students;
    return students;
}

QString shownName(std::string_view nameField) { return FromCp1252(nameField).trimmed(); }

StudentKey keyOf(const RecordOwner& owner)
{
    return {owner.classNum, owner.studentNum, shownName(owner.nameField).toUpper()};
}

void tellLeft(const RecordOwner& owner)
{
    if (!told().insert(keyOf(owner)).second)
        return;
    const QString text =
        networkMode()
            ? QStringLiteral("Your work was not saved: the student list (STUDENTS.DAT) no longer has your name, %1, "
                             "at your number, %2, in your class.\r\n\r\nYour work is saved again, with no new sign-in, "
                             "as soon as your name is back on the list at that number in your class. If your teacher "
                             "changed your name or gave you another number or class, start the program again and "
                             "sign in.")
            : QStringLiteral("Your work was not saved: the student list (STUDENTS.DAT) no longer has your name, %1, "
                             "at your number, %2.\r\n\r\nYour work is saved again, with no new sign-in, as soon as "
                             "your name is back on the list at that number. If your name was changed or you were "
                             "given another number, start the program again and sign in with your name as the list "
                             "now shows it.");
    Dialogs::instance().message(text.arg(shownName(owner.nameField)).arg(owner.studentNum), MsgButtons::Ok,
                                MsgIcon::Exclamation);
}

// One look at the roster of the data folder, read whole in the form of the
// mode. A roster that could not be read, or is not there, proves nothing.
struct Look {
    RosterShows shows = RosterShows::Nothing;
    std::string contents;
    recfile::FileStamp stamp;
};

Look lookAtRoster(const RecordOwner& owner, double waitSeconds)
{
    Look look;
    const bool network = networkMode();
    const std::string folder = dataFolder();
    recfile::FileError err;
    if (!withRetry([&](recfile::FileError& e) { return ReadRosterFile(folder, network, look.contents, look.stamp, e); },
                   err, {}, std::max(waitSeconds, 0.0)) ||
        !look.stamp.exists)
        return look;
    look.shows = WhatRosterShows(look.contents, network, owner.classNum, owner.studentNum, owner.nameField);
    return look;
}

bool showsGone(RosterShows shows) { return shows == RosterShows::OtherName || shows == RosterShows::Absent; }

// Whether the owner has left the roster: two looks a short pause apart agree
// that the number now carries another name, or that a sound roster that did
// not change in between lacks it. Roster locks are waited for until `deadline`.
bool hasLeft(const RecordOwner& owner, double deadline)
{
    const Look first = lookAtRoster(owner, deadline - monotonicSeconds());
    if (!showsGone(first.shows))
        return false;
    {
        const FileWait wait;
        if (secondLookPause())
            secondLookPause()();
        else
            sleepServingEvents(kSecondLookSeconds);
    }
    const Look second = lookAtRoster(owner, deadline - monotonicSeconds());
    // Another name at the number in the latest look: a write now would file
    // the record under that student.
    if (second.shows == RosterShows::OtherName)
        return true;
    return first.shows == RosterShows::Absent && second.shows == RosterShows::Absent && first.stamp == second.stamp &&
           first.contents == second.contents;
}

}  // namespace

double RosterWaitEnd() { return monotonicSeconds() + recordsRetryPolicy().limitSeconds; }

CheckedWrite WriteForStudent(const RecordOwner& owner, const WriteTry& write, recfile::FileError& err,
                             const std::function<bool()>& stillWanted, double rosterWaitEnd)
{
    // Roster locks are waited for as long as one file wait lasts, all looks together.
    const double deadline = rosterWaitEnd >= 0 ? rosterWaitEnd : RosterWaitEnd();
    // A roster that keeps changing between the looks is looked at again a few
    // times, not forever.
    constexpr int kMostPasses = 3;
    for (int pass = 1;; ++pass) {
        if (hasLeft(owner, deadline)) {
            tellLeft(owner);
            return CheckedWrite::KeptOut;
        }
        bool tried = false, forgotten = false, lookAgain = false;
        const bool ok = withRetry([&](recfile::FileError& e) {
            const bool afterWait = std::exchange(tried, true);
            return write(e, [&] {
                if (stillWanted && !stillWanted()) {
                    forgotten = true;
                    return false;
                }
                // The roster may have changed while this try waited: one more
                // look, under the lock, before the record goes in. A look that
                // shows the owner gone is confirmed as above, the lock released.
                if (!afterWait || pass == kMostPasses || !showsGone(lookAtRoster(owner, 0).shows))
                    return true;
                lookAgain = true;
                return false;
            });
        }, err);
        if (!ok)
            return CheckedWrite::Failed;
        if (forgotten)
            return CheckedWrite::NotWanted;
        if (lookAgain)
            continue;
        // Saved again: a later departure is told again.
        told().erase(keyOf(owner));
        return CheckedWrite::Written;
    }
}

void setRosterSecondLookPause(std::function<void()> pause) { secondLookPause() = std::move(pause); }

void resetRosterCheck() { told().clear(); }

}  // namespace corvanta
