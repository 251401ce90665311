// Data files that are not what they should be: a FIFO, a folder, a link
// loop, a dangling link or a huge sparse file under the name of each data
// file. Every routine that opens one gives a clear message or reads nothing,
// at once: no hang, no crash, no record lost, the odd file left as it was.
#include "records_fixture.h"

#include "platform/fatal.h"
#include "records/activity_record.h"
#include "records/diag_file.h"
#include "records/diag_windows.h"
#include "records/display_window.h"
#include "records/erase_records.h"
#include "records/login_windows.h"
#include "records/progress_marks.h"
#include "records/records_display.h"
#include "records/roster_file.h"

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvanta;

namespace {

enum class Odd { Fifo, Folder, LinkLoop, DanglingLink, HugeSparse };

const char* oddName(Odd odd)
{
    switch (odd) {
    case Odd::Fifo: return "FIFO";
    case Odd::Folder: return "folder";
    case Odd::LinkLoop: return "link loop";
    case Odd::DanglingLink: return "dangling link";
    case Odd::HugeSparse: return "huge sparse file";
    }
    return "?";
}

constexpr off_t kHuge = off_t{64} << 30;

class OddFileTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // A failure that the retry could wait out would take 45 seconds here;
        // these must be refused at once.
        recordsRetryPolicy().limitSeconds = 45;
        auto& e = engine();
        e.gClassName = "Non-Network";
        e.gClassNum = 99;
        e.gStudentName = PadString("Dana", 21);
        e.gStudentNum = 7;
        e.gUnitNum = 3;
        e.gLessonNum = 2;
        write("STUDENTS.DAT", MakeStudentRecord("Dana", 7));  // saves are written only for a student on it
    }

    void makeOdd(const std::string& name, Odd odd)
    {
        const std::string p = path(name);
        ::unlink(p.c_str());
        switch (odd) {
        case Odd::Fifo: ASSERT_EQ(0, ::mkfifo(p.c_str(), 0644)); break;
        case Odd::Folder: ASSERT_EQ(0, ::mkdir(p.c_str(), 0755)); break;
        case Odd::LinkLoop: ASSERT_EQ(0, ::symlink(name.c_str(), p.c_str())); break;
        case Odd::DanglingLink: ASSERT_EQ(0, ::symlink("gone/nowhere", p.c_str())); break;
        case Odd::HugeSparse: {
            const int fd = ::open(p.c_str(), O_CREAT | O_WRONLY, 0644);
            ASSERT_GE(fd, 0);
            // A file system with a smaller largest file still takes 4 GiB,
            // beyond what any reader accepts.
            huge = kHuge;
            if (::ftruncate(fd, huge) != 0)
                huge = off_t{4} << 30;
            EXPECT_EQ(0, ::ftruncate(fd, huge));
            ::close(fd);
            break;
        }
        }
    }

    // The odd file is still what it was: nothing replaced or emptied it.
    void expectUntouched(const std::string& name, Odd odd, const std::string& what)
    {
        struct stat st {};
        ASSERT_EQ(0, ::lstat(path(name).c_str(), &st)) << what;
        switch (odd) {
        case Odd::Fifo: EXPECT_TRUE(S_ISFIFO(st.st_mode)) << what; break;
        case Odd::Folder: EXPECT_TRUE(S_ISDIR(st.st_mode)) << what; break;
        case Odd::LinkLoop:
        case Odd::DanglingLink: EXPECT_TRUE(S_ISLNK(st.st_mode)) << what; break;
        case Odd::HugeSparse: EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_size >= huge) << what; break;
        }
    }

    void removeOdd(const std::string& name)
    {
        ::unlink(path(name).c_str());
        ::rmdir(path(name).c_str());
    }

    off_t huge = kHuge;  // the size the huge file was given

    // What a routine showed: the program's last words, or its first message.
    QString outcome(const std::function<void()>& routine)
    {
        dialogs.shown.clear();
        try {
            routine();
        } catch (const FatalEndError& e) {
            return QStringLiteral("ends: ") + e.message;
        }
        return dialogs.shown.empty() ? QString() : dialogs.shown.front().text;
    }
};

struct Reader {
    const char* file;
    const char* routine;
    std::function<void()> run;
    // The start of what it shows for a file that is not a regular file, and
    // for a huge one (empty: shows nothing).
    QString odd, huge;
};

