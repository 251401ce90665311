#include "records/activity_records.h"

#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "records/activity_record.h"
#include "records/progress_marks.h"
#include "records/records_io.h"
#include "records/records_links.h"
#include "records/roster_check.h"
#include "records/roster_file.h"
#include "records/settings.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvanta {
namespace {
std::vector<std::string>& sessions()
{
    static std::vector<std::string> list;
    return list;
}

// A record kept back by a failed save, with the name field of the student it
// was saved for: the roster must still carry that name at its number when
// it is written.
struct PendingRecord {
    std::uint64_t id;  // which kept record this is, whatever the list does meanwhile
    std::string record;
    std::string nameField;
    recfile::Landing landing;  // where a failed try left its bytes, so they are not written twice
};
std::uint64_t lastPendingId = 0;

std::vector<PendingRecord>& pending()
{
    static std::vector<PendingRecord> list;
    return list;
}

std::function<QDate()>& dateSource()
{
    static std::function<QDate()> source;
    return source;
}

QDate today() { return dateSource() ? dateSource()() : QDate::currentDate(); }

// The menu may clear the list through gSessionRecordCount alone; the engine's
// table mirrors the first 100 entries for readers of the old layout.
void syncSessionsFromEngine()
{
    EngineState& e = engine();
    if (e.gSessionRecordCount < static_cast<int>(sessions().size()))
        sessions().resize(static_cast<std::size_t>(std::max(e.gSessionRecordCount, 0)));
}

void addSessionEntry(const std::string& entry)
{
    syncSessionsFromEngine();
    sessions().push_back(entry);
    EngineState& e = engine();
    e.gSessionRecordCount = static_cast<int>(sessions().size());
    if (e.gSessionRecordCount <= 100)
        e.gSessionRecords[e.gSessionRecordCount] = entry;
}

int activityMinutes()
{
    const EngineState& e = engine();
    // The monotonic start is immune to midnight and clock changes; the time
    // of day is the fallback when the dispatcher did not note it.
    const double elapsed = e.gActivityStartMono >= 0
                               ? monotonicSeconds() - e.gActivityStartMono
                               : ElapsedSinceTimeOfDay(secondsSinceMidnight(), static_cast<double>(e.gActivityStartTime));
    return ActivityMinutes(elapsed);
}

std::string timeTag()
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%05ld", static_cast<long>(std::floor(secondsSinceMidnight())) % 86400);
    return buf;
}

}  // namespace

bool SaveGateOpen()
{
    const EngineState& e = engine();
    if (e.gRecordKeepingEnabled != 1 || e.gStudentName.empty())
        return false;
    return !networkMode() || !e.gClassName.empty();
}

QDate RecordDate() { return today(); }

namespace {

// Builds the record and its session entry, or ends the program when a
// number does not fit its field.
std::string buildRecord(int unitField, int lessonField, int attempted, int correct)
{
    const EngineState& e = engine();
    ActivityFields f;
    f.classNum = e.gClassNum;
    f.studentNum = e.gStudentNum;
    const QDate d = today();
    f.month = d.month();
    f.day = d.day();
    f.year = d.year();
    f.unit = unitField;
    f.lesson = lessonField;
    f.attempted = attempted;
    f.correct = correct;
    f.minutes = activityMinutes();
    const auto record = FormatActivityRecord(f);
    if (!record)
        fatalEnd(QStringLiteral("Incorrect Record Length."));
    return *record;
}

void saveRecord(const std::string& record, char kind)
{
    addSessionEntry(record + kind + timeTag());
    if (SaveGateOpen())
        AppendRecord(record);
}

void finishSave()
{
    SummarizeUnitProgress();
    engine().gProblemsAttempted = 0;
    engine().gProblemsCorrect = 0;
}
}  // namespace

void SavePracticeRecord()
{
    EngineState& e = engine();
    if (e.gProblemsAttempted <= 0)
        return;
    int attempted = e.gProblemsAttempted, correct = e.gProblemsCorrect;
    CapCounts(attempted, correct);
    saveRecord(buildRecord(e.gUnitNum, e.gLessonNum, attempted, correct), 'P');
    progressGrid().notePractice(e.gUnitNum, e.gLessonNum);
    finishSave();
}

