#pragma once
// Records, roster and printers for the display, report and erase tests.
#include "records_fixture.h"

#include "platform/fatal.h"
#include "platform/printer.h"
#include "records/activity_record.h"
#include "records/records_display.h"
#include "records/roster_file.h"
#include "shell/course_tables.h"

#include <QProcess>
#include <memory>

namespace corvanta {

struct Rec {
    int student = 1;
    int unit = 1, lesson = 1;  // with the +50 of a test
    int attempted = 5, correct = 4, minutes = 3;
    int month = 3, day = 4, year = 2009;
    const char* product = "K1";
    int classNum = 99;
};

inline std::string record(const Rec& r)
{
    ActivityFields f;
    f.product = r.product;
    f.classNum = r.classNum;
    f.studentNum = r.student;
    f.month = r.month;
    f.day = r.day;
    f.year = r.year;
    f.unit = r.unit;
    f.lesson = r.lesson;
    f.attempted = r.attempted;
    f.correct = r.correct;
    f.minutes = r.minutes;
    return *FormatActivityRecord(f);
}

// What a fake printer of a report saw, kept after the report let go of it.
struct FakeLog {
    std::vector<std::vector<PrintedText>> pages;
    bool ended = false, aborted = false;
};
class KeptFake : public FakePrinter {
public:
    explicit KeptFake(FakeLog& log) : log_(log) {}
    ~KeptFake() override { log_ = {pages, ended, aborted}; }

private:
    FakeLog& log_;
};

class ReportTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        LoadPackageData();
        resetRecordsDisplay();
        engine().gTestPassingPercent = 60;
        setPrinterFactory([this](const QString&) -> std::unique_ptr<Printer> {
            ++printersChosen;
            if (pdfPath.isEmpty()) {
                auto fake = std::make_unique<KeptFake>(printed);
                if (configureFake)
                    configureFake(*fake);
                return fake;
            }
            return makePdfPrinter(pdfPath);
        });
    }
    void TearDown() override
    {
        setPrinterFactory({});
        RecordsTest::TearDown();
    }
    void roster(const std::vector<std::pair<std::string, int>>& students)
    {
        std::string bytes;
        for (const auto& [name, number] : students)
            bytes += MakeStudentRecord(name, number);
        write("STUDENTS.DAT", bytes);
    }
    // The text of a PDF laid out by pdftotext on a grid of the font's pitch
    // in points (Courier 10 is 6 points a character).
    static QString pdfText(const QString& path, double pitch)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-fixed"), QString::number(pitch), path, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QString pdfPath;  // empty: a fake printer
    FakeLog printed;
    std::function<void(FakePrinter&)> configureFake;
    int printersChosen = 0;
};

}  // namespace corvanta
