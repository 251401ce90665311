#pragma once
// A data folder of its own for every test, scripted message boxes, a fixed
// day and a retry time short enough for tests.
#include "../support/test_support.h"
#include "lesson_window/engine_state.h"
#include "platform/dialogs.h"
#include "records/activity_records.h"
#include "records/login_windows.h"
#include "records/modal.h"
#include "records/records_io.h"
#include "records/roster_check.h"
#include "records/settings.h"
#include "lesson_window/helpers.h"
#include "temp_folder.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace corvanta {

class RecordsTest : public ::testing::Test, protected TempFolder {
protected:
    void SetUp() override
    {
        resetForTest();
        resetRecordsState();
        resetPasswordOkClicks();
        setModalHandler({});
        setSignInNotices([] {}, [] {});
        setRecordKeepingMode(RecordKeepingMode::SingleUser);
        setPasswordOffset(kDefaultPasswordOffset);
        recordsRetryPolicy().limitSeconds = 0.2;
        // A roster that seems to lack the student is looked at again at once.
        setRosterSecondLookPause([] {});
        Dialogs::install(&dialogs);
        setRecordDateSource([] { return QDate(2009, 3, 4); });
        auto& e = engine();
        e.applyStartupDefaults(dir() + "/");
        for (int u = 1; u <= 8; ++u)
            e.gEntryCount[u] = 5;
    }
    void TearDown() override
    {
        setModalHandler({});
        setSignInNotices({}, {});
        recordsRetryPolicy().limitSeconds = 45;
        setRosterSecondLookPause({});
        setRecordKeepingMode(RecordKeepingMode::SingleUser);
        resetRecordsState();
        resetForTest();
    }

    std::vector<QString> texts() const
    {
        std::vector<QString> out;
        for (const auto& s : dialogs.shown)
            out.push_back(s.text);
        return out;
    }

    ScriptedDialogs dialogs;
};

}  // namespace corvanta