void SaveTestRecord()
{
    EngineState& e = engine();
    const bool unitTest = e.gUnitTest.Active == 1, lessonTest = e.gLessonTest.Active == 1;
    if (unitTest == lessonTest)
        fatalEnd(QStringLiteral("Not clear if you are doing a test or not"));
    if (e.gProblemsAttempted <= 0)
        return;
    int attempted = e.gProblemsAttempted, correct = e.gProblemsCorrect;
    CapCounts(attempted, correct);
    const int unitField = e.gUnitNum + (unitTest ? 50 : 0);
    const int lessonField = e.gLessonNum + (lessonTest ? 50 : 0);
    saveRecord(buildRecord(unitField, lessonField, attempted, correct), 'T');
    progressGrid().noteTest(e.gUnitNum, e.gLessonNum, TestPasses(correct, attempted, e.gTestPassingPercent));
    finishSave();
}

namespace {
bool& ending()
{
    static bool flag = false;
    return flag;
}

// Writes the kept records, oldest first. When they still cannot be written
// the user may try again; while the program runs Cancel keeps them for the
// next save, when it ends Cancel gives them up and says so. A record whose
// student the roster did not show (roster_check.h) stays kept, with the
// records after it, untold; at the end it is given up and counted.
void writePendingRecords()
{
    // The pauses between attempts serve events, and an event may end the
    // program, which writes kept records too: the outer call finishes the work.
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    const std::string folder = dataFolder();
    const auto find = [](std::uint64_t id) {
        return std::find_if(pending().begin(), pending().end(), [id](const PendingRecord& p) { return p.id == id; });
    };
    for (;;) {
        recfile::FileError err, unconfirmed;
        bool landed = false, keptBack = false;
        // One wait for all the records of this save.
        const double saveEnd = DataWaitEnd();
        while (!pending().empty()) {
            // A copy: the check and the waits serve events, and anything may
            // change the list meanwhile (records erased, a kept record added).
            PendingRecord kept = pending().front();
            const std::string_view record(kept.record);
            const RecordOwner owner{recfile::fieldInt(record.substr(2, 2)), recfile::fieldInt(record.substr(4, 2)),
                                    kept.nameField};
            const auto append = [&](recfile::FileError& e, const std::function<bool()>& mayWrite) {
                return recfile::appendRecord(folder, kRecordsFileName, record, e, mayWrite, &kept.landing);
            };
            const auto stillKept = [&] { return find(kept.id) != pending().end(); };
            const CheckedWrite outcome = WriteForStudent(owner, append, err, stillKept, saveEnd);
            const auto it = find(kept.id);
            if ((outcome == CheckedWrite::Failed || outcome == CheckedWrite::KeptBack) && it != pending().end()) {
                it->landing = kept.landing;
                landed = kept.landing.written;
                unconfirmed = kept.landing.failure;
                keptBack = outcome == CheckedWrite::KeptBack;
                break;
            }
            if (it != pending().end())
                pending().erase(it);
        }
        if (pending().empty())
            break;
        if (keptBack) {
            if (ending()) {
                const auto count = static_cast<int>(pending().size());
                pending().clear();
                Dialogs::instance().message(
                    count == 1 ? QStringLiteral("Your work was not saved: 1 record was not written to RECORDS.DAT, "
                                                "because the student list (STUDENTS.DAT) did not show your name at "
                                                "your number as the program ended.")
                               : QStringLiteral("Your work was not saved: %1 records were not written to "
                                                "RECORDS.DAT, because the student list (STUDENTS.DAT) did not show "
                                                "your name at your number as the program ended.")
                                     .arg(count),
                    MsgButtons::Ok, MsgIcon::Exclamation);
            }
            break;
        }
        // A record whose bytes went in before the failure is in the file;
        // only its safe keeping is in doubt, and the words say so, with the
        // failure that left it in doubt (a later try may only have met a lock).
        const QString text =
            landed ? QStringLiteral("The record is in RECORDS.DAT, but the system could not confirm that it is "
                                    "stored safely.") +
                         inUseAdvice(err) + QStringLiteral("\r\n\r\nError message: ") + fileErrorText(unconfirmed) +
                         QStringLiteral("\r\n\r\n") +
                         (ending() ? QStringLiteral("Choose Retry to try again, or Cancel to end the program.")
                                   : QStringLiteral("Choose Retry to try again, or Cancel to go on: it is checked "
                                                    "again with the next save."))
                   : saveFailedText(err) + QStringLiteral("\r\n\r\n") +
                         (ending() ? QStringLiteral("Choose Retry to try again, or Cancel to end the program without "
                                                    "saving it.")
                                   : QStringLiteral("Choose Retry to try again, or Cancel to go on: the record is kept "
                                                    "and saved with the next one."));
        if (Dialogs::instance().message(text, MsgButtons::RetryCancel, MsgIcon::Exclamation) == MsgResult::Retry)
            continue;
        if (ending()) {
            const auto lost = static_cast<int>(std::count_if(pending().begin(), pending().end(),
                                                             [](const PendingRecord& p) { return !p.landing.written; }));
            const auto unsure = static_cast<int>(pending().size()) - lost;
            pending().clear();
            QStringList told;
            if (lost > 0)
                told << (lost == 1 ? QStringLiteral("Your work was not saved: 1 record could not be written to "
                                                    "RECORDS.DAT.")
                                   : QStringLiteral("Your work was not saved: %1 records could not be written to "
                                                    "RECORDS.DAT.")
                                         .arg(lost));
            if (unsure > 0)
                told << (unsure == 1 ? QStringLiteral("1 record is in RECORDS.DAT, but the system could not "
                                                      "confirm that it is stored safely.")
                                     : QStringLiteral("%1 records are in RECORDS.DAT, but the system could not "
                                                      "confirm that they are stored safely.")
                                           .arg(unsure));
            Dialogs::instance().message(told.join(QStringLiteral("\r\n\r\n")), MsgButtons::Ok, MsgIcon::Exclamation);
        }
        break;
    }
    busy = false;
}
}  // namespace

