/*
 * Loads the lesson window and checks its geometry, its starting flags and, from grabbed pixels,
 * how a long button caption is drawn. Both tests reset first, save a picture to the test output
 * folder and unload the window at the end, since frmQM() hands out one shared instance.
 */
#include "lesson_window/frmQM.h"
#include "../support/test_support.h"

#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace corvanta;

TEST(LessonWindowLayout, LoadPlacesThePanelAndButtonsAndClearsTheLoopFlags)
{
    resetForTest();
    // Raised beforehand so that the zeros below must come from loading the window.
    engine().gContinue = 1;
    engine().gLeaveLesson = 1;
    LessonWindow& w = frmQM();
    EXPECT_EQ(engine().gContinue, 0);
    EXPECT_EQ(engine().gLeaveLesson, 0);
    EXPECT_EQ(w.pnlLesson->geometry(), QRect(100, 4, 672, 589));
    EXPECT_EQ(w.pnlLesson->pixel(0, 0), kBlue);
    EXPECT_EQ(w.cmdNavigate[3]->geometry(), QRect(779, 595, 98, 57));
    EXPECT_FALSE(w.cmdNavigate[5]->isVisibleTo(&w));
    w.show();
    w.grab().save(QDir(testOutputDir()).absoluteFilePath("lesson_window_layout.png"));
    unloadFrmQM();
    EXPECT_FALSE(frmQMLoaded());
}

// The caption is wider than the button: it wraps onto lines that all stay
// inside the button instead of being cut at both edges.
TEST(LessonWindowLayout, TheRulesButtonWrapsItsCaptionInside)
{
    resetForTest();
    LessonWindow& w = frmQM();
    QPushButton* b = w.cmdShowRulesandReminders;
    for (const char* caption : {"Show Rules and Reminders", "Hide Rules and Reminders"}) {
        b->setText(QString::fromLatin1(caption));
        b->show();
        w.show();
        const QImage img = b->grab().toImage();
        img.save(QDir(testOutputDir()).absoluteFilePath(QStringLiteral("rules_button_%1.png").arg(caption[0])));
        // Starts as an empty box turned inside out: with no dark pixel bottom stays -1, and the
        // ASSERT stops the test before the extents are compared.
        int top = img.height(), bottom = -1, left = img.width(), right = -1;
        // Skips a 4-pixel border so that the button's frame is not taken for caption ink.
        for (int y = 4; y < img.height() - 4; ++y)
            for (int x = 4; x < img.width() - 4; ++x)
                if (qGray(img.pixel(x, y)) < 60) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(bottom, 0) << caption;
        // The ink of two lines cannot span more than two font heights, so a larger span needs a
        // third line.
        EXPECT_GT(bottom - top, 2 * b->fontMetrics().height()) << caption << ": three lines or more";
        EXPECT_GT(left, 5) << caption;
        EXPECT_LT(right, img.width() - 6) << caption;
    }
    unloadFrmQM();
}
