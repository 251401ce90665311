/*
 * Builds the answer feedback dialog and the hints window and keeps the current instance of each in
 * a file-level pointer. An accessor creates the dialog on first use, the constructor registers it,
 * and the destructor clears the pointer if it still refers to that object. For feedback, a caller
 * first picks the verdict or the options-only look, then calls frmCorrectShowModal, which runs the
 * dialog, deletes it and returns the choice stored in gFeedbackChoice. The hints window is
 * modeless; it is hidden at once but deleted later, from the event loop.
 */
#include "lesson_window/lesson_dialogs.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/helpers.h"
#include "lesson_window/lesson_mode.h"
#include "lesson_window/wrapping_button.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace corvanta {
namespace {
CorrectDialog* correctDialog = nullptr;
RulesAndHintsDialog* rulesDialog = nullptr;

QImage correctPicture()
{
    QImage img(50, 50, QImage::Format_RGB32);
    img.fill(QColor(0xE7, 0xE7, 0xE7));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath bubble;
    bubble.addEllipse(QRectF(3, 3, 44, 36));
    bubble.moveTo(14, 34);
    bubble.lineTo(10, 47);
    bubble.lineTo(24, 38);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(bubble.simplified());
    p.setPen(QColor(0, 0, 255));
    p.setFont(mappedFont(QStringLiteral("Times New Roman"), 18, true));
    p.drawText(QRect(3, 3, 44, 36), Qt::AlignCenter, QStringLiteral("i"));
    return img;
}

QImage incorrectPicture()
{
    QImage img(50, 50, QImage::Format_RGB32);
    img.fill(QColor(0xE7, 0xE7, 0xE7));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF tri[3] = {{25, 3}, {47, 45}, {3, 45}};
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 220, 0));
    p.drawPolygon(tri, 3);
    p.setFont(mappedFont(QStringLiteral("Arial"), 18, true));
    p.drawText(QRect(3, 12, 44, 33), Qt::AlignCenter, QStringLiteral("!"));
    return img;
}

QLabel* label(QWidget* parent, const QString& text, const QFont& font, int l, int t, int w, int h)
{
    auto* lbl = new QLabel(text, parent);
    lbl->setFont(font);
    // Positions and sizes arrive in twips and are converted here, because Qt works in pixels.
    lbl->setGeometry(twips(l), twips(t), twips(w), twips(h));
    return lbl;
}
}  // namespace

CorrectDialog::CorrectDialog()
{
    // Registering here is what lets frmCorrect call new without keeping the result.
    correctDialog = this;
    setBlankWindowTitle(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips(5460), twips(4275));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE7, 0xE7, 0xE7));
    setPalette(pal);
    setAutoFillBackground(true);

    picResult = new Surface(this);
    picResult->setBackColor(0xE7E7E7);
    picResult->setGeometryPx(0, twips(600), twips(660), twips(750));
    picCorrect = correctPicture();
    picIncorrect = incorrectPicture();

    lblInfo1 = label(this, QStringLiteral("Your answer is:"), mappedFont(QStringLiteral("Arial"), 12, true), 720, 600,
                     2000, 330);
    lblInfo2 = label(this, QString(), mappedFont(QStringLiteral("Arial"), 18, true), 720, 960, 1935, 495);
    lblInfo2->setAlignment(Qt::AlignCenter);
    lblInfo3 = label(this, QStringLiteral("Please select one of the choices to the right"),
                     mappedFont(QStringLiteral("MS Sans Serif"), 12, true), 720, 1920, 1815, 1335);
    lblInfo3->setWordWrap(true);
    lblInfo3->setStyleSheet(QStringLiteral("color: #0000ff;"));

    // The engraved separator: a grey line with a white one beside it.
    auto* grey = new QFrame(this);
    grey->setGeometry(twips(2760), twips(240), 1, twips(4080 - 240));
    grey->setStyleSheet(QStringLiteral("background-color: #848484;"));
    auto* white = new QFrame(this);
    white->setGeometry(twips(2730), twips(240), 1, twips(4080 - 240));
    white->setStyleSheet(QStringLiteral("background-color: #ffffff;"));

    static const char* const captions[5] = {"Try problem again", "Try a Different   Problem",
                                            "See Explanation of Problem", "See an example", "Leave Lesson"};
    // Options 3 and 4 share the top 3240: option 3 is disabled and hidden below, so "Leave Lesson"
    // alone shows in that place.
    static const int tops[5] = {400, 1347, 2309, 3240, 3240};
    for (int i = 0; i < 5; ++i) {
        // Two-line captions: "Try a Different" above "Problem", and so on.
        cmdOption[i] = new WrappingButton(QString::fromLatin1(captions[i]), this);
        cmdOption[i]->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        cmdOption[i]->setGeometry(twips(3000), twips(tops[i]), twips(2175), twips(615));
        // Without auto-default, Enter does not choose an option merely because the dialog made its
        // button the default.
        cmdOption[i]->setAutoDefault(false);
        // i is captured by value, so each button keeps its own index after the loop ends.
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    cmdOption[3]->setEnabled(false);
    cmdOption[3]->hide();
    CenterForm(this);
}

