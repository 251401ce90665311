// Message and input boxes: the title each asks for, in the scripted service
// and in the real boxes (read from the box while it is open, then closed).
#include "platform/dialogs.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace corvanta;

namespace {
// Runs `show` while a timer reads the title of the box it opens and closes it.
QString titleOfBoxShownBy(const std::function<void()>& show)
{
    QString title = QStringLiteral("(no box)");
    QTimer reader;
    reader.setInterval(5);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            title = box->windowTitle();
            box->close();
        }
    });
    reader.start();
    show();
    return title;
}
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
