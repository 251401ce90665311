/*
 * Runs operations on the data files under one shared retry policy and puts their failures into
 * words for the user. withRetry works on its own copy of that policy, and visitDataRecords reads
 * records through it. The failure texts are put together from the FileError that the failed
 * operation filled in: its number, its description, and whether it was lasting or came from a
 * lock.
 */
#include "records/records_io.h"

#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/event_wait.h"
#include "platform/fatal.h"

#include <optional>

namespace corvanta {

// Handed out by reference, so a changed limit holds for later calls of withRetry and DataWaitEnd.
// The messages below name 45 seconds as fixed text and do not follow such a change.
recfile::RetryPolicy& recordsRetryPolicy()
{
    // The windows' events are served in the pauses between attempts.
    static recfile::RetryPolicy policy{45.0, [](double seconds) { sleepServingEvents(seconds); }};
    return policy;
}

// A point in time, not a duration: work starting at second 100 with the 45-second limit gets 145,
// and several waits can share that one end.
double DataWaitEnd() { return monotonicSeconds() + recordsRetryPolicy().limitSeconds; }

std::string dataFolder() { return engine().gDataPath; }

bool withRetry(const std::function<bool(recfile::FileError&)>& op, recfile::FileError& err,
               const std::function<void()>& waiting, double limitSeconds)
{
    // A copy, so that the limit and the pause replaced below hold for this call alone.
    recfile::RetryPolicy policy = recordsRetryPolicy();
    if (limitSeconds >= 0)
        policy.limitSeconds = limitSeconds;
    // Stays empty while no pause is needed, so an operation that succeeds at once never holds the
    // windows; once filled, the hold ends when this function returns.
    std::optional<FileWait> wait;
    // Taken out before policy.pause is replaced; calling policy.pause from inside the new function
    // would call itself without end.
    const std::function<void(double)> pause = policy.pause;
    policy.pause = [&](double seconds) {
        // True at the first pause only. The hold is set up before `waiting` runs, so a window
        // shown there appears with the hold already in force.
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
           inUseAdvice(err) + QStringLiteral("\r\n\r\nError message: ") + fileErrorText(err);
}

QString fileErrorText(const recfile::FileError& err)
{
    return QString::number(err.code) + QStringLiteral(" - ") + QString::fromLocal8Bit(err.text.c_str());
}

bool visitDataRecords(const std::string& name, std::size_t length, const std::function<void()>& restart,
                      const recfile::RecordVisitor& visit, recfile::FileError& err,
                      const std::function<void()>& waiting)
{
    // Read once before the attempts, so a retry reads the same folder even if the engine state
    // changes during a pause.
    const std::string folder = dataFolder();
    return withRetry([&](recfile::FileError& e) {
        // Called without a test for an empty function, unlike `waiting`, so a caller has to pass
        // something callable. It must undo whatever `visit` has gathered so far.
        restart();
        return recfile::forEachRecord(folder, name, length, visit, e);
    }, err, waiting);
}

QString inUseAdvice(const recfile::FileError& err)
{
    // Begins with a blank because the callers append it straight after a full stop.
    return err.locked ? QStringLiteral(" The file was still in use by another copy of the program or another program "
                                       "after 45 seconds of waiting; try again in a moment.")
                      : QString();
}

// `action` and `outcome` are fragments without end punctuation; the semicolon and the full stop
// are added here.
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
    // Tested first, so a lasting failure is worded as unwritable even when its code also counts as
    // out of reach.
    if (err.lasting)
        return QStringLiteral("it cannot be written");
    return recfile::outOfReach(err.code) ? QStringLiteral("the folder it is in could not be reached")
                                         : QStringLiteral("writing it failed");
}

void tellListChanged(const QString& shownName, int number, int classNum, bool numberTaken, const QString& nothingDone)
{
    const QString name = shownName.trimmed();
    const QString inClass = classNum >= 0 ? QStringLiteral(" of class %1").arg(classNum) : QString();
    // A name of blanks alone counts as no name. For number 12 of class 3 the text is then "number
    // 12 of class 3 now belongs to a student" or "nobody in class 3 has number 12 now"; arg fills
    // the lowest marker first, so the number goes in before the class.
    const QString who = !name.isEmpty() ? name + inClass + QStringLiteral(" is no longer on it as it was shown")
                        : numberTaken   ? QStringLiteral("number %1%2 now belongs to a student").arg(number).arg(inClass)
                                        : QStringLiteral("nobody%2 has number %1 now")
                                              .arg(number)
                                              .arg(classNum >= 0 ? QStringLiteral(" in class %1").arg(classNum)
                                                                 : QString());
    // `nothingDone` comes as a fragment and is made a sentence here: "nothing was deleted" becomes
    // "Nothing was deleted."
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

bool confirmErase(const QString& question)
{
    return Dialogs::instance().message(question, MsgButtons::YesNo, MsgIcon::Exclamation, DialogTitle::none()) ==
           MsgResult::Yes;
}

}  // namespace corvanta
