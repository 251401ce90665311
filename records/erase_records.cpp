#include "records/erase_records.h"

#include "lesson_window/engine_state.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "records/activity_record.h"
#include "records/activity_records.h"
#include "records/diag_file.h"
#include "records/progress_marks.h"
#include "records/records_io.h"

namespace corvanta {
namespace {
// The student number of an activity record or a diagnostic result.
int studentOf(std::string_view record) { return recfile::fieldInt(record.substr(4, 2)); }

// The progress marks follow what RECORDS.DAT now holds.
void reloadMarks()
{
    EngineState& e = engine();
    if (e.gRecordKeepingEnabled == 1)
        LoadLessonProgress(e.gClassNum, e.gStudentNum);
    SummarizeUnitProgress();
    notifyProgressChanged();
}

// Once records were erased: the records of those students kept back by a
// failed save go too, and the progress marks follow.
void afterErase(int studentNum, int mode)
{
    ForgetPendingRecords(studentNum, mode);
    reloadMarks();
}

QString shownName(std::string_view nameField) { return FromCp1252(nameField).trimmed(); }

// Mode 1 takes the activity records of one student number out of the held
// RECORDS.DAT (the kept records go to RECORDS.TMP first), mode 2 takes all;
// other modes change nothing.
bool KeepOthersRecords(recfile::HeldFile& records, int studentNum, int mode, recfile::FileError& err)
{
    if (mode == 2)
        return records.keep(kActivityRecordLength, [](std::string_view) { return false; }, {}, err);
    if (mode != 1)
        return true;
    return records.keep(kActivityRecordLength, [&](std::string_view r) { return studentOf(r) != studentNum; },
                        kRecordsWorkFileName, err);
}

// The files that hold a student's work, held in the order every writer takes
// them (RECORDS.DAT, then Diag.dat), each waited for with the retry: `first`
// runs with RECORDS.DAT held, `then` with both, and the roster is taken
// inside. A step whose work fails is tried again while its wait lasts; the
// last failure of each wait is kept.
struct WorkFiles {
    bool recordsDone = false, resultsDone = false;  // how far the work came
    recfile::FileError recordsErr, resultsErr;
};
using OnRecords = std::function<bool(recfile::HeldFile& records, recfile::FileError& err, bool& stop)>;
using OnBoth = std::function<bool(recfile::HeldFile& records, recfile::HeldFile& results, recfile::FileError& err)>;
WorkFiles holdWorkFiles(const OnRecords& first, const OnBoth& then)
{
    const std::string folder = dataFolder();
    WorkFiles held;
    withRetry([&](recfile::FileError& e) {
        return recfile::holdFile(folder, kRecordsFileName, [&](recfile::HeldFile& records, recfile::FileError& e1) {
            bool stop = false;
            if (!first(records, e1, stop))
                return false;
            held.recordsDone = !stop;
            if (stop)
                return true;
            withRetry([&](recfile::FileError& e2) {
                return recfile::holdFile(folder, kDiagFileName, [&](recfile::HeldFile& results, recfile::FileError& e3) {
                    return held.resultsDone = then(records, results, e3);
                }, e2);
            }, held.resultsErr);
            return true;
        }, e);
    }, held.recordsErr);
    return held;
}
}  // namespace

bool EraseRecordsFile(const std::string& folder, int studentNum, int mode, recfile::FileError& err)
{
    return recfile::holdFile(folder, kRecordsFileName, [&](recfile::HeldFile& records, recfile::FileError& e) {
        return KeepOthersRecords(records, studentNum, mode, e);
    }, err);
}

bool EraseStudentRecords(int studentNum, int mode)
{
    recfile::FileError err;
    const std::string folder = dataFolder();
    const bool ok =
        withRetry([&](recfile::FileError& e) { return EraseRecordsFile(folder, studentNum, mode, e); }, err);
    if (ok) {
        afterErase(studentNum, mode);
        return true;
    }
    reportWriteFailure(QStringLiteral("RECORDS.DAT"), err);
    reloadMarks();
    return false;
}

Deletion DeleteStudentAndRecords(int studentNum, int mode, std::string_view nameField)
{
    if (mode != 1 && mode != 2)
        return Deletion::NotDone;
    const std::string folder = dataFolder();
    // Each step runs while the files of the steps before it stay held, and a
    // failure leaves the files of the later steps as they were.
    bool listChanged = false, rosterRead = true, rosterChanged = false;
    recfile::FileError rosterReadErr, rosterErr;
    const WorkFiles held = holdWorkFiles(
        [&](recfile::HeldFile& records, recfile::FileError& err, bool& stop) {
            if (mode == 1) {
                // Only the student the teacher confirmed: another copy may
                // have deleted them and given the number to someone else.
                std::string roster;
                recfile::FileStamp stamp;
                rosterRead = withRetry(
                    [&](recfile::FileError& e) { return ReadRosterFile(folder, false, roster, stamp, e); },
                    rosterReadErr);
                listChanged = rosterRead && !RosterHasStudent(roster, studentNum, nameField);
                stop = !rosterRead || listChanged;
                if (stop)
                    return true;
            }
            return !records.existed() || KeepOthersRecords(records, studentNum, mode, err);
        },
        [&](recfile::HeldFile&, recfile::HeldFile& results, recfile::FileError& err) {
            if (results.existed() && !KeepOthersResults(results, mode == 2 ? -1 : studentNum, -1, err))
                return false;
            rosterChanged = withRetry(
                [&](recfile::FileError& e) { return FileDeleteStudent(folder, studentNum, mode, e); }, rosterErr);
            return true;
        });

    const QString name = shownName(nameField);
    if (!rosterRead) {
        reportFailure(QStringLiteral("read"), QString::fromLatin1(kRosterFileName),
                      QStringLiteral("nothing was deleted"), rosterReadErr);
        return Deletion::RosterUnread;
    }
    if (listChanged) {
        Dialogs::instance().message(
            QStringLiteral("The student list (STUDENTS.DAT) was changed meanwhile, by another copy of the program or "
                           "another program: %1 is no longer on it as it was shown. Nothing was deleted.\r\n\r\nChoose "
                           "OK to see the list as it is now.")
                .arg(name),
            MsgButtons::Ok, MsgIcon::Exclamation);
        return Deletion::NotDone;
    }
    if (!held.recordsDone) {
        reportWriteFailure(QStringLiteral("RECORDS.DAT"), held.recordsErr);
        return Deletion::NotDone;
    }
    afterErase(studentNum, mode);
    if (rosterChanged)
        return Deletion::Done;
    // The records are gone; the name stays, and the words say both.
    const bool onResults = !held.resultsDone;
    const recfile::FileError& err = onResults ? held.resultsErr : rosterErr;
    const QString erased = mode == 1 ? QStringLiteral("The records of %1 were erased, but ").arg(name)
                                     : QStringLiteral("All the records were erased, but ");
    const QString what =
        onResults
            ? QStringLiteral("the diagnostic results file (Diag.dat) could not be changed: %1. The %2 on the student "
                             "list (STUDENTS.DAT). ")
                  .arg(whyNotWritten(err), mode == 1 ? QStringLiteral("name stays") : QStringLiteral("names stay"))
            : QStringLiteral("the %1 could not be taken off the student list (STUDENTS.DAT): %2. ")
                  .arg(mode == 1 ? QStringLiteral("name") : QStringLiteral("names"), whyNotWritten(err));
    const QString again =
        mode == 1 ? QStringLiteral("Try Delete again.") : QStringLiteral("Try clearing the list again.");
    Dialogs::instance().message(erased + what + again + QStringLiteral("\r\n\r\nError message: ") +
                                    fileErrorText(err),
                                MsgButtons::Ok, MsgIcon::Exclamation);
    return Deletion::NameStays;
}

AddResult AddStudentAtCleanNumber(std::string_view name, int& number)
{
    const std::string folder = dataFolder();
    AddResult result = AddResult::Failed;
    int cleared = 0;   // the number whose old work was erased
    QString clearing;  // the file an erase of old work failed on
    recfile::FileError rosterErr;
    number = 0;
    const auto mark = [](NumbersHoldingWork& holding, std::string_view r) {
        const int n = studentOf(r);
        if (n >= 1 && n <= kMaxStudents)
            holding.set(static_cast<std::size_t>(n));
    };
    NumbersHoldingWork inRecords;
    const WorkFiles held = holdWorkFiles(
        [&](recfile::HeldFile& records, recfile::FileError& err, bool&) {
            inRecords.reset();
            return records.visit(kActivityRecordLength, [&](std::string_view r) { mark(inRecords, r); }, err);
        },
        [&](recfile::HeldFile& records, recfile::HeldFile& results, recfile::FileError& err) {
            NumbersHoldingWork holding = inRecords;
            if (!results.visit(kDiagRecordLength, [&](std::string_view r) { mark(holding, r); }, err))
                return false;
            // A number that holds work is given out only with its old
            // records and result erased, as a deletion erases them.
            const auto clearFirst = [&](int n, recfile::FileError& e) {
                clearing = QStringLiteral("RECORDS.DAT");
                if (records.existed() && !KeepOthersRecords(records, n, 1, e))
                    return false;
                cleared = n;
                clearing = QString::fromLatin1(kDiagFileName);
                if (results.existed() && !KeepOthersResults(results, n, -1, e))
                    return false;
                clearing.clear();
                return true;
            };
            withRetry([&](recfile::FileError& e) {
                result = FileAddStudent(folder, name, number, e, holding, clearFirst);
                return result != AddResult::Failed;
            }, rosterErr);
            return true;
        });

    const QString notAdded = QStringLiteral("no student was added");
    if (!held.recordsDone)
        reportFailure(QStringLiteral("read"), QStringLiteral("RECORDS.DAT"), notAdded, held.recordsErr);
    else if (!held.resultsDone)
        reportFailure(QStringLiteral("read"), QString::fromLatin1(kDiagFileName), notAdded, held.resultsErr);
    else if (result == AddResult::Failed)
        reportFailure(QStringLiteral("write"), clearing.isEmpty() ? QString::fromLatin1(kRosterFileName) : clearing,
                      cleared != 0 ? notAdded : QStringLiteral("nothing was changed"), rosterErr);
    if (cleared != 0)
        afterErase(cleared, 1);
    return result;
}

}  // namespace corvanta
