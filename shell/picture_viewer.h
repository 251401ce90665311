#pragma once
#include <QDialog>

#include "lesson_window/engine_state.h"
#include "lesson_window/typed_number.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corvanta {
class Surface;

// The developer's viewer of the held pictures ("Form1").
class PictureViewerWindow : public QDialog {
    Q_OBJECT
public:
    PictureViewerWindow();
    Table1<QRadioButton*, 1, 4> optSource;
    QLabel* Label2 = nullptr;
    QLabel* lblImageInfo = nullptr;
    Surface* pic1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtImageNumber = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdDisplay_Click();
};

// Shown modally by the developer documentation; returns when "Exit" unloads it.
void ShowFrmViewpicGalleryImages();

}  // namespace corvanta
