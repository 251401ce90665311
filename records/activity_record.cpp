/*
 * Turns the figures of one activity into fixed-width record text and back, and does the sums a
 * save needs. FormatActivityRecord and ParseActivityRecord share one column layout and must change
 * together; the parser passes over the date in columns 6 to 11. No state is kept between calls.
 */
#include "records/activity_record.h"

#include "records/record_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvanta {

std::optional<std::string> FormatActivityRecord(const ActivityFields& f)
{
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.2s%02d%02d%02d%02d%02d%02d%02d%03d%03d%03d", f.product.c_str(),
                                f.classNum, f.studentNum, f.month, f.day, ((f.year % 100) + 100) % 100, f.unit,
                                f.lesson, f.attempted, f.correct, f.minutes);
    // The format cuts a long product code to two characters unseen, so its size is tested apart
    // from the length.
    if (n != static_cast<int>(kActivityRecordLength) || f.product.size() != 2)
        return std::nullopt;
    return std::string(buf, static_cast<std::size_t>(n));
}

ParsedRecord ParseActivityRecord(std::string_view r)
{
    using recfile::fieldInt;
    ParsedRecord p;
    // A view into the caller's text, which must outlive p.
    p.product = r.substr(0, 2);
    p.classNum = fieldInt(r.substr(2, 2));
    p.studentNum = fieldInt(r.substr(4, 2));
    p.unit = fieldInt(r.substr(12, 2));
    p.lesson = fieldInt(r.substr(14, 2));
    p.attempted = fieldInt(r.substr(16, 3));
    p.correct = fieldInt(r.substr(19, 3));
    p.minutes = fieldInt(r.substr(22, 3));
    // 53 becomes lesson 3 with lessonTest set; 50 stays as it is.
    if (p.lesson >= 51) {
        p.lessonTest = true;
        p.lesson -= 50;
    }
    if (p.unit >= 51) {
        p.unitTest = true;
        p.unit -= 50;
    }
    return p;
}

int ActivityMinutes(double elapsedSeconds)
{
    const double seconds = std::nearbyint(elapsedSeconds);  // default rounding: halves to even
    // Negated so that NaN is caught too; seconds < 0 would let it through to the cast.
    if (!(seconds >= 0) || seconds > 1e7)
        return kMaxCount;
    const long minutes = static_cast<long>(seconds) / 60 + 1;
    return minutes > kMaxCount ? kMaxCount : static_cast<int>(minutes);
}

double ElapsedSinceTimeOfDay(double now, double start)
{
    return now > start ? now - start : now + 86400.0 - start;
}

void CapCounts(int& attempted, int& correct)
{
    attempted = std::clamp(attempted, 0, kMaxCount);
    // Relies on attempted being capped already, as it is the upper bound here.
    correct = std::clamp(correct, 0, attempted);
}

bool TestPasses(int correct, int attempted, int passingPercent)
{
    return attempted > 0 && static_cast<long long>(correct) * 100 >= static_cast<long long>(passingPercent) * attempted;
}

}  // namespace corvanta