CorrectDialog::~CorrectDialog()
{
    // An object that is no longer the registered one must not clear its successor's entry.
    if (correctDialog == this)
        correctDialog = nullptr;
}

void CorrectDialog::cmdOption_Click(int index)
{
    // The stored option is one more than the button index: button 0 stores 1, button 4 stores 5.
    // It is stored before done() ends the modal loop, so it is ready when frmCorrectShowModal
    // reads it.
    engine().gFeedbackChoice = index + 1;
    done(QDialog::Accepted);
}

void CorrectDialog::reject()
{
    // Escape and the title bar's close button both arrive here through QDialog, so the choice must
    // be set before the base call ends the modal loop.
    engine().gFeedbackChoice = static_cast<int>(ResultOption::DifferentProblem);
    QDialog::reject();
}

CorrectDialog& frmCorrect()
{
    if (!correctDialog)
        new CorrectDialog();
    return *correctDialog;
}

bool frmCorrectLoaded() { return correctDialog != nullptr; }

void frmCorrectShowVerdict(bool correct)
{
    CorrectDialog& d = frmCorrect();
    // The same instance may have been switched to the options-only look, so the three widgets are
    // shown again.
    d.picResult->show();
    d.lblInfo1->show();
    d.lblInfo2->show();
    d.picResult->cls();
    const QImage& pic = correct ? d.picCorrect : d.picIncorrect;
    d.picResult->blit(0, 0, pic.width(), pic.height(), pic, 0, 0);
    d.lblInfo2->setText(correct ? QStringLiteral("Correct") : QStringLiteral("Incorrect"));
    d.lblInfo2->setStyleSheet(correct ? QStringLiteral("color: #0000ff;") : QStringLiteral("color: #ff0000;"));
}

void frmCorrectShowOptionsOnly()
{
    CorrectDialog& d = frmCorrect();
    d.picResult->hide();
    d.lblInfo1->hide();
    d.lblInfo2->hide();
}

int frmCorrectShowModal()
{
    CorrectDialog* d = &frmCorrect();
    engine().gFeedbackChoice = 0;
    d->exec();
    // The pointer is cleared before the delete, so the next frmCorrect call builds a new dialog
    // and a verdict set for this one does not carry over. The result lives in the engine state, so
    // it can still be read once the dialog is gone.
    correctDialog = nullptr;
    delete d;
    return engine().gFeedbackChoice;
}

RulesAndHintsDialog::RulesAndHintsDialog(QWidget* owner) : QDialog(owner)
{
    rulesDialog = this;
    setWindowTitle(QStringLiteral("Hints"));
    setModal(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(twips(4680), twips(3195));
    picture_ = new Surface(this);
    picture_->setBackColor(kWhite);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->resize(twips(1095), twips(300));
    connect(cmdClose, &QPushButton::clicked, this, &RulesAndHintsDialog::cmdClose_Click);
}

RulesAndHintsDialog::~RulesAndHintsDialog()
{
    if (rulesDialog == this)
        rulesDialog = nullptr;
}

void RulesAndHintsDialog::cmdClose_Click()
{
    unloadFrmRulesAndHints();
    if (frmQMLoaded())
        frmQM().cmdShowRulesAndHints->setEnabled(true);
}

void RulesAndHintsDialog::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar is the Close button.
    event->ignore();
    // The ignored event keeps Qt from closing the window itself; this call hides it, schedules its
    // deletion and re-enables the lesson window's button.
    cmdClose_Click();
}

RulesAndHintsDialog& frmRulesAndHints()
{
    // With the lesson window loaded, the dialog becomes its child and is destroyed with it; the
    // destructor then clears the pointer.
    if (!rulesDialog)
        new RulesAndHintsDialog(frmQMLoaded() ? &frmQM() : nullptr);
    return *rulesDialog;
}

bool frmRulesAndHintsLoaded() { return rulesDialog != nullptr; }

void unloadFrmRulesAndHints()
{
    // deleteLater is needed because the call can come from the dialog's own click or close
    // handler, which is still running. The pointer is cleared first, so a request for the window
    // before the deletion builds a new one, and the old destructor then leaves that new entry
    // alone. With no window loaded, nothing happens.
    if (rulesDialog) {
        RulesAndHintsDialog* d = rulesDialog;
        rulesDialog = nullptr;
        d->hide();
        d->deleteLater();
    }
}

}  // namespace corvanta
