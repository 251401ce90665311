#pragma once
// The unit 1 drive harness, run from unit 2 of the menu.
#include "../unit1/lesson_drive.h"

namespace corvanta::unit2::drive {

using namespace corvanta::unit1::drive;

class Unit2DriveTest : public LessonDriveTest {
protected:
    // Selects the entry in unit 2 and starts it as the Start Lesson button does.
    void RunFromUnit2(const QString& title)
    {
        select(2, title);
        frmMenu().show();
        StartLesson();
    }
};

}  // namespace corvanta::unit2::drive
