#pragma once
// The fixture of the savings forms' drawing tests: a unit 7 lesson window
// shown, and the ink of a colour counted in a box of the form's scale.
#include "../../support/lesson_harness.h"

#include "lessons/unit7/savings_form_canvas.h"

namespace corvanta::unit7 {

class SavingsFormTest : public lessons::drive::LessonDriveTest {
protected:
    void SetUp() override
    {
        LessonDriveTest::SetUp();
        engine().startActivity(7, 1, 0, false, false);
        frmQM().show();
    }

    // Pixels of a colour inside the box between two corners of the form's scale.
    static int Count(double x1, double y1, double x2, double y2, Colour colour)
    {
        return lessons::drive::FormPixels(kFormCanvas, x1, y1, x2, y2, colour, true);
    }
};

}  // namespace corvanta::unit7
