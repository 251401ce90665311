// The test main of the pure test programs (problem generators and the code
// they stand on). It makes no widget: a QGuiApplication serves the font
// metrics that the sweeps measure texts with. Each program also checks that
// the widget libraries are not in its process at all.
#include "pure_test_support.h"

#include "platform/fatal.h"

#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    corvanta::setFatalEndThrows(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

TEST(PureProgram, MapsNoWidgetLibrary)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly | QIODevice::Text));
    const QByteArray mapped = maps.readAll();
    ASSERT_TRUE(mapped.contains("libQt6Core")) << "the check reads the process's mapped files";
    EXPECT_FALSE(mapped.contains("libQt6Widgets"));
    EXPECT_FALSE(mapped.contains("libQt6PrintSupport"));
}
