#pragma once
#include <QDialog>
#include <QString>

#include "lesson_window/engine_state.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QFrame;

namespace corvanta {
class Surface;

// "Program Overview": four tabs of fixed texts.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow();
    QTabWidget* sstabHelp = nullptr;
    Table1<QLabel*, 0, 2> lblOverview;
    Table1<QLabel*, 0, 2> lblMenu;
    Table1<QLabel*, 0, 3> lblLesson;
    QLabel* Label1 = nullptr;  // the tip
    QFrame* Line1 = nullptr;
    Table1<QLabel*, 0, 2> lblRecords;
    QPushButton* cmdOK = nullptr;
};

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow();
    Table1<QLabel*, 0, 5> Label1;
    QPushButton* cmdOK = nullptr;
};

class TechSupportWindow : public QDialog {
    Q_OBJECT
public:
    TechSupportWindow();
    Table1<QLabel*, 0, 3> Label1;
    QPushButton* cmdOK = nullptr;
};

class WelcomeWindow : public QDialog {
    Q_OBJECT
public:
    WelcomeWindow();
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Picture1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

class LogoWindow : public QDialog {
    Q_OBJECT
public:
    LogoWindow();
    Surface* Picture1 = nullptr;
    QLabel* lblProgramName = nullptr;
    QLabel* Label1 = nullptr;  // release
    Table1<QLabel*, 0, 1> Label2;
    QPushButton* Command1 = nullptr;
};

// The welcome notice's text: five paragraphs separated by two carriage returns.
QString welcomeNoticeText();

// The menu window's start-up sets these captions of the logo window, which
// creates it hidden; they stay until "Click to Continue" unloads it.
void LoadFrmLogoCaptions(const QString& programName, const QString& seriesUpper, const QString& release);
// The logo window, created hidden on first use (tests read its captions).
LogoWindow& frmLogo();
bool frmLogoLoaded();
void unloadFrmLogo();

// Places a dialog as CenterForm does and shows it modally; the dialog is
// deleted when it closes.
void showModal(QDialog* dialog);

}  // namespace corvanta
