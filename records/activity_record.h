#pragma once
#include <optional>
#include <string>
#include <string_view>

// The 25-character activity record of RECORDS.DAT and the arithmetic of a
// save, kept apart from the engine state so that readers and the benchmark
// use them directly.
namespace corvanta {

constexpr std::size_t kActivityRecordLength = 25;
constexpr const char* kProductCode = "K1";
constexpr const char* kRecordsFileName = "RECORDS.DAT";
// Counts a record field can hold.
constexpr int kMaxCount = 999;

struct ActivityFields {
    std::string product = kProductCode;
    int classNum = 0;
    int studentNum = 0;
    int month = 1, day = 1, year = 2000;  // year written with its last two digits
    int unit = 0;    // + 50 for a unit test
    int lesson = 0;  // + 50 for a lesson test
    int attempted = 0;
    int correct = 0;
    int minutes = 1;
};

// The record text, or nothing when a number is too wide for its field.
std::optional<std::string> FormatActivityRecord(const ActivityFields& f);

// How a reader sees one record.
struct ParsedRecord {
    std::string_view product;
    int classNum = 0, studentNum = 0;
    int unit = 0, lesson = 0;  // with the test offsets removed
    bool lessonTest = false, unitTest = false;
    int attempted = 0, correct = 0, minutes = 0;
    bool isTest() const { return lessonTest || unitTest; }
};
ParsedRecord ParseActivityRecord(std::string_view record);

// Minutes of an activity of `elapsed` seconds: rounded to a whole second,
// halves to even, whole minutes plus one, at most 999.
int ActivityMinutes(double elapsedSeconds);
// Elapsed seconds between two times of day; a later start means midnight passed.
double ElapsedSinceTimeOfDay(double now, double start);

// Caps the counts of one sitting at what the record can hold (correct <= attempted).
void CapCounts(int& attempted, int& correct);

// A test passes when correct / attempted reaches percent / 100, compared exactly.
bool TestPasses(int correct, int attempted, int passingPercent);

}  // namespace corvanta
