// Qt's print support comes with the print module when the first document is
// printed: the engine does not link it, so start-up does not load it.
#include "platform/printer.h"
#include "../support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace corvanta;

namespace {
bool printSupportLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}
}  // namespace

TEST(PrintModule, PrintSupportIsLoadedWithTheFirstDocumentOnly)
{
    EXPECT_FALSE(printSupportLoaded()) << "the engine links Qt's print support: start-up would load it";
    const QString pdf = QDir(testOutputDir()).absoluteFilePath(QStringLiteral("print_module.pdf"));
    QFile::remove(pdf);
    std::unique_ptr<Printer> printer = makePdfPrinter(pdf);
    ASSERT_TRUE(printer);
    EXPECT_TRUE(printSupportLoaded());
    printer->setFont(QStringLiteral("Courier New"), 12);
    EXPECT_FALSE(printer->print(QStringLiteral("Printed through the print module")));
    EXPECT_FALSE(printer->endDoc());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}
