#pragma once
#include "lessons/frame/lesson_frame.h"

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

// What Adding and Subtracting Decimal Numbers share: two concept screens that
// teach the written column method, told in each operation's own words.
class DecimalColumnLesson : public LessonFrame {
public:
    // Two concept screens; startsWithProblem: the worked solution begins
    // with the problem and a pause.
    DecimalColumnLesson(const char* title, bool startsWithProblem);

protected:
    struct Words {
        const char* verb;       // "add"
        const char* gerund;     // "adding"
        const char* method;     // "Add and carry"
        const char* noun;       // "addition"
    };

    void ColumnConceptScreen(int k, const Words& words);
};

}  // namespace corvanta::unit1
