#include "lesson_window/frmQM.h"
#include "../support/test_support.h"

#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace corvanta;

TEST(LessonWindowLayout, LoadPlacesThePanelAndButtonsAndClearsTheLoopFlags)
{
    resetForTest();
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
