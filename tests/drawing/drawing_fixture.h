#pragma once
#include <gtest/gtest.h>

#include "drawing/anim_pacing.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/surface.h"
#include "../support/test_support.h"

namespace corvanta {

// A lesson window with a clear blue panel, white pen, lesson metrics, and
// animation waits that return at once (pacing has its own tests).
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        auto& e = engine();
        e.initLessonMetrics();
        e.gLessonBackColor = kBlue;
        e.gForeColor = kWhite;
        e.gAnimStepDelay = 0.005;
        e.gMaxCol = 40;
        panel().setBackColor(kBlue);
        panel().setForeColor(kWhite);
        panel().setDrawWidth(1);
        panel().setDrawMode(DrawMode::Copy);
        StepPacer::setSleeper([](double) {});
    }
    void TearDown() override { StepPacer::setSleeper({}); }

    static Surface& panel() { return *frmQM().pnlLesson; }

    static int count(const Surface& s, Colour c, int x1 = 0, int y1 = 0, int x2 = -1, int y2 = -1)
    {
        if (x2 < 0)
            x2 = s.bufferWidth() - 1;
        if (y2 < 0)
            y2 = s.bufferHeight() - 1;
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += s.pixel(x, y) == c;
        return n;
    }
    // Bounding box of the pixels of colour c: left, top, right, bottom.
    static QRect bounds(const Surface& s, Colour c)
    {
        QRect r;
        for (int y = 0; y < s.bufferHeight(); ++y)
            for (int x = 0; x < s.bufferWidth(); ++x)
                if (s.pixel(x, y) == c)
                    r = r.united(QRect(x, y, 1, 1));
        return r;
    }
};

}  // namespace corvanta
