// The program's style: the menu bars it builds read no image file (reading
// one loads every image-format plugin, memory the menu window would carry),
// and it draws the menu window exactly as the platform's style does.
#include "shell_fixture.h"

#include "shell/program_style.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <cstdlib>

using namespace corvanta;

namespace {

// Whether an image-format plugin is mapped into this process.
bool imagePluginLoaded() { return mappedFiles().contains(QStringLiteral("/imageformats/")); }

// Builds a menu bar, as the menu window does, in a process of its own (no
// plugin loaded before), and ends it with 0 when no plugin got loaded.
void buildMenuBarAndExit(bool programStyle)
{
    if (programStyle)
        InstallProgramStyle();
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    std::exit(imagePluginLoaded() ? 1 : 0);
}

class ProgramStyleTest : public ShellTest {};

}  // namespace

TEST(ProgramStyleMemoryTest, AMenuBarLoadsNoImagePluginUnderTheProgramsStyleAndDoesUnderTheStockOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(buildMenuBarAndExit(true), testing::ExitedWithCode(0), "");
    // The stock style reads the arrow's image file: the check above can fail.
    EXPECT_EXIT(buildMenuBarAndExit(false), testing::ExitedWithCode(1), "");
}

TEST_F(ProgramStyleTest, DrawsTheMenuWindowAsThePlatformStyleDoesWithAnArrowAtEachSize)
{
    MenuWindow& menu = frmMenu();
    menu.show();
    serveEvents();
    const QImage stock = menu.grab().toImage();
    const QString stockStyle = QApplication::style()->name();

    InstallProgramStyle();
    serveEvents();
    const QImage drawn = menu.grab().toImage();
    const QIcon arrow = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QApplication::setStyle(stockStyle);

    EXPECT_EQ(drawn, stock);
    for (int size : {8, 16, 32}) {
        const QImage image = arrow.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        int inked = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(inked, size) << "arrow of " << size << " pixels";
    }
}
