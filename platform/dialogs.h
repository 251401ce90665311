#pragma once
#include <QPoint>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace corvanta {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// Title of every message box that names no title of its own.
QString defaultDialogTitle();

// The title a message or input box asks for: the default title when it names
// none (or an empty text), else its text; none() asks for an empty title bar.
class DialogTitle {
public:
    DialogTitle() = default;
    DialogTitle(const QString& text) : text_(text) {}
    DialogTitle(const char* text) : text_(QString::fromUtf8(text)) {}
    static DialogTitle none();

    bool isNone() const { return none_; }
    // What the title bar shows: empty for none().
    QString shown() const;

private:
    QString text_;
    bool none_ = false;
};

// Gives a window an empty title bar. The window system fills an empty title
// with the program's name, so the bar gets a single blank.
void setBlankWindowTitle(QWidget* window);

// Message boxes, input boxes, the beep and the wait cursor behind one
// service, so that tests can script the answers and read the texts.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult message(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                              MsgIcon icon = MsgIcon::None, const DialogTitle& title = {});
    // The typed text, or nothing when the user cancelled. topLeft places the
    // box's upper-left corner on the screen (pixels); without it the box is
    // centred over the active window.
    virtual std::optional<QString> input(const QString& prompt, const DialogTitle& title = {},
                                         const QString& initial = {}, bool password = false,
                                         std::optional<QPoint> topLeft = std::nullopt);
    virtual void beep();
    virtual void setWaitCursor(bool on);

    static Dialogs& instance();
    // Installs a replacement (not owned); nullptr restores the real dialogs.
    static void install(Dialogs* dialogs);
};

// Makes every ending of the program (fatalEnd) that has a text show it in a
// message box of the dialogs service. The program calls it once at start-up.
void installFatalEndMessageBox();

// Answers queued by a test; a message with no queued answer takes the first
// button's result (OK, Yes, Retry, Abort). Every text shown is kept.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString text;
        QString title;  // as the title bar shows it: the default, or empty for none()
        MsgButtons buttons;
        MsgIcon icon;
    };

    MsgResult message(const QString& text, MsgButtons buttons, MsgIcon icon, const DialogTitle& title) override;
    std::optional<QString> input(const QString& prompt, const DialogTitle& title, const QString& initial,
                                 bool password, std::optional<QPoint> topLeft) override;
    void beep() override { ++beeps; }
    void setWaitCursor(bool on) override { waitCursor = on; }

    std::deque<MsgResult> answers;
    std::deque<std::optional<QString>> inputs;
    std::vector<Shown> shown;
    std::vector<QString> prompts;
    std::vector<QString> inputTitles;  // as shown, like Shown::title
    std::vector<std::optional<QPoint>> inputPositions;
    int beeps = 0;
    bool waitCursor = false;
};

}  // namespace corvanta
