// Message and input boxes: the title each asks for, in the scripted service
// and in the real boxes (read from the box while it is open, then closed),
// and the room a short message's box leaves its title.
#include "platform/dialogs.h"

#include "../support/test_support.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace corvanta;

namespace {
// A box as it stood while it was open.
struct SeenBox {
    QString title = QStringLiteral("(no box)");
    QSize size;
    QImage picture;
};

// Runs `show` while a timer reads the box it opens and closes it.
SeenBox boxShownBy(const std::function<void()>& show)
{
    SeenBox seen;
    QTimer reader;
    reader.setInterval(5);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            seen = {box->windowTitle(), box->size(), box->grab().toImage()};
            box->close();
        }
    });
    reader.start();
    show();
    return seen;
}

QString titleOfBoxShownBy(const std::function<void()>& show) { return boxShownBy(show).title; }
}  // namespace

TEST(Dialogs, ATitleIsTheDefaultTheGivenTextOrAnEmptyBar)
{
    struct Case {
        DialogTitle title;
        QString shown;
    };
    const Case cases[] = {
        {{}, defaultDialogTitle()},
        {QString(), defaultDialogTitle()},  // an empty text is no title of its own
        {QStringLiteral("Password"), QStringLiteral("Password")},
        {DialogTitle::none(), QString()},
    };
    ScriptedDialogs dialogs;
    Dialogs& service = dialogs;  // as callers reach it, with the defaults of the service
    for (const Case& c : cases) {
        EXPECT_EQ(c.title.shown(), c.shown);
        service.message(QStringLiteral("text"), MsgButtons::Ok, MsgIcon::None, c.title);
        service.input(QStringLiteral("prompt"), c.title);
        EXPECT_EQ(dialogs.shown.back().title, c.shown);
        EXPECT_EQ(dialogs.inputTitles.back(), c.shown);
    }
}

TEST(Dialogs, TheRealBoxesShowAnEmptyTitleBarWhenAskedForNone)
{
    Dialogs real;
    // The window system would put the program's name in an empty title.
    EXPECT_EQ(titleOfBoxShownBy([&] { real.message(QStringLiteral("Sure?"), MsgButtons::YesNo, MsgIcon::None,
                                                   DialogTitle::none()); }),
              QStringLiteral(" "));
    EXPECT_EQ(titleOfBoxShownBy([&] { real.message(QStringLiteral("Note")); }), defaultDialogTitle());
    EXPECT_EQ(titleOfBoxShownBy([&] { real.input(QStringLiteral("Name?"), DialogTitle::none()); }),
              QStringLiteral(" "));
    EXPECT_EQ(titleOfBoxShownBy([&] { real.input(QStringLiteral("Name?"), QStringLiteral("Enter")); }),
              QStringLiteral("Enter"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("before"));
    setBlankWindowTitle(&window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" "));
}

// A short message's box leaves its title whole: besides the title's text the
// bar holds the window's icon and its buttons, over 100 pixels on common
// window managers. A box that its message makes wider already is the
// toolkit's own box, to the pixel.
TEST(Dialogs, AShortMessagesBoxIsWideEnoughForItsTitleALongOnesIsAsItWas)
{
    Dialogs real;
    const SeenBox noRecords = boxShownBy([&] { real.message(QStringLiteral("No records found.")); });
    const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    EXPECT_GE(noRecords.size.width(), titleFont.horizontalAdvance(defaultDialogTitle()) + 100);
    noRecords.picture.save(testOutputDir() + QStringLiteral("/dialogs_no_records_found.png"));

    struct Case {
        QString text;
        MsgButtons buttons;
        MsgIcon icon;
        QMessageBox::StandardButtons asked;
        QMessageBox::Icon shown;
    };
    const Case cases[] = {
        {QStringLiteral("Failed in attempt to write file STUDENTS.DAT; nothing was changed."), MsgButtons::Ok,
         MsgIcon::None, QMessageBox::Ok, QMessageBox::NoIcon},
        {QStringLiteral("Are you sure you want to clear this session's records?"), MsgButtons::YesNo,
         MsgIcon::Exclamation, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const SeenBox ours = boxShownBy([&] { real.message(c.text, c.buttons, c.icon); });
        const SeenBox toolkits = boxShownBy([&] {
            QMessageBox box(QApplication::activeWindow());
            box.setWindowTitle(defaultDialogTitle());
            box.setText(c.text);
            box.setStandardButtons(c.asked);
            box.setIcon(c.shown);
            box.exec();
        });
        EXPECT_EQ(ours.size.width(), toolkits.size.width());
        EXPECT_EQ(ours.size.height(), toolkits.size.height());
        EXPECT_TRUE(ours.picture == toolkits.picture);
    }
}
