/*
 * Notes the closing before QDialog finishes it, and accepts Enter and Esc without passing them to
 * QDialog's default handling.
 */
#include "records/click_only_dialog.h"

#include <QKeyEvent>

namespace corvanta {

void ClickOnlyDialog::done(int r)
{
    closed_ = true;
    QDialog::done(r);
}

void ClickOnlyDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->accept(); return;
    default: QDialog::keyPressEvent(event);
    }
}

}  // namespace corvanta
