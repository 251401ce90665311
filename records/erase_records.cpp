#include "records/erase_records.h"

#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "records/activity_record.h"
#include "records/activity_records.h"
#include "records/diag_file.h"
#include "records/progress_marks.h"
#include "records/records_io.h"

#include <algorithm>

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
}  // namespace

bool EraseRecordsFile(const std::string& folder, int studentNum, int mode, recfile::FileError& err)
{
    return recfile::holdFile(folder, kRecordsFileName, [&](recfile::HeldFile& records, recfile::FileError& e) {
        return KeepOthersRecords(records, studentNum, mode, e);
    }, err);
}

ListedAction EraseStudentRecords(int studentNum, int mode, std::string_view shownName)
{
    if (mode == 1) {
        const ListedAction done = ChangeForListedStudent(
            kRecordsFileName, QStringLiteral("RECORDS.DAT"), {studentNum, 99, std::string(shownName)},
            [&](recfile::HeldFile& records, recfile::FileError& err) {
                return !records.existed() || KeepOthersRecords(records, studentNum, 1, err);
            },
            nothingErased());
        // An erase that changed nothing leaves the marks as they are: reading
        // the file again would only meet what stopped the erase.
        if (done == ListedAction::Done)
            afterErase(studentNum, mode);
        return done;
    }
    recfile::FileError err;
    const std::string folder = dataFolder();
    if (withRetry([&](recfile::FileError& e) { return EraseRecordsFile(folder, studentNum, mode, e); }, err)) {
        afterErase(studentNum, mode);
        return ListedAction::Done;
    }
    reportFailure(QStringLiteral("write"), QStringLiteral("RECORDS.DAT"), nothingErased(), err);
    return ListedAction::Failed;
}

Deletion DeleteStudentAndRecords(int studentNum, int mode, std::string_view nameField)
{
    if (mode != 1 && mode != 2)
        return Deletion::NotDone;
    // Every file is held before anything changes, and each step runs while
    // all three stay held: a failure leaves the files of the later steps as
    // they were.
    enum class Stop { None, RosterUnread, ListChanged, Records, Results, Roster } stop = Stop::None;
    int resultsErased = 0;
    bool numberTaken = false;  // when the list changed: somebody has the number now
    recfile::FileError err;
    const std::vector<std::string> files{kRecordsFileName, kDiagFileName, kRosterFileName};
    const std::size_t held = HoldDataFiles(files, DataWaitEnd(), [&](std::vector<recfile::HeldFile*>& f) {
        recfile::HeldFile &records = *f[0], &results = *f[1], &roster = *f[2];
        if (mode == 1) {
            // Only the student the teacher confirmed, on the roster no other
            // copy can change before the line goes.
            std::string contents;
            if (!roster.readAll(contents, err)) {
                stop = Stop::RosterUnread;
                return;
            }
            if (!ListedStudentStands(contents, false, 99, studentNum, nameField)) {
                numberTaken = NumberOnRoster(contents, false, 99, studentNum);
                stop = Stop::ListChanged;
                return;
            }
        }
        if (records.existed() && !KeepOthersRecords(records, studentNum, mode, err))
            stop = Stop::Records;
        else if (results.existed() &&
                 !KeepOthersResults(results, mode == 2 ? -1 : studentNum, -1, err, &resultsErased))
            stop = Stop::Results;
        else if (!KeepOtherStudents(roster, studentNum, mode, err))
            stop = Stop::Roster;
    }, err);

    const QString name = shownName(nameField);
    if (held < files.size()) {
        reportWriteFailure(QString::fromStdString(files[held]), err);
        // A roster another copy holds would only be reported again by a read.
        return files[held] == kRosterFileName ? Deletion::RosterUnread : Deletion::NotDone;
    }
    switch (stop) {
    case Stop::RosterUnread:
        reportFailure(QStringLiteral("read"), QString::fromLatin1(kRosterFileName),
                      QStringLiteral("nothing was deleted"), err);
        return Deletion::RosterUnread;
    case Stop::ListChanged:
        tellListChanged(name, studentNum, -1, numberTaken, QStringLiteral("nothing was deleted"));
        return Deletion::NotDone;
    case Stop::Records: reportWriteFailure(QStringLiteral("RECORDS.DAT"), err); return Deletion::NotDone;
    case Stop::None: afterErase(studentNum, mode); return Deletion::Done;
    case Stop::Results:
    case Stop::Roster: break;
    }
    afterErase(studentNum, mode);
    // The records (and results) are gone; the name stays, and the words say both.
    const bool withResults = stop == Stop::Roster && resultsErased > 0;
    const QString erased =
        mode == 1 ? QStringLiteral("The records %1of %2 were erased, but ")
                        .arg(withResults ? QStringLiteral("and the diagnostic test results ") : QString(), name)
                  : QStringLiteral("All the records %1were erased, but ")
                        .arg(withResults ? QStringLiteral("and diagnostic test results ") : QString());
    const QString what =
        stop == Stop::Results
            ? QStringLiteral("the diagnostic results file (Diag.dat) could not be changed: %1. The %2 on the student "
                             "list (STUDENTS.DAT). ")
                  .arg(whyNotWritten(err), mode == 1 ? QStringLiteral("name stays") : QStringLiteral("names stay"))
            : QStringLiteral("the %1 could not be taken off the student list (STUDENTS.DAT): %2. ")
                  .arg(mode == 1 ? QStringLiteral("name") : QStringLiteral("names"), whyNotWritten(err));
    // Every file was held, so no other copy's lock stopped the rewrite.
    const QString again = mode == 1 ? QStringLiteral("Try Delete again.") : QStringLiteral("Try clearing the list again.");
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
    QString unread;    // the file whose records could not be read
    number = 0;
    const auto mark = [](NumbersHoldingWork& holding, std::string_view r) {
        const int n = studentOf(r);
        if (n >= 1 && n <= kMaxStudents)
            holding.set(static_cast<std::size_t>(n));
    };
    recfile::FileError err;
    const double end = DataWaitEnd();
    const std::vector<std::string> files{kRecordsFileName, kDiagFileName};
    const std::size_t held = HoldDataFiles(files, end, [&](std::vector<recfile::HeldFile*>& f) {
        recfile::HeldFile &records = *f[0], &results = *f[1];
        NumbersHoldingWork holding;
        if (!records.visit(kActivityRecordLength, [&](std::string_view r) { mark(holding, r); }, err)) {
            unread = QStringLiteral("RECORDS.DAT");
            return;
        }
        if (!results.visit(kDiagRecordLength, [&](std::string_view r) { mark(holding, r); }, err)) {
            unread = QString::fromLatin1(kDiagFileName);
            return;
        }
        // A number that holds work is given out only with its old records
        // and result erased, as a deletion erases them.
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
        }, err, {}, std::max(end - monotonicSeconds(), 0.0));
    }, err);

    const QString notAdded = QStringLiteral("no student was added");
    // A file that could not be held could not be opened for the work (in
    // use, say); one that could not be read is named as such.
    if (held < files.size())
        reportFailure(QStringLiteral("open"), QString::fromStdString(files[held]), notAdded, err);
    else if (!unread.isEmpty())
        reportFailure(QStringLiteral("read"), unread, notAdded, err);
    else if (result == AddResult::Failed)
        reportFailure(QStringLiteral("write"), clearing.isEmpty() ? QString::fromLatin1(kRosterFileName) : clearing,
                      cleared != 0 ? notAdded : QStringLiteral("nothing was changed"), err);
    if (cleared != 0)
        afterErase(cleared, 1);
    return result;
}

}  // namespace corvanta
