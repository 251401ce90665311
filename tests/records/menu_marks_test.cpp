// A student signs in through the menu window's start-up, practises, returns
// to the menu and sees "W" beside the lesson. Pictures of the sign-in and the
// menu go to the test-output folder.
#include "records_fixture.h"

#include "lesson_flow/lesson_registry.h"
#include "lesson_window/frmQM.h"
#include "platform/surface.h"
#include "records/progress_marks.h"
#include "records/roster_file.h"
#include "records/roster_window.h"
#include "shell/dispatcher.h"
#include "shell/help_windows.h"
#include "shell/menu_links.h"
#include "shell/menu_window.h"
#include "shell/screen_info.h"
#include "shell/shell_settings.h"
#include "shell/small_windows.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

using namespace corvanta;

namespace {

class MenuMarksTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        setProgramFolder(tmp.path());
        setScreenOverride({96L, 1024, std::nullopt});
        menuLinks() = {};
    }
    void TearDown() override
    {
        unloadFrmQM();
        unloadFrmMenu();
        unloadFrmLogo();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        setProgramFolder({});
        setScreenOverride({});
        menuLinks() = {};
        RecordsTest::TearDown();
    }
};

// Whether any pixel of the row's cell in the lesson progress column has the colour.
bool rowHasColour(const Surface& s, int row, Colour c)
{
    const int top = static_cast<int>(s.toPixelY(row - 1)), bottom = static_cast<int>(s.toPixelY(row));
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < s.bufferWidth(); ++x)
            if (s.pixel(x, y) == c)
                return true;
    return false;
}

TEST_F(MenuMarksTest, PractiseAndSeeTheMarkOnTheMenu)
{
    write("STUDENTS.DAT", MakeStudentRecord("Dana", 1) + MakeStudentRecord("Eli", 2));
    // An older lesson test of unit 3, entry 2, passed.
    write("RECORDS.DAT", std::string("K1") + "99" + "01" + "010209" + "03" + "52" + "005" + "005" + "004");
    setModalHandler([](QDialog& d) {
        if (auto* w = dynamic_cast<LoginWindow*>(&d)) {
            w->show();
            w->lstStudents->setCurrentRow(0);
            emit w->lstStudents->itemClicked(w->lstStudents->item(0));
            w->grab().save(testOutputDir() + "/records_sign_in.png");
            w->cmdLogin->click();
        }
    });
    MenuWindow& menu = frmMenu();
    EXPECT_EQ(1, engine().gStudentNum);
    menu.show();

    menu.lstChapter->setCurrentRow(2);
    menu.lstLesson->setCurrentRow(0);
    ScopedLessonRegistration practice(engine().gCatalogTitle(3, 1), [] {
        engine().gProblemsAttempted = 4;
        engine().gProblemsCorrect = 3;
        engine().gRerunLesson = 0;
    });
    StartLesson();

    EXPECT_EQ(ProgressMark::Worked, LessonProgressMark(3, 1));
    EXPECT_EQ(ProgressMark::Passed, LessonProgressMark(3, 2));
    EXPECT_EQ(50u, read("RECORDS.DAT").size());
    const Surface& marks = *menu.picProgress2;
    EXPECT_TRUE(rowHasColour(marks, 1, 0x0000FF)) << "red W beside the first lesson";
    EXPECT_TRUE(rowHasColour(marks, 2, 0xFF0000)) << "blue check beside the second";
    EXPECT_FALSE(rowHasColour(marks, 3, 0x0000FF));
    menu.grab().save(testOutputDir() + "/records_menu_marks.png");
}

}  // namespace
