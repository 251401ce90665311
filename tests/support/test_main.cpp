#include "test_support.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/fatal.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    corvanta::installFatalEndMessageBox();
    corvanta::setFatalEndThrows(true);
    corvanta::setExtraTestReset([] { corvanta::Dialogs::install(nullptr); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
