#pragma once
#include <QString>

class QWidget;

namespace corvanta {

// Slides a control of the lesson window one pixel a step: rows down and
// columns right (negative up and left), one axis after the other ("H" or
// "V" first when both are given), repainting the lesson panel after each
// step and pacing by the animation step delay at speed sp. Both distances 0,
// or two distances with another first direction, end the program.
void SlideControl(QWidget* control, double rows, double cols, const QString& first, int sp);

}  // namespace corvanta
