#pragma once
// Drawing steps and the answer layout the unit 6 lessons share.
#include "drawing/form_canvas.h"
#include "lessons/frame/lesson_frame.h"
#include "lessons/frame/net_deposit_lesson.h"

namespace corvanta::unit6 {

using lessons::SetFormFont;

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
