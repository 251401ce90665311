#include "shell/picture_viewer.h"

#include "lesson_window/wrapping_button.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "shell/held_pictures.h"
#include "shell/small_windows.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace corvanta {
namespace {
constexpr int tw(int twips) { return (twips + 7) / 15; }

template <typename W>
W* place(W* w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return w;
}
}  // namespace

PictureViewerWindow::PictureViewerWindow()
{
    setWindowTitle(QStringLiteral("Form1"));
    // Taller than the design's 9585, whose bottom row of controls (down to
    // 9615) would lose the lower edge of "Display Image" and "Exit".
    setFixedSize(tw(14055), tw(9735));
    const QFont bold = mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    setFont(bold);

    // The frame and its options are wider than designed, so that the
    // sources' names fit beside their indicators in the stand-in font.
    auto* frame = place(new QGroupBox(QStringLiteral("Source"), this), 3000, 120, 6420, 1095);
    optSource[1] = place(new QRadioButton(QStringLiteral("frmHoldPictures"), frame), 240, 240, 2950, 255);
    optSource[4] = place(new QRadioButton(QStringLiteral("frmTourHoldPictures-Text"), frame), 3300, 240, 2950, 255);
    optSource[2] = place(new QRadioButton(QStringLiteral("frmTourHoldPictures-Screens"), frame), 240, 600, 2950, 255);
    optSource[3] = place(new QRadioButton(QStringLiteral("frmTourHoldPictures-Arrows"), frame), 3300, 600, 2950, 255);
    optSource[1]->setChecked(true);

    Label2 = place(new QLabel(QStringLiteral("Image Width, Height (approx.)"), this), 240, 240, 1455, 495);
    Label2->setWordWrap(true);
    lblImageInfo = place(new QLabel(this), 1800, 240, 975, 495);
    lblImageInfo->setStyleSheet(QStringLiteral("background-color: white;"));
    pic1 = new Surface(this);
    pic1->setGeometryPx(tw(240), tw(1320), tw(13575), tw(7695));
    pic1->setBackColor(0xC0FFFF);
    // Raised from 9000 so that its three lines end inside the window.
    Label1 = place(new QLabel(QStringLiteral("Enter Image Number"), this), 1080, 8850, 735, 735);
    Label1->setWordWrap(true);
    txtImageNumber = place(new QLineEdit(this), 2040, 9120, 1095, 375);
    cmdDisplay = place(new WrappingButton(QStringLiteral("Display Image"), this), 3360, 9120, 1095, 495);
    cmdExit = place(new QPushButton(QStringLiteral("Exit"), this), 4560, 9120, 1095, 495);
    connect(cmdDisplay, &QPushButton::clicked, this, [this] { cmdDisplay_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
}

void PictureViewerWindow::cmdDisplay_Click()
{
    // Halves go to the even number, as the typed number is rounded.
    const double value = std::nearbyint(LeadingNumberValue(txtImageNumber->text()));
    int source = 0;
    for (int i = 1; i <= 4 && !source; ++i)
        if (optSource[i]->isChecked())
            source = i;
    if (!source) {
        Dialogs::instance().message(QStringLiteral("Select a source"));
        return;
    }
    const int number = std::fabs(value) < 1e6 ? static_cast<int>(value) : -1;
    const QImage image = heldPicture(static_cast<HeldSource>(source), number);
    pic1->cls();
    if (image.isNull()) {
        lblImageInfo->clear();
        pic1->refresh();
        Dialogs::instance().message(QStringLiteral("There is no picture %1 in this source.").arg(value));
        return;
    }
    pic1->blit(0, 0, image.width(), image.height(), image, 0, 0);
    pic1->refresh();
    // The pixel size at 96 dots per inch.
    lblImageInfo->setText(QStringLiteral("%1, %2").arg(image.width()).arg(image.height()));
}

void ShowFrmViewpicGalleryImages() { showModal(new PictureViewerWindow); }

}  // namespace corvanta
