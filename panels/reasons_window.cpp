/*
 * Shows a numbered statement and its reason in a fixed-size dialog, of which one instance at a
 * time is registered in a file-wide pointer. frmGeoUtility creates it on demand, and the text
 * routines reach its picture through that function. Showing or activating the window prints the
 * content again from the engine state; closing it unregisters the window, so the next use builds a
 * new one.
 */
#include "panels/reasons_window.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/helpers.h"
#include "panels/utility_text.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <QEvent>
#include <QPushButton>

namespace corvanta {
namespace {
ReasonsWindow* loaded = nullptr;
}  // namespace

ReasonsWindow::ReasonsWindow()
{
    // frmGeoUtility returns this pointer and not the result of new, so the constructor must set
    // it.
    loaded = this;
    setWindowTitle(QStringLiteral("Reasons - Explanations"));
    // 8000 by 3790 window units.
    setFixedSize(533, 253);
    CenterForm(this);
    picture_ = new Surface(this);
    picture_->setGeometryPx(0, 0, width(), height());
    picture_->setBackColor(kWhite);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setFont(mappedFont(QStringLiteral("Arial"), 9.75, true));
    cmdClose->setGeometry(440, 8, 73, 25);
    cmdClose->raise();  // above the picture, which covers the whole window
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    utilityState().guBackColor = kWhite;
}

ReasonsWindow::~ReasonsWindow()
{
    // A closed window is destroyed later, when a newer one may already be registered; that one's
    // pointer must stay.
    if (loaded == this)
        loaded = nullptr;
}

void ReasonsWindow::Form_Activate()
{
    const EngineState& e = engine();
    Surface& pic = *picture_;
    pic.setBackColor(kWhite);
    pic.cls();
    // Has to precede the printing, which wraps at this limit: 533 pixels with 16-pixel columns
    // give 33 - 2 = 31.
    utilityState().guCols = pic.bufferWidth() / e.gColWidth - 2;
    guLocate(1, 1);
    guSetColor(kRed);
    guWordWrap("Statement #" + e.gReasonStatementNum + " - Reason");
    // Drawn in the surface's current colour, so it is red only while it stands before the change
    // to black.
    guvoDrawHorizLine(1.75, 1, 31, 2);
    guSetColor(kBlack);
    guLocate(2.5, 1);
    guWordWrap(e.gReasonText);
}

void ReasonsWindow::cmdClose_Click()
{
    if (loaded == this)
        loaded = nullptr;
    hide();
    // Deletion waits for the event loop, because this runs inside the clicked signal of a button
    // the window owns.
    deleteLater();
}

void ReasonsWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes on losing activation as well, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void ReasonsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Activation does not always come under every platform; printing twice
    // shows the same content, since the picture is cleared first.
    Form_Activate();
}

ReasonsWindow& frmGeoUtility()
{
    if (!loaded)
        new ReasonsWindow();
    return *loaded;
}

bool frmGeoUtilityLoaded() { return loaded != nullptr; }

}  // namespace corvanta
