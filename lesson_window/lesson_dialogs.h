#pragma once
#include <QDialog>
#include <QImage>
#include <array>

class QLabel;
class QPushButton;

namespace corvanta {
class Surface;

// The answer feedback dialog: the verdict (or only the options) and the
// choice of what to do next, which it stores in gFeedbackChoice (ResultOption).
class CorrectDialog : public QDialog {
    Q_OBJECT
public:
    CorrectDialog();
    ~CorrectDialog() override;
    Surface* picResult = nullptr;
    QImage picCorrect;    // blue "i" in a speech bubble
    QImage picIncorrect;  // yellow warning triangle
    QLabel* lblInfo1 = nullptr;
    QLabel* lblInfo2 = nullptr;
    QLabel* lblInfo3 = nullptr;
    std::array<QPushButton*, 5> cmdOption{};

    void cmdOption_Click(int index);

protected:
    // Closed without a choice: "Try a Different   Problem".
    void reject() override;
};

CorrectDialog& frmCorrect();
bool frmCorrectLoaded();
// The verdict form: picture, "Your answer is:" and "Correct"/"Incorrect".
void frmCorrectShowVerdict(bool correct);
// The options-only form.
void frmCorrectShowOptionsOnly();
// Shows the dialog modally, then unloads it; returns the chosen option
// (gFeedbackChoice, a ResultOption's number).
int frmCorrectShowModal();

// The Rules and Hints window, modeless beside the lesson window.
class RulesAndHintsDialog : public QDialog {
    Q_OBJECT
public:
    explicit RulesAndHintsDialog(QWidget* owner);
    ~RulesAndHintsDialog() override;
    Surface& picRulesAndHints() { return *picture_; }
    QPushButton* cmdClose = nullptr;
    void cmdClose_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Surface* picture_ = nullptr;
};

RulesAndHintsDialog& frmRulesAndHints();
bool frmRulesAndHintsLoaded();
void unloadFrmRulesAndHints();

}  // namespace corvanta
