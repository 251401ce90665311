#pragma once
// Drawing steps and the answer layout the unit 6 lessons share.
#include "drawing/form_canvas.h"
#include "lessons/frame/lesson_frame.h"
#include "platform/fonts.h"

namespace corvanta::unit6 {

// The bold font a form's texts take from here on.
inline void SetFormFont(int canvas, const char* name, double size)
{
    FormSurface(canvas).setFont(mappedFont(QString::fromLatin1(name), size, true));
}

// The answer boxes of the register and the statement: two columns of money
// amounts from row 17, their texts drawn 3 pixels higher.
inline const lessons::AnswerLayout kMoneyAnswerLayout{.layout = 2,
                                                      .row = 17,
                                                      .col1 = 1,
                                                      .col2 = 21,
                                                      .col3 = 0,
                                                      .boxWidth = 16,
                                                      .boxHeight = 45,
                                                      .gap = 23,
                                                      .fontName = "Courier New",
                                                      .fontSize = 20,
                                                      .textOffset = -3};

}  // namespace corvanta::unit6