void AppendRecord(const std::string& record)
{
    pending().push_back({++lastPendingId, record, engine().gStudentName, {}});
    writePendingRecords();
}

void RecordsEnding() { ending() = true; }

void SaveKeptRecordsBeforeEnd()
{
    RecordsEnding();
    writePendingRecords();
}

std::vector<std::string> pendingRecords()
{
    std::vector<std::string> records;
    for (const PendingRecord& kept : pending())
        records.push_back(kept.record);
    return records;
}

void ForgetPendingRecords(int studentNum, int mode)
{
    if (mode != 1 && mode != 2)
        return;
    std::erase_if(pending(), [&](const PendingRecord& kept) {
        return mode == 2 || recfile::fieldInt(std::string_view(kept.record).substr(4, 2)) == studentNum;
    });
}

void StudentRenamed(int studentNum, const std::string& nameField)
{
    EngineState& e = engine();
    const bool signedIn = !e.gStudentName.empty() && e.gStudentNum == studentNum;
    if (signedIn)
        e.gStudentName = nameField;
    for (PendingRecord& kept : pending())
        if (recfile::fieldInt(std::string_view(kept.record).substr(4, 2)) == studentNum)
            kept.nameField = nameField;
    if (const auto& renamed = recordsLinks().studentRenamed; signedIn && renamed)
        renamed();
}

void SignOutStudent()
{
    EngineState& e = engine();
    e.gStudentName.clear();
    e.gClassName.clear();
    e.gStudentNum = 0;
    e.gClassNum = 0;
    e.gRecordKeepingEnabled = 0;
}

void EndStudentSession()
{
    SignOutStudent();
    progressGrid().clear();
    notifyProgressChanged();
    if (const auto& signedOut = recordsLinks().studentSignedOut)
        signedOut();
}

const std::vector<std::string>& sessionEntries()
{
    syncSessionsFromEngine();
    return sessions();
}

void ClearSessionRecords()
{
    sessions().clear();
    engine().gSessionRecords.clear();
    engine().gSessionRecordCount = 0;
}

void setRecordDateSource(std::function<QDate()> source) { dateSource() = std::move(source); }

void resetRecordsState()
{
    sessions().clear();
    pending().clear();
    resetRosterCheck();
    ending() = false;
    progressGrid().clear();
    dateSource() = {};
}

}  // namespace corvanta
