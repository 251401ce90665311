/*
 * Shows a three-page tour in one window that takes the menu window's place while it is open. Each
 * button click sets the page number and ShowTourPage redraws from it: backdrop first, then the
 * navigation box, then the arrow, which is painted into the backdrop's pixels. Positions of the
 * arrow come from the engine's shared grid values, which the constructor sets before it shows page
 * 1. Both ways of closing pass through closeEvent, which brings the menu back.
 */
#include "shell/tour_window.h"

#include "lesson_window/helpers.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "shell/held_pictures.h"
#include "shell/menu_window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <cmath>

namespace corvanta {
namespace {
TourWindow* loaded = nullptr;
// A Colour keeps blue in the high byte and red in the low one: 0xCE is 206 blue, 0x31 is 49 red.
constexpr Colour kNavOuter = 0xCEAD31;  // RGB(49, 173, 206)
constexpr Colour kNavInner = 0xFFFFC0;  // RGB(192, 255, 255)
}  // namespace

TourWindow::TourWindow()
{
    loaded = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Corvanta - Program Tour"));
    // Fifteen twips make a pixel here, so the window is 867 by 693; the backdrop below is 668
    // high.
    setFixedSize(13005 / 15, 10395 / 15);
    CenterForm(this);

    auto& e = engine();
    // drawArrow turns rows and columns into pixels with these, so they must be set before the
    // first page is shown.
    e.gRowHeight = 25;
    e.gColWidth = 16;
    e.gLeftMargin = 16;
    e.gTopMargin = 5;
    e.gWbLeftMargin = 16;
    e.gWbTopMargin = 5;

    picTourBkgd = new Surface(this);
    picTourBkgd->setGeometryPx(0, 0, 13005 / 15, 10020 / 15);
    picTourNavBoxOuter = new Surface(picTourBkgd);
    picTourNavBoxOuter->setBackColor(kNavOuter);
    picTourNavBoxInner = new Surface(picTourNavBoxOuter);
    picTourNavBoxInner->setBackColor(kNavInner);
    const char* const captions[3] = {"Restart Tour", "Next", "End Tour"};
    for (int i = 1; i <= 3; ++i) {
        cmdNav[i] = new QPushButton(QString::fromLatin1(captions[i - 1]), picTourNavBoxInner);
        cmdNav[i]->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        cmdNav[i]->setStyleSheet(QStringLiteral("background-color: #e0e0e0;"));
        cmdNav[i]->resize(83, 33);
        connect(cmdNav[i], &QPushButton::clicked, this, [this, i] { cmdNav_Click(i); });
    }
    // Comes last because ShowTourPage uses the surfaces and buttons made above.
    TourPageNum = 1;
    ShowTourPage();
}

void TourWindow::cmdNav_Click(int index)
{
    switch (index) {
    case 1:
        TourPageNum = 1;
        ShowTourPage();
        break;
    case 2:
        ++TourPageNum;
        ShowTourPage();
        break;
    case 3: endTour(); break;
    default: break;
    }
}

void TourWindow::ShowTourPage()
{
    switch (TourPageNum) {
    case 1:
        setBackdrop(heldPicture(HeldSource::TourScreens, 1));
        SetTourNavBox(230, 125, 400, 450, kNavOuter, kNavInner);
        // Set after the box has its place; SetTourNavBox on later pages draws this same picture
        // again.
        innerPicture_ = heldPicture(HeldSource::TourText, 1);
        drawInnerPicture();
        drawArrow(heldPicture(HeldSource::TourArrows, 1), -10, -10);
        cmdNav[1]->setEnabled(false);
        break;
    case 2:
        setBackdrop(heldPicture(HeldSource::TourScreens, 2));
        SetTourNavBox(10, 200, 330, 385, kNavOuter, kNavInner);
        // Row 18, column 20 puts the arrow's top left corner at x 320, y 405.
        drawArrow(heldPicture(HeldSource::TourArrows, 2), 18, 20);
        cmdNav[1]->setEnabled(true);
        break;
    case 3:
        setBackdrop(heldPicture(HeldSource::TourScreens, 5));
        SetTourNavBox(10, 200, 330, 385, kNavOuter, kNavInner);
        cmdNav[1]->setEnabled(true);
        break;
    default: break;
    }
}

void TourWindow::SetTourNavBox(double left, double top, double width, double height, Colour outer, Colour inner)
{
    const auto whole = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    picTourNavBoxOuter->setGeometryPx(whole(left), whole(top), whole(width), whole(height));
    picTourNavBoxOuter->setBackColor(outer);
    picTourNavBoxInner->setGeometryPx(16, 16, whole(width - 35), whole(height - 35));
    picTourNavBoxInner->setBackColor(inner);
    drawInnerPicture();
    const int innerHeight = picTourNavBoxInner->height();
    const int innerWidth = picTourNavBoxInner->width();
    cmdNav[1]->move(8, innerHeight - 48);
    // Spreads the buttons evenly between 8-pixel margins. On page 1 the inner box is 365 wide, so
    // the gap is (365 - 16 - 249) / 2 = 50 and the buttons stand at x 8, 141 and 274.
    const float gap = static_cast<float>(innerWidth - 16 - 3 * cmdNav[1]->width()) / 2.0f;
    cmdNav[2]->move(whole(cmdNav[1]->x() + cmdNav[1]->width() + gap), innerHeight - 48);
    cmdNav[3]->move(whole(cmdNav[2]->x() + cmdNav[2]->width() + gap), innerHeight - 48);
}

void TourWindow::setBackdrop(const QImage& image)
{
    // Clears the previous page and its arrow first; a null image leaves the backdrop blank.
    picTourBkgd->cls();
    if (!image.isNull())
        picTourBkgd->blit(0, 0, image.width(), image.height(), image, 0, 0);
    picTourBkgd->refresh();
}

// The inner box's picture stays through a new back colour, as a picture does.
void TourWindow::drawInnerPicture()
{
    if (!innerPicture_.isNull())
        picTourNavBoxInner->blit(0, 0, innerPicture_.width(), innerPicture_.height(), innerPicture_, 0, 0);
    picTourNavBoxInner->refresh();
}

// The arrow's white pixels leave the backdrop visible.
void TourWindow::drawArrow(const QImage& arrow, double row, double column)
{
    if (arrow.isNull())
        return;
    const auto& e = engine();
    const int x0 = static_cast<int>(std::nearbyint((column - 1) * e.gColWidth + e.gLeftMargin));
    const int y0 = static_cast<int>(std::nearbyint((row - 2) * e.gRowHeight + e.gTopMargin));
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x) {
            // The mask drops the alpha byte, so white is recognised whatever its alpha.
            const QRgb p = arrow.pixel(x, y) & 0xFFFFFF;
            if (p != 0xFFFFFF)
                picTourBkgd->setPixel(x0 + x, y0 + y, fromRgb(p));
        }
    picTourBkgd->refresh();
}

void TourWindow::endTour()
{
    // The menu is shown before this window closes, so a visible window remains throughout.
    frmMenu().show();
    close();
}

void TourWindow::closeEvent(QCloseEvent* event)
{
    // Closing by the frame ends the tour as "End Tour" does, so the menu
    // window comes back.
    if (loaded == this)
        loaded = nullptr;
    // Asks first whether the menu is loaded, so closing the tour does not call frmMenu() without
    // one.
    if (frmMenuLoaded())
        frmMenu().show();
    event->accept();
}

void ShowFrmTour()
{
    auto* tour = new TourWindow;
    tour->show();
    // Hidden only once the tour is up, for the same reason as in endTour.
    frmMenu().hide();
}

TourWindow* frmTourIfLoaded() { return loaded; }

}  // namespace corvanta
