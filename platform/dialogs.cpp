#include "platform/dialogs.h"

#include "platform/fatal.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace corvanta {
namespace {
Dialogs* installed = nullptr;

QMessageBox::StandardButtons standardButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

MsgResult firstButtonResult(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    default: return MsgResult::Ok;
    }
}
}  // namespace

QString defaultDialogTitle() { return QStringLiteral("Corvanta"); }

DialogTitle DialogTitle::none()
{
    DialogTitle t;
    t.none_ = true;
    return t;
}

QString DialogTitle::shown() const
{
    if (none_)
        return {};
    return text_.isEmpty() ? defaultDialogTitle() : text_;
}

namespace {
// The text to give the window system for a title.
QString windowTitleFor(const DialogTitle& title) { return title.isNone() ? QStringLiteral(" ") : title.shown(); }

// The width a title bar needs to show `title` whole. The window manager draws
// the bar in a font of its own and cannot be asked for it, so the text is
// measured in the system's title font. Beside the text the bar holds the
// window's icon at one end and up to three buttons (minimize, maximize,
// close) at the other, each a square about a line of that font high, with
// margins between and around them worth about two squares more: six lines'
// height in all.
int titleBarWidth(const QString& title)
{
    const QFontMetrics font(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    return font.horizontalAdvance(title) + 6 * font.height();
}

// A message box is made as narrow as its text and buttons allow, which can cut
// a short message's title on the bar: a row of no height across the box's
// grid keeps the box as wide as its title needs (never wider than the
// screen). A box that its text makes wider already is laid out as before.
void keepTitleWhole(QMessageBox& box, const DialogTitle& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid || title.shown().isEmpty())
        return;
    const QMargins outer = box.contentsMargins(), inner = grid->contentsMargins();
    const int width = std::min(titleBarWidth(title.shown()), box.screen()->availableGeometry().width()) -
                      outer.left() - outer.right() - inner.left() - inner.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
}  // namespace

void setBlankWindowTitle(QWidget* window) { window->setWindowTitle(windowTitleFor(DialogTitle::none())); }

MsgResult Dialogs::message(const QString& text, MsgButtons buttons, MsgIcon icon, const DialogTitle& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(windowTitleFor(title));
    box.setText(text);
    box.setStandardButtons(standardButtons(buttons));
    switch (icon) {
    case MsgIcon::None: break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    keepTitleWhole(box, title);
    switch (box.exec()) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    default:
        // Closing the box by its title bar is its cancel (or its only button).
        return buttons == MsgButtons::Ok ? MsgResult::Ok
             : buttons == MsgButtons::YesNo ? MsgResult::No
             : buttons == MsgButtons::AbortRetryIgnore ? MsgResult::Abort
                                                        : MsgResult::Cancel;
    }
}

std::optional<QString> Dialogs::input(const QString& prompt, const DialogTitle& title, const QString& initial,
                                      bool password, std::optional<QPoint> topLeft)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(windowTitleFor(title));
    box.setLabelText(prompt);
    box.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    box.setTextValue(initial);
    // A box that was moved is not centred again when it is shown.
    if (topLeft)
        box.move(*topLeft);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

void Dialogs::beep() { QApplication::beep(); }

void Dialogs::setWaitCursor(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

Dialogs& Dialogs::instance()
{
    static Dialogs real;
    return installed ? *installed : real;
}

void Dialogs::install(Dialogs* dialogs) { installed = dialogs; }

void installFatalEndMessageBox()
{
    setFatalEndReporter([](const QString& text) { Dialogs::instance().message(text, MsgButtons::Ok, MsgIcon::None); });
}

MsgResult ScriptedDialogs::message(const QString& text, MsgButtons buttons, MsgIcon icon, const DialogTitle& title)
{
    shown.push_back({text, title.shown(), buttons, icon});
    if (answers.empty())
        return firstButtonResult(buttons);
    MsgResult r = answers.front();
    answers.pop_front();
    return r;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const DialogTitle& title,
                                              const QString& initial, bool, std::optional<QPoint> topLeft)
{
    prompts.push_back(prompt);
    inputTitles.push_back(title.shown());
    inputPositions.push_back(topLeft);
    if (inputs.empty())
        return initial;
    const bool cancelled = !inputs.front().has_value();
    const QString text = cancelled ? QString() : *inputs.front();
    inputs.pop_front();
    if (cancelled)
        return std::nullopt;
    return text;
}

}  // namespace corvanta
