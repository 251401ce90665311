#pragma once
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/text_output.h"
#include "platform/surface.h"
#include "../support/test_support.h"

#include <QRect>
#include <gtest/gtest.h>

namespace corvanta {

// A freshly loaded lesson window with the start-up defaults and a clean,
// freshly headed lesson panel.
class LessonPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        engine().applyStartupDefaults("");
        w = &frmQM();
        panel = w->pnlLesson;
        RestoreLorixFont();
        panel->cls();
    }
    void TearDown() override { unloadFrmQM(); }

    // Pixels of a colour inside a rectangle (both corners included).
    int count(const QRect& r, Colour c) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += panel->pixel(x, y) == c;
        return n;
    }
    // Pixels of a rectangle that are none of the two colours.
    int ink(const QRect& r, Colour a = kBlue, Colour b = kBlack) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const Colour p = panel->pixel(x, y);
                n += p != a && p != b && p != -1;
            }
        return n;
    }
    // The cell of a grid column and row.
    static QRect cell(int col, int row) { return QRect((col - 1) * 16 + 16, (row - 2) * 25 + 5, 16, 25); }

    LessonWindow* w = nullptr;
    Surface* panel = nullptr;
};

}  // namespace corvanta
