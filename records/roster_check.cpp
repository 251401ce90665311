#include "records/roster_check.h"

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/event_wait.h"
#include "records/records_io.h"
#include "records/roster_file.h"
#include "records/settings.h"

#include <algorithm>
#include <set>
#include <tuple>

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
// theirs is written or a look shows them on the roster again: each
// departure is told once.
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
// mode. A roster that could not be read, or is not there, proves nothing;
// `locked` tells one another copy held locked past the wait. A look that
// shows the student clears their told mark: a later departure is news.
struct Look {
    RosterShows shows = RosterShows::Nothing;
    bool locked = false;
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
                   err, {}, std::max(waitSeconds, 0.0))) {
        look.locked = err.locked;
        return look;
    }
    if (!look.stamp.exists)
        return look;
    look.shows = WhatRosterShows(look.contents, network, owner.classNum, owner.studentNum, owner.nameField);
    if (look.shows == RosterShows::Student)
        told().erase(keyOf(owner));
    return look;
}

bool showsGone(RosterShows shows) { return shows == RosterShows::OtherName || shows == RosterShows::Absent; }

// Whether the owner has left the roster: two looks a short pause apart agree
// that the number now carries another name, or that a whole roster that did
// not change in between lacks it. Roster locks are waited for until `end`.
bool hasLeft(const RecordOwner& owner, double end)
{
    const Look first = lookAtRoster(owner, end - monotonicSeconds());
    if (!showsGone(first.shows))
        return false;
    {
        // The pause is the proof that the roster stays so, and is never cut
        // short: near the end of the save's wait the save ends up to a pause
        // later (a look after the end does not pause again).
        const FileWait wait;
        if (secondLookPause())
            secondLookPause()();
        else
            sleepServingEvents(kSecondLookSeconds);
    }
    const Look second = lookAtRoster(owner, end - monotonicSeconds());
    // Another name at the number in the latest look: a write now would file
    // the record under that student.
    if (second.shows == RosterShows::OtherName)
        return true;
    return first.shows == RosterShows::Absent && second.shows == RosterShows::Absent && first.stamp == second.stamp &&
           first.contents == second.contents;
}

// What the look under the data file's lock decided.
enum class Verdict { Write, LookAgain, KeptOut, KeptBack, NotWanted };

}  // namespace

CheckedWrite WriteForStudent(const RecordOwner& owner, const WriteTry& write, recfile::FileError& err,
                             const std::function<bool()>& stillWanted, double saveEnd)
{
    const double end = saveEnd >= 0 ? saveEnd : DataWaitEnd();
    // A roster that keeps changing between the looks is looked at again a
    // few times, not forever.
    constexpr int kMostPasses = 3;
    for (int pass = 1;; ++pass) {
        Verdict verdict = Verdict::Write;
        const auto underLock = [&] {
            if (stillWanted && !stillWanted()) {
                verdict = Verdict::NotWanted;
                return false;
            }
            // A look after the save's end decides as the last pass's does:
            // a pause now would hold the save past its end once more for
            // every pass and every record. The last pass waits here for a
            // locked roster: it has no later pass to look in.
            const bool last = pass == kMostPasses || monotonicSeconds() >= end;
            const Look look = lookAtRoster(owner, last ? end - monotonicSeconds() : 0);
            if (look.shows == RosterShows::Student)
                verdict = Verdict::Write;
            else if (look.locked)
                verdict = last ? Verdict::Write : Verdict::LookAgain;
            else if (!showsGone(look.shows))
                verdict = Verdict::Write;
            else if (!last)
                verdict = Verdict::LookAgain;
            else
                // A number that a whole roster shows free is never written
                // at: the student may have been deleted and the number given
                // to the next student added. Without two looks that agree,
                // the record waits for a later save.
                verdict = look.shows == RosterShows::OtherName ? Verdict::KeptOut : Verdict::KeptBack;
            return verdict == Verdict::Write;
        };
        const bool ok = withRetry([&](recfile::FileError& e) { return write(e, underLock); }, err, {},
                                  std::max(end - monotonicSeconds(), 0.0));
        if (!ok) {
            // A try that failed before its look still tells whether the
            // student is on the roster now (and so whether a later departure
            // is news).
            lookAtRoster(owner, 0);
            return CheckedWrite::Failed;
        }
        switch (verdict) {
        case Verdict::Write: told().erase(keyOf(owner)); return CheckedWrite::Written;
        case Verdict::NotWanted: return CheckedWrite::NotWanted;
        case Verdict::KeptOut: tellLeft(owner); return CheckedWrite::KeptOut;
        case Verdict::KeptBack: return CheckedWrite::KeptBack;
        case Verdict::LookAgain: break;
        }
        if (hasLeft(owner, end)) {
            tellLeft(owner);
            return CheckedWrite::KeptOut;
        }
    }
}

void setRosterSecondLookPause(std::function<void()> pause) { secondLookPause() = std::move(pause); }

void resetRosterCheck() { told().clear(); }

}  // namespace corvanta