TEST_F(OddFileTest, EveryDataFileRefusesWhatIsNotARegularFileOrIsHuge)
{
    const QString readRecords = QStringLiteral("Failed in attempt to read file RECORDS.DAT");
    const QString saveFailed = QStringLiteral("We have tried to save your data, ");
    const Reader readers[] = {
        {"RECORDS.DAT", "progress marks", [] { LoadLessonProgress(99, 7); }, "ends: " + readRecords,
         "ends: " + readRecords},
        {"RECORDS.DAT", "records display", [] { DisplayStudentRecords(-1); }, readRecords, readRecords},
        {"RECORDS.DAT", "erase",
         [] {
             engine().gRecordKeepingEnabled = 0;
             EraseStudentRecords(7, 1, "Dana");
             engine().gRecordKeepingEnabled = 1;
         },
         "Failed in attempt to write file RECORDS.DAT", "Failed in attempt to write file RECORDS.DAT"},
        // The save cannot be written and is kept; appending to a huge file works.
        {"RECORDS.DAT", "save",
         [this] {
             dialogs.answers = {MsgResult::Cancel};
             engine().gProblemsAttempted = 2;
             engine().gProblemsCorrect = 1;
             SavePracticeRecord();
         },
         saveFailed, {}},
        {"STUDENTS.DAT", "sign-in",
         [] {
             LoginWindow w;
             w.load();
         },
         "ends: Failed in attempt to read file STUDENTS.DAT", "ends: Failed in attempt to read file STUDENTS.DAT"},
        {"STUDENTS.DAT", "names of the records", [] { EXPECT_EQ("", GetStudentName(7)); }, {}, {}},
        {"CLASSES.DAT", "network sign-in",
         [] {
             setRecordKeepingMode(RecordKeepingMode::Network);
             NetworkLoginWindow w;
             w.load();
         },
         "ends: Failed in attempt to read file CLASSES.DAT", "ends: Failed in attempt to read file CLASSES.DAT"},
        {"Diag.dat", "results window",
         [] {
             DiagnosticsWindow w;
             w.load();
         },
         "Failed in attempt to read file Diag.dat", "Failed in attempt to read file Diag.dat"},
        {"Diag.dat", "erase results",
         [this] {
             write("STUDENTS.DAT", MakeStudentRecord("Dana", 7));  // as the window listed her
             EraseDiagnosticRecords(7, -1, "Dana");
         },
         "Failed in attempt to write file Diag.dat", "Failed in attempt to write file Diag.dat"},
    };
    std::size_t kept = 0;
    for (const Reader& r : readers) {
        for (const Odd odd : {Odd::Fifo, Odd::Folder, Odd::LinkLoop, Odd::DanglingLink, Odd::HugeSparse}) {
            const std::string what = std::string(r.file) + ", " + r.routine + ", " + oddName(odd);
            makeOdd(r.file, odd);
            const auto t0 = std::chrono::steady_clock::now();
            const QString shown = outcome(r.run);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const QString& expected = odd == Odd::HugeSparse ? r.huge : r.odd;
            if (expected.isEmpty())
                EXPECT_TRUE(shown.isEmpty()) << what << ": " << shown.toStdString();
            else
                EXPECT_TRUE(shown.startsWith(expected)) << what << ": " << shown.toStdString();
            EXPECT_LT(seconds, 5.0) << what;
            expectUntouched(r.file, odd, what);
            if (std::string(r.routine) == "save") {
                // The record is kept while the file is odd, and the huge file
                // takes it with every record kept before it.
                if (odd != Odd::HugeSparse) {
                    EXPECT_EQ(++kept, pendingRecords().size()) << what;
                } else {
                    EXPECT_TRUE(pendingRecords().empty()) << what;
                    struct stat st {};
                    ::stat(path(r.file).c_str(), &st);
                    const auto length = static_cast<off_t>(kActivityRecordLength);
                    EXPECT_EQ(huge / length * length + static_cast<off_t>(kept + 1) * length, st.st_size) << what;
                }
            }
            removeOdd(r.file);
            setRecordKeepingMode(RecordKeepingMode::SingleUser);
        }
    }
}

TEST_F(OddFileTest, ARecordKeptBackByAnOddFileIsWrittenOnceTheFileIsSound)
{
    makeOdd(kRecordsFileName, Odd::Fifo);
    dialogs.answers = {MsgResult::Cancel};
    engine().gProblemsAttempted = 4;
    engine().gProblemsCorrect = 3;
    SavePracticeRecord();
    ASSERT_EQ(1u, pendingRecords().size());
    removeOdd(kRecordsFileName);
    SaveKeptRecordsBeforeEnd();
    EXPECT_TRUE(pendingRecords().empty());
    ASSERT_EQ(kActivityRecordLength, read(kRecordsFileName).size());
    EXPECT_EQ("004003", read(kRecordsFileName).substr(16, 6));
}

TEST_F(OddFileTest, ListsLongerThanTheirMostRecordsAreRefused)
{
    struct Case {
        const char* file;
        std::size_t recordLength;
        int most;
        std::function<bool(recfile::FileError&)> read;
    };
    const std::string folder = dir();
    const Case cases[] = {
        {"STUDENTS.DAT", kRosterRecordLength, kMaxStudents,
         [&](recfile::FileError& e) {
             std::vector<RosterEntry> out;
             return ReadRoster(folder, out, e);
         }},
        {"CLASSES.DAT", kClassRecordLength, kMaxClasses,
         [&](recfile::FileError& e) {
             std::vector<ClassEntry> out;
             return ReadClasses(folder, out, e);
         }},
        {"STUDENTS.DAT", kNetworkRosterRecordLength, kMaxClasses * kMaxStudents,
         [&](recfile::FileError& e) {
             std::vector<RosterEntry> out;
             return ReadNetworkRoster(folder, 1, out, e);
         }},
    };
    for (const Case& c : cases) {
        recfile::FileError err;
        // The most records and a partial one are read; one record more is not.
        write(c.file, std::string(c.recordLength * static_cast<std::size_t>(c.most) + c.recordLength - 1, ' '));
        EXPECT_TRUE(c.read(err)) << c.file << " " << c.most;
        write(c.file, std::string(c.recordLength * static_cast<std::size_t>(c.most + 1), ' '));
        EXPECT_FALSE(c.read(err)) << c.file << " " << c.most + 1;
        EXPECT_TRUE(err.lasting);
    }
}

}  // namespace
