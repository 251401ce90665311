/*
 * Holds the widget helpers and the shared button behaviour of the test windows. The helpers
 * convert twips to pixels and the colour values to Qt's form, so callers pass design values
 * unchanged. The results windows' handlers first mark the window as answered, then update the test
 * run or the engine state, and close the window last, so the flags are ready when exec() returns.
 */
#include "lesson_flow/window_kit.h"

#include "lesson_window/frmQM.h"
#include "platform/fonts.h"

namespace corvanta {

void placeTwips(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void setBackColour(QWidget* w, Colour back)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(toRgb(back)));
    w->setPalette(pal);
    // Without this a plain child widget does not paint its own background, and the palette colour
    // would not show.
    w->setAutoFillBackground(true);
}

QLabel* makeLabel(QWidget* parent, const QString& text, const LabelLook& look, int left, int top, int width,
                  int height)
{
    auto* l = new QLabel(text, parent);
    l->setFont(mappedFont(look.font, look.points, look.bold));
    l->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                         .arg(QColor(toRgb(look.fore)).name(), QColor(toRgb(look.back)).name()));
    l->setAlignment(look.align);
    l->setWordWrap(look.wrap);
    placeTwips(l, left, top, width, height);
    return l;
}

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& text, int left, int top, int width,
                        int height, double points, std::optional<Colour> back)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setFont(mappedFont(QStringLiteral("MS Sans Serif"), points, true));
    if (back)
        b->setStyleSheet(QStringLiteral("background-color: %1;").arg(QColor(toRgb(*back)).name()));
    placeTwips(b, left, top, width, height);
    return b;
}

// An unanswered close is handed to answerForClose, which must mark the window answered and close
// it itself. If it does so through reject(), that second call gets past the check and reaches
// QDialog::reject.
void TestWindow::reject()
{
    if (!answered_) {
        answerForClose();
        return;
    }
    QDialog::reject();
}

// The run is kept, with only the problem number set, so its results remain there for the review.
void TestResultsWindow::cmdReview_Click(int index)
{
    markAnswered();
    if (rerunOnReview_)
        engine().gRerunLesson = 1;
    run().ReviewProblem = index;
    accept();
}

void TestResultsWindow::cmdContinue_Click()
{
    markAnswered();
    // Assigning an empty value resets the whole run, not just the review fields as clearReview
    // does.
    run() = {};
    engine().gSection = 0;
    accept();
}

void TestResultsWindow::clearReview()
{
    run().ReviewProblem = 0;
    run().ReviewExplain = 0;
}

void TestResultsWindow::addContinueButton(int left, int top, int width, int height, std::optional<Colour> back)
{
    cmdContinue = makeButton(this, QStringLiteral("cmdContinue"), QStringLiteral("Continue"), left, top, width, height,
                             8.25, back);
    cmdContinue->setDefault(true);
    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });
}

QPushButton* TestResultsWindow::addReviewButton(QWidget* box, int index, const QString& text, int left, int top,
                                                int width, int height)
{
    QPushButton* b = makeButton(box, QStringLiteral("cmdReview%1").arg(index), text, left, top, width, height);
    connect(b, &QPushButton::clicked, this, [this, index] { cmdReview_Click(index); });
    return b;
}

void setupDialog(QDialog* d, const QString& objectName, int width, int height, Colour back)
{
    d->setObjectName(objectName);
    d->setModal(true);
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                      Qt::MSWindowsFixedSizeDialogHint);
    d->setFixedSize(twips(width), twips(height));
    setBackColour(d, back);
}

}  // namespace corvanta
