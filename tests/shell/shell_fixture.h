#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../support/test_support.h"
#include "lesson_window/frmQM.h"
#include "platform/dialogs.h"
#include "records/modal.h"
#include "shell/menu_links.h"
#include "shell/menu_window.h"
#include "shell/program_exit.h"
#include "shell/screen_info.h"
#include "platform/shell_settings.h"
#include "shell/small_windows.h"

namespace corvanta {

// A program folder of its own (with an optional corvanta.ini), scripted
// dialogs, a 1024-pixel screen at 96 dots per inch, and a sign-in whose
// windows are not shown.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        Dialogs::install(&dialogs);
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("program"));
        programDir = QDir(root.path()).filePath(QStringLiteral("program"));
        setProgramFolder(programDir);
        setScreenOverride({96L, 1024, std::nullopt});
        menuLinks() = {};
        // The sign-in's windows stay closed: record keeping on, no student.
        setSignInNotices([] {}, [] {});
        setModalHandler([](QDialog&) {});
    }

    void TearDown() override
    {
        unloadFrmQM();
        unloadFrmMenu();
        unloadFrmLogo();
        serveEvents();
        setProgramFolder({});
        setScreenOverride({});
        setProgramEndForTest({});
        menuLinks() = {};
        setSignInNotices({}, {});
        setModalHandler({});
        Dialogs::install(nullptr);
    }

    void writeIni(const QByteArray& text)
    {
        QFile ini(QDir(programDir).filePath(QStringLiteral("corvanta.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text);
    }

    static void serveEvents()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Selects a unit (1-based) and the entry with the given title.
    static void select(int unit, const QString& title)
    {
        MenuWindow& m = frmMenu();
        m.lstChapter->setCurrentRow(unit - 1);
        const auto items = m.lstLesson->findItems(title, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << title.toStdString();
        m.lstLesson->setCurrentItem(items.front());
    }

    ScriptedDialogs dialogs;
    QTemporaryDir root;
    QString programDir;
};

}  // namespace corvanta
