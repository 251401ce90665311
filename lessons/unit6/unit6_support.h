#pragma once
// Drawing and answer steps the unit 6 lessons share.
#include "drawing/form_canvas.h"
#include "lesson_flow/answer_boxes.h"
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
                                                      .fontSize = 20};
inline constexpr double kMoneyAnswerOffset = -3;

// A unit 6 lesson whose answer boxes draw their texts `offset` pixels off
// their usual place: the frame sets the layout without an offset, so the
// boxes' parameters are set again just before they are shown.
class OffsetAnswersLesson : public lessons::LessonFrame {
protected:
    OffsetAnswersLesson(lessons::LessonOptions options, double offset)
        : LessonFrame(std::move(options)), offset_(offset)
    {
    }
    void ShowAnswerBoxes(const lessons::ChoiceSet& choices, ChoiceOrder& order) override
    {
        const lessons::AnswerLayout& a = Options().answerLayout;
        picAnswerSetParameters(a.layout, a.row, a.col1, a.col2, a.col3, a.boxWidth, a.boxHeight, a.gap, a.fontName,
                               a.fontSize, offset_);
        LessonFrame::ShowAnswerBoxes(choices, order);
    }

private:
    double offset_;
};

}  // namespace corvanta::unit6
