#pragma once
// Drawing steps the unit 6 lessons share.
#include "drawing/form_canvas.h"
#include "platform/fonts.h"

namespace corvanta::unit6 {

// The bold font a form's texts take from here on.
inline void SetFormFont(int canvas, const char* name, double size)
{
    FormSurface(canvas).setFont(mappedFont(QString::fromLatin1(name), size, true));
}

}  // namespace corvanta::unit6
