#include "records/records_io.h"

#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/event_wait.h"
#include "platform/fatal.h"

#include <optional>

namespace corvanta {

recfile::RetryPolicy& recordsRetryPolicy()
{
    // The windows' events are served in the pauses between attempts.
    static recfile::RetryPolicy policy{45.0, [](double seconds) { sleepServingEvents(seconds); }};
    return policy;
}

double DataWaitEnd() { return monotonicSeconds() + recordsRetryPolicy().limitSeconds; }

std::string dataFolder() { return engine().gDataPath; }

bool withRetry(const std::function<bool(recfile::FileError&)>& op, recfile::FileError& err,
               const std::function<void()>& waiting, double limitSeconds)
{
    recfile::RetryPolicy policy = recordsRetryPolicy();
    if (limitSeconds >= 0)
        policy.limitSeconds = limitSeconds;
    std::optional<FileWait> wait;
    const std::function<void(double)> pause = policy.pause;
    policy.pause = [&](double seconds) {
        if (!wait) {
            wait.emplace();
            if (waiting)
                waiting();
        }
        if (pause)
            pause(seconds);
    };
    return recfile::retry(policy, op, err);
}

QString saveFailedText(const recfile::FileError& err)
{
    return QStringLiteral("We have tried to save your data, \r\n") +
           (err.lasting ? QStringLiteral("but it is not possible.")
                        : QStringLiteral("but after 45 seconds it is still not possible.")) +
           QStringLiteral("\r\n\r\nError message: ") + fileErrorText(err);
}

QString fileErrorText(const recfile::FileError& err)
{
    return QString::number(err.code) + QStringLiteral(" - ") + QString::fromLocal8Bit(err.text.c_str());
}

bool visitDataRecords(const std::string& name, std::size_t length, const std::function<void()>& restart,
                      const recfile::RecordVisitor& visit, recfile::FileError& err,
                      const std::function<void()>& waiting)
{
    const std::string folder = dataFolder();
    return withRetry([&](recfile::FileError& e) {
        restart();
        return recfile::forEachRecord(folder, name, length, visit, e);
    }, err, waiting);
}

namespace {
// What a wait that ended on another holder's lock adds to a failure's words:
// who holds the file up, and that it will pass.
QString inUseAdvice(const recfile::FileError& err)
{
    return err.locked ? QStringLiteral(" The file was still in use by another copy of the program or another program "
                                       "after 45 seconds of waiting; try again in a moment.")
                      : QString();
}
}  // namespace

void reportFailure(const QString& action, const QString& shownName, const QString& outcome,
                   const recfile::FileError& err)
{
    Dialogs::instance().message(QStringLiteral("Failed in attempt to ") + action + QStringLiteral(" file ") +
                                    shownName + QStringLiteral("; ") + outcome + QStringLiteral(".") +
                                    inUseAdvice(err) + QStringLiteral("\r\n\r\nError message: ") +
                                    fileErrorText(err),
                                MsgButtons::Ok, MsgIcon::Exclamation);
}

void reportWriteFailure(const QString& shownName, const recfile::FileError& err)
{
    reportFailure(QStringLiteral("write"), shownName, QStringLiteral("nothing was changed"), err);
}

QString whyNotWritten(const recfile::FileError& err)
{
    if (err.locked)
        return QStringLiteral("it was still in use by another copy of the program or another program after 45 "
                              "seconds of waiting");
    if (err.lasting)
        return QStringLiteral("it cannot be written");
    return recfile::outOfReach(err.code) ? QStringLiteral("the folder it is in could not be reached")
                                         : QStringLiteral("writing it failed");
}

void tellListChanged(const QString& shownName, int number, const QString& nothingDone)
{
    const QString who = shownName.trimmed().isEmpty()
                            ? QStringLiteral("number %1 now belongs to a student").arg(number)
                            : QStringLiteral("%1 is no longer on it as it was shown").arg(shownName.trimmed());
    Dialogs::instance().message(QStringLiteral("The student list (STUDENTS.DAT) was changed meanwhile, by another copy "
                                               "of the program or another program: ") +
                                    who + QStringLiteral(". ") + nothingDone.left(1).toUpper() + nothingDone.mid(1) +
                                    QStringLiteral(".") +
                                    QStringLiteral("\r\n\r\nChoose OK to see the list as it is now."),
                                MsgButtons::Ok, MsgIcon::Exclamation);
}

void reportReadFailure(const QString& shownName, const recfile::FileError& err)
{
    Dialogs::instance().message(QStringLiteral("Failed in attempt to read file ") + shownName +
                                    QStringLiteral("\r\n\r\nError message: ") + fileErrorText(err),
                                MsgButtons::Ok, MsgIcon::Exclamation);
}

bool readDataFileOrReport(const std::string& name, const QString& shownName, std::string& contents)
{
    recfile::FileError err;
    const std::string folder = dataFolder();
    if (withRetry([&](recfile::FileError& e) { return recfile::readFile(folder, name, contents, e); }, err))
        return true;
    contents.clear();
    reportReadFailure(shownName, err);
    return false;
}

bool confirmErase(const QString& question)
{
    return Dialogs::instance().message(question, MsgButtons::YesNo, MsgIcon::Exclamation, DialogTitle::none()) ==
           MsgResult::Yes;
}

}  // namespace corvanta
