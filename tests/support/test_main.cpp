#include "test_support.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/print_device.h"
#include "platform/random.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    corvanta::installFatalEndMessageBox();
    corvanta::setFatalEndThrows(true);
    corvanta::setPrintModuleFolderForTest(QStringLiteral(CV_TEST_PRINT_MODULE_DIR));
    corvanta::setExtraTestReset([] {
        corvanta::Dialogs::install(nullptr);
        corvanta::setPrintModuleFolderForTest(QStringLiteral(CV_TEST_PRINT_MODULE_DIR));
        // Pictures of two builds compare only when the lessons draw the same
        // problems: every test then starts from the same scripted entropy.
        if (!qEnvironmentVariableIsEmpty("CORVANTA_PAUSE_DIR"))
            corvanta::Random::setEntropySource([n = 0u]() mutable { return 0x9E3779B9u * ++n; });
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
