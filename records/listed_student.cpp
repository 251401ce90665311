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

namespace {
// The look at the roster that an action on a listed student takes (while
// its data file is held, where it has one), and the words of its outcome.
class RosterLook {
public:
    explicit RosterLook(const ListedStudent& who)
        : who_(who), network_(networkMode()), end_(DataWaitEnd()), folder_(dataFolder())
    {
    }
    double end() const { return end_; }
    const std::string& roster() const { return roster_; }
    recfile::FileError& err() { return err_; }

    // Reads the roster; true when it still shows the student.
    bool stands()
    {
        recfile::FileStamp stamp;
        stop_ = Stop::None;
        if (!withRetry([&](recfile::FileError& e) { return ReadRosterFile(folder_, network_, roster_, stamp, e); },
                       err_, {}, std::max(end_ - monotonicSeconds(), 0.0)))
            stop_ = Stop::RosterUnread;
        else if (!ListedStudentStands(roster_, network_, who_.classNum, who_.number, who_.shownName))
            stop_ = Stop::ListChanged;
        return stop_ == Stop::None;
    }
    void workFailed() { stop_ = Stop::Work; }

    // Tells what stopped the action, if anything: the data file that could
    // not be `verb`-ed (held: false when it could not be had at all), the
    // roster that could not be read, or a list that changed.
    ListedAction outcome(bool held, const QString& verb, const QString& fileShown, const QString& nothingDone)
    {
        if (!held || stop_ == Stop::Work) {
            reportFailure(verb, fileShown, nothingDone, err_);
            return ListedAction::Failed;
        }
        switch (stop_) {
        case Stop::None: return ListedAction::Done;
        case Stop::RosterUnread:
            reportFailure(QStringLiteral("read"), QString::fromLatin1(kRosterFileName), nothingDone, err_);
            return ListedAction::Failed;
        case Stop::ListChanged:
            tellListChanged(FromCp1252(who_.shownName), who_.number, network_ ? who_.classNum : -1,
                            NumberOnRoster(roster_, network_, who_.classNum, who_.number), nothingDone);
            return ListedAction::ListChanged;
        case Stop::Work: break;
        }
        return ListedAction::Failed;
    }

private:
    enum class Stop { None, RosterUnread, ListChanged, Work };
    const ListedStudent& who_;
    const bool network_;
    const double end_;
    const std::string folder_;
    Stop stop_ = Stop::None;
    std::string roster_;
    recfile::FileError err_;
};
}  // namespace

ListedAction ChangeForListedStudent(const std::string& fileName, const QString& fileShown, const ListedStudent& who,
                                    const std::function<bool(recfile::HeldFile& file, recfile::FileError& err)>& change,
                                    const QString& nothingDone)
{
    RosterLook look(who);
    const std::size_t held = HoldDataFiles({fileName}, look.end(), [&](std::vector<recfile::HeldFile*>& files) {
        if (look.stands() && !change(*files[0], look.err()))
            look.workFailed();
    }, look.err());
    return look.outcome(held > 0, QStringLiteral("write"), fileShown, nothingDone);
}

ListedAction ReadForListedStudent(const std::string& fileName, const QString& fileShown, const ListedStudent& who,
                                  std::size_t length, const std::function<void()>& restart,
                                  const recfile::RecordVisitor& visit, std::string& roster,
                                  const QString& nothingDone)
{
    RosterLook look(who);
    const std::string folder = dataFolder();
    const bool read = withRetry([&](recfile::FileError& e) {
        restart();
        return recfile::forEachRecord(folder, fileName, length, visit, e, recfile::kStreamReadLimit,
                                      [&] { return look.stands(); });
    }, look.err(), {}, std::max(look.end() - monotonicSeconds(), 0.0));
    roster = look.roster();
    return look.outcome(read, QStringLiteral("read"), fileShown, nothingDone);
}

ListedAction CheckListedStudent(const ListedStudent& who, std::string& roster, const QString& nothingDone)
{
    RosterLook look(who);
    look.stands();
    roster = look.roster();
    return look.outcome(true, {}, {}, nothingDone);
}

}  // namespace corvanta
