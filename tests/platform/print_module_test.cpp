// Qt's print support comes with the print module when the first document is
// printed: the engine does not link it, so start-up does not load it.
#include "platform/printer.h"
#include "platform/dialogs.h"
#include "platform/print_device.h"
#include "../support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvanta;

namespace {
bool printSupportLoaded() { return mappedFiles().contains(QStringLiteral("libQt6PrintSupport")); }

void writeFile(const QString& path, const char* bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(file.write(bytes), 0);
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

// A program installed without its print module says printing is not
// available and loads nothing from the build folder; once the module is put
// beside it, its next print works, in the same run.
TEST(PrintModule, IsLoadedFromTheProgramsFolderOnlyAndLookedForAgainAfterAFailure)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir home(QFileInfo(temporary.path()).canonicalFilePath());  // as the program sees its folder
    const QString program = home.filePath(QStringLiteral("corvanta"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CV_TEST_PRINT_PROBE), program));
    const QString built = QStringLiteral(CV_TEST_PRINT_MODULE);
    const QString buildFolder = QFileInfo(QFileInfo(built).absolutePath()).absolutePath() + QLatin1Char('/');

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(program, {});
    ASSERT_TRUE(probe.waitForStarted(10000));
    const auto print = [&](const QString& pdf) {
        probe.write((pdf + QLatin1Char('\n')).toUtf8());
        while (!probe.canReadLine() && probe.waitForReadyRead(30000)) {
        }
        return QString::fromUtf8(probe.readLine()).trimmed();
    };

    const QString first = home.filePath(QStringLiteral("first.pdf"));
    const QString missing =
        QStringLiteral("not available: the print module libcorvanta_printing.so is not in the program's folder.");
    EXPECT_EQ(print(first), missing + QStringLiteral("\\r\\n") + home.path());
    QString mapped = mappedFiles(probe.processId());
    ASSERT_FALSE(mapped.isEmpty());
    EXPECT_FALSE(mapped.contains(buildFolder)) << "a file of the build folder was loaded";
    EXPECT_FALSE(mapped.contains(QStringLiteral("libcorvanta_printing"))) << qPrintable(mapped);
    EXPECT_FALSE(QFileInfo::exists(first));

    // A damaged module is not kept either: the good one put in its place loads.
    const QString module = home.filePath(QStringLiteral("libcorvanta_printing.so"));
    writeFile(module, "not a module");
    EXPECT_TRUE(print(first).startsWith(
        QStringLiteral("not available: the print module libcorvanta_printing.so in the program's folder could not")));
    EXPECT_FALSE(QFileInfo::exists(first));
    ASSERT_TRUE(QFile::remove(module));
    ASSERT_TRUE(QFile::copy(built, module));
    const QString second = home.filePath(QStringLiteral("second.pdf"));
    EXPECT_EQ(print(second), QStringLiteral("printed"));
    EXPECT_GT(QFileInfo(second).size(), 0);
    mapped = mappedFiles(probe.processId());
    EXPECT_TRUE(mapped.contains(module));
    EXPECT_FALSE(mapped.contains(buildFolder)) << "a file of the build folder was loaded";

    probe.closeWriteChannel();
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
}

// The box names the folder once, on a line of its own (a box that wraps long
// lines breaks a path at a '/'), and says in plain words why: the loader's
// own text names the file's whole path.
TEST(PrintModule, AModuleThatDoesNotLoadIsToldInPlainWordsWithTheFolderOnALineOfItsOwn)
{
    const struct {
        const char* what;
        const char* contents;  // null: no module file
        QString told;
    } cases[] = {
        {"missing", nullptr,
         QStringLiteral("Printing is not available: the print module libcorvanta_printing.so is not in the "
                        "program's folder.\r\n")},
        {"damaged", "\x7f" "ELF garbage",
         QStringLiteral("Printing is not available: the print module libcorvanta_printing.so in the program's folder "
                        "could not be loaded (a library it needs may be missing, or the module is damaged or was "
                        "built for another system).\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString place = QDir(folder.path()).filePath(QStringLiteral("libcorvanta_printing.so"));
        if (c.contents)
            writeFile(place, c.contents);
        setPrintModuleFolderForTest(folder.path());
        ScriptedDialogs dialogs;
        Dialogs::install(&dialogs);
        EXPECT_EQ(printModuleOrTell(QStringLiteral("Printing Student Records")), nullptr);
        Dialogs::install(nullptr);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        const QString& told = dialogs.shown[0].text;
        EXPECT_EQ(told, c.told + folder.path());
        EXPECT_EQ(told.count(folder.path()), 1);
        if (c.contents) {
            QLibrary loader(place);
            ASSERT_FALSE(loader.load());
            EXPECT_FALSE(told.contains(loader.errorString())) << qPrintable(loader.errorString());
        }
    }
}
