#pragma once
#include <QImage>
#include <QWidget>

#include "lesson_window/engine_state.h"
#include "platform/surface.h"

class QPushButton;

namespace corvanta {

// The program tour: pictures of the program's windows with a small
// navigation box ("Restart Tour", "Next", "End Tour") on top.
class TourWindow : public QWidget {
    Q_OBJECT
public:
    TourWindow();
    Surface* picTourBkgd = nullptr;
    Surface* picTourNavBoxOuter = nullptr;
    Surface* picTourNavBoxInner = nullptr;
    Table1<QPushButton*, 1, 3> cmdNav;
    int TourPageNum = 1;

    void cmdNav_Click(int index);
    void ShowTourPage();
    void SetTourNavBox(double left, double top, double width, double height, Colour outer, Colour inner);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setBackdrop(const QImage& image);
    void drawInnerPicture();
    void drawArrow(const QImage& arrow, double row, double column);
    void endTour();

    QImage innerPicture_;
};

// Opens the tour modeless and hides the menu window.
void ShowFrmTour();
TourWindow* frmTourIfLoaded();

}  // namespace corvanta
