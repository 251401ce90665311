#include "shell_fixture.h"

#include "shell/dispatcher.h"
#include "shell/lesson_registry.h"

#include <QFile>
#include <sys/stat.h>

using namespace corvanta;

namespace {
class ProgramExitTest : public ShellTest {
protected:
    QString makeLauncher(mode_t mode)
    {
        const QString path = QDir(root.path()).filePath(QStringLiteral("PendrelMenu"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }
};
}  // namespace

TEST_F(ProgramExitTest, TheLauncherStartsOnlyWhenNobodyElseCanWriteIt)
{
    EXPECT_EQ(seriesLauncherPath(), QDir::cleanPath(root.path() + QStringLiteral("/PendrelMenu")));
    struct Case {
        mode_t mode;
        bool safe;
    };
    for (const Case c : {Case{0700, true}, Case{0755, true}, Case{0775, false}, Case{0757, false}, Case{0600, false}}) {
        const QString path = makeLauncher(c.mode);
        EXPECT_EQ(launcherIsSafe(path), c.safe) << std::oct << c.mode;
    }
    EXPECT_FALSE(launcherIsSafe(QDir(root.path()).filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(launcherIsSafe(programDir)) << "a folder is no launcher";
}

TEST_F(ProgramExitTest, ExitStartsASafeLauncherWithoutArgumentsAndEndsTheProgram)
{
    QStringList started;
    int ended = 0;
    setLauncherStartForTest([&](const QString& path) {
        started << path;
        return true;
    });
    setProgramEndForTest([&] { ++ended; });

    makeLauncher(0775);
    RequestProgramExit();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(ended, 1);

    makeLauncher(0755);
    RequestProgramExit();
    EXPECT_EQ(started, QStringList{seriesLauncherPath()});
    EXPECT_EQ(ended, 2);
}

TEST_F(ProgramExitTest, ExitFromARunningLessonSavesItsPracticeFirst)
{
    int ended = 0;
    setProgramEndForTest([&] { ++ended; });
    select(3, QStringLiteral("Total Pay"));
    int attemptedAfterExit = -1;
    ScopedLessonRegistration lesson("Total Pay", [&] {
        engine().gProblemsAttempted = 3;
        engine().gProblemsCorrect = 2;
        RequestProgramExit();
        attemptedAfterExit = engine().gProblemsAttempted;
    });
    StartLesson();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(attemptedAfterExit, 0) << "the practice record was saved before the end";
}
