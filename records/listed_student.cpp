#include "records/listed_student.h"

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "records/records_io.h"
#include "records/roster_file.h"
#include "records/settings.h"

#include <algorithm>

namespace corvanta {

std::size_t HoldDataFiles(const std::vector<std::string>& names, double end,
                          const std::function<void(std::vector<recfile::HeldFile*>& files)>& work,
                          recfile::FileError& err)
{
    const std::string folder = dataFolder();
    std::vector<recfile::HeldFile*> files;
    std::size_t reached = 0;
    // Each file is held while the next is waited for; the work's own
    // failures are its to keep, so a hold that got its file succeeds.
    std::function<void(std::size_t)> hold = [&](std::size_t i) {
        if (i == names.size()) {
            reached = i;
            work(files);
            return;
        }
        recfile::FileError holdErr;
        const bool held = withRetry([&](recfile::FileError& e) {
            return recfile::holdFile(folder, names[i], [&](recfile::HeldFile& file, recfile::FileError&) {
                files.push_back(&file);
                hold(i + 1);
                files.pop_back();
                return true;
            }, e);
        }, holdErr, {}, std::max(end - monotonicSeconds(), 0.0));
        if (!held) {
            reached = i;
            err = holdErr;
        }
    };
    hold(0);
    return reached;
}

ListedAction ChangeForListedStudent(const std::string& fileName, const QString& fileShown, const ListedStudent& who,
                                    const std::function<bool(recfile::HeldFile& file, recfile::FileError& err)>& change,
                                    const QString& nothingDone)
{
    const bool network = networkMode();
    const double end = DataWaitEnd();
    const std::string folder = dataFolder();
    enum class Stop { None, RosterUnread, ListChanged, Change } stop = Stop::None;
    recfile::FileError err;
    const std::size_t held = HoldDataFiles({fileName}, end, [&](std::vector<recfile::HeldFile*>& files) {
        std::string roster;
        recfile::FileStamp stamp;
        if (!withRetry([&](recfile::FileError& e) { return ReadRosterFile(folder, network, roster, stamp, e); }, err,
                       {}, std::max(end - monotonicSeconds(), 0.0)))
            stop = Stop::RosterUnread;
        else if (!ListedStudentStands(roster, network, who.classNum, who.number, who.shownName))
            stop = Stop::ListChanged;
        else if (!change(*files[0], err))
            stop = Stop::Change;
    }, err);
    if (held == 0) {
        reportWriteFailure(fileShown, err);
        return ListedAction::Failed;
    }
    switch (stop) {
    case Stop::None: return ListedAction::Done;
    case Stop::RosterUnread:
        reportFailure(QStringLiteral("read"), QString::fromLatin1(kRosterFileName), nothingDone, err);
        return ListedAction::Failed;
    case Stop::ListChanged:
        tellListChanged(FromCp1252(who.shownName), who.number, nothingDone);
        return ListedAction::ListChanged;
    case Stop::Change: reportWriteFailure(fileShown, err); return ListedAction::Failed;
    }
    return ListedAction::Failed;
}

}  // namespace corvanta
