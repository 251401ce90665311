#include "records/roster_check.h"

#include "lesson_window/helpers.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "records/records_io.h"
#include "records/roster_file.h"
#include "records/settings.h"

#include <set>
#include <string>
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

// The students told in this run that their work is no longer saved.
using StudentKey = std::tuple<int, int, QString>;
std::set<StudentKey>& told()
{
    static std::set<StudentKey> students;
    return students;
}

struct Look {
    bool read = false;  // read whole and parsed
    bool holds = false;
    std::string contents;
    recfile::FileStamp stamp;
};

Look lookAtRoster(bool network, int classNum, int studentNum, std::string_view nameField)
{
    Look look;
    recfile::FileError err;
    const std::string folder = dataFolder();
    if (!withRetry([&](recfile::FileError& e) { return ReadRosterFile(folder, network, look.contents, look.stamp, e); },
                   err))
        return look;
    look.read = RosterParses(look.contents, network);
    look.holds = look.read && RosterHoldsStudent(look.contents, network, classNum, studentNum, nameField);
    return look;
}

QString shownName(std::string_view nameField) { return FromCp1252(nameField).trimmed(); }

void tellLeft(int classNum, int studentNum, std::string_view nameField)
{
    const StudentKey key{classNum, studentNum, shownName(nameField).toUpper()};
    if (!told().insert(key).second)
        return;
    const QString text =
        networkMode()
            ? QStringLiteral("Your work was not saved: the student list (STUDENTS.DAT) no longer has your name, %1, "
                             "at your number, %2, in your class.\r\n\r\nYour work is saved again, with no new sign-in, "
                             "as soon as your name is back on the list at that number. If your teacher gave you "
                             "another number, start the program again and sign in.")
            : QStringLiteral("Your work was not saved: the student list (STUDENTS.DAT) no longer has your name, %1, "
                             "at your number, %2.\r\n\r\nTo have your work saved, start the program again and sign "
                             "in with your name from the list.");
    Dialogs::instance().message(text.arg(shownName(nameField)).arg(studentNum), MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace

RosterStanding StudentStanding(int classNum, int studentNum, std::string_view nameField)
{
    const bool network = networkMode();
    const Look first = lookAtRoster(network, classNum, studentNum, nameField);
    if (!first.read)
        return RosterStanding::Unknown;
    if (first.holds)
        return RosterStanding::OnRoster;
    {
        const FileWait wait;
        if (secondLookPause())
            secondLookPause()();
        else
            Delay(kSecondLookSeconds);
    }
    const Look second = lookAtRoster(network, classNum, studentNum, nameField);
    if (!second.read)
        return RosterStanding::Unknown;
    if (second.holds)
        return RosterStanding::OnRoster;
    if (second.stamp != first.stamp || second.contents != first.contents)
        return RosterStanding::Unknown;
    return RosterStanding::Left;
}

bool KeepOutStudentWhoLeft(int classNum, int studentNum, std::string_view nameField)
{
    if (StudentStanding(classNum, studentNum, nameField) != RosterStanding::Left)
        return false;
    tellLeft(classNum, studentNum, nameField);
    return true;
}

void setRosterSecondLookPause(std::function<void()> pause) { secondLookPause() = std::move(pause); }

void resetRosterCheck() { told().clear(); }

}  // namespace corvanta
