#pragma once
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <optional>

#include "lesson_window/engine_state.h"
#include "platform/surface.h"

namespace corvanta {

// Small helpers for the test windows of the lesson flow, whose designs are
// given in twips and colours written 0xBBGGRR.

constexpr Colour kLightYellow = 0x80FFFF;
constexpr Colour kLightCyan = 0xFFFFC0;

void placeTwips(QWidget* w, int left, int top, int width, int height);
void setBackColour(QWidget* w, Colour back);

struct LabelLook {
    QString font = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = true;
    Colour fore = kBlack;
    Colour back = kWhite;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
};

QLabel* makeLabel(QWidget* parent, const QString& text, const LabelLook& look, int left, int top, int width,
                  int height);
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& text, int left, int top, int width,
                        int height, double points = 8.25, std::optional<Colour> back = std::nullopt);

// A fixed-size dialog whose client area is width x height twips.
void setupDialog(QDialog* d, const QString& objectName, int width, int height, Colour back);

// A test window whose title-bar close box (or Esc) answers as one of its
// buttons does, unless a button has answered already: left unanswered, the
// test's flags would send the next run the wrong way.
class TestWindow : public QDialog {
    Q_OBJECT
public:
    void reject() override;

protected:
    // The button that closing the window stands for.
    virtual void answerForClose() = 0;
    // Every button handler calls it before it closes the window.
    void markAnswered() { answered_ = true; }

private:
    bool answered_ = false;
};

// What the results windows of the lesson test and the unit test share: a
// Review button per problem, the percent correct and Continue, the default
// button, which closing the window stands for, and their handlers, which act
// on the test's run.
class TestResultsWindow : public TestWindow {
    Q_OBJECT
public:
    QLabel* lblTitle = nullptr;
    QLabel* lblPercent = nullptr;
    QPushButton* cmdContinue = nullptr;

    // Review: the problem under review, the window closed.
    void cmdReview_Click(int index);
    // Continue: the test's run over, the next run back at the lesson's start.
    void cmdContinue_Click();

protected:
    // The results of the run `run` of the engine state; rerunOnReview: a
    // review also asks for the next run (the unit test's driver ends there).
    TestResultsWindow(TestRun EngineState::*run, bool rerunOnReview) : run_(run), rerunOnReview_(rerunOnReview) {}
    // No problem under review, its explanation not asked for (on loading).
    void clearReview();
    // Continue at its place (twips).
    void addContinueButton(int left, int top, int width, int height, std::optional<Colour> back = std::nullopt);
    // The Review button of problem `index`, in `box`.
    QPushButton* addReviewButton(QWidget* box, int index, const QString& text, int left, int top, int width,
                                 int height);

private:
    void answerForClose() final { cmdContinue_Click(); }
    TestRun& run() const { return engine().*run_; }

    TestRun EngineState::*run_;
    bool rerunOnReview_;
};

// Creates a test window, shows it modally and unloads it; pending events are
// served once afterwards.
template <class Window>
void ShowTestWindow()
{
    {
        Window window;
        window.exec();
    }
    QCoreApplication::processEvents();
}

}  // namespace corvanta
