#pragma once
// The worked examples of the unit 5 lessons read at their pauses with the
// shared reader: a lesson runs from unit 5 of the menu into its examples
// (with its problem pinned by the test).
#include "../../support/worked_example_reader.h"

namespace corvanta::unit5::examples {

using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;

class TaxWorkedExampleTest : public WorkedExampleDrive {
protected:
    TaxWorkedExampleTest() : WorkedExampleDrive(5) {}

    static QPoint PanelOrigin() { return frmQM().pnlLesson->geometry().topLeft(); }
};

}  // namespace corvanta::unit5::examples
