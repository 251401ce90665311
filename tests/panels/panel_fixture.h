#pragma once
#include <gtest/gtest.h>

#include "drawing/anim_pacing.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/text_output.h"
#include "panels/panel_services.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "../support/test_support.h"

#include <vector>

namespace corvanta {

// A fresh lesson window with the lesson metrics, the wiper box in its new-
// screen state, and animation waits that only record what they were asked
// (a fake clock advances by each wait, so the asks are the step delays).
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        unloadFrmQM();
        auto& e = engine();
        e.initLessonMetrics();
        e.gAnimStepDelay = 0.005;
        e.gMaxCol = 40;
        e.gLessonBackColor = kBlue;
        wbRestoreLorixFont();
        setMonotonicSource([this] { return now; });
        StepPacer::setSleeper([this](double s) {
            waits.push_back(s);
            now += s;
        });
    }
    void TearDown() override
    {
        StepPacer::setSleeper({});
        setMonotonicSource({});
    }

    static Surface& box() { return *frmQM().picWiperBox; }
    static Surface& panel() { return *frmQM().pnlLesson; }

    // Pixels of colour c inside the rectangle (both corners included).
    static int count(const Surface& s, Colour c, int x1, int y1, int x2, int y2)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += s.pixel(x, y) == c;
        return n;
    }
    // Pixels that are not the colour `back` in text cell (row, col) of the wiper box.
    static int wbInk(int row, int col, Colour back = kWhite)
    {
        const int x = 16 + (col - 1) * 16, y = 5 + (row - 1) * 25 + 4;
        return 16 * 25 - count(box(), back, x, y, x + 15, y + 24);
    }
    static int wbCount(int row, int col, Colour c)
    {
        const int x = 16 + (col - 1) * 16, y = 5 + (row - 1) * 25;
        return count(box(), c, x, y, x + 15, y + 28);
    }

    double now = 100;
    std::vector<double> waits;
};

}  // namespace corvanta
