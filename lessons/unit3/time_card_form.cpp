#include "lessons/unit3/time_card_form.h"

#include "drawing/form_canvas.h"
#include "drawing/grid.h"
#include "lesson_window/frmQM.h"
#include "platform/fonts.h"

namespace corvanta::unit3 {
namespace {

constexpr int kCanvas = 1;
constexpr Colour kCardBack = 0xC0FFFF;   // light yellow
constexpr Colour kTotalHighlight = 0xFFFF00;  // colour 11, light cyan

Surface& Card() { return *frmQM().picGraph2D[kCanvas]; }

// A ruling line between two points of the card's scale.
void Rule(double x1, double y1, double x2, double y2)
{
    Surface& s = Card();
    s.line(roundEven(s.toPixelX(x1)), roundEven(s.toPixelY(y1)), roundEven(s.toPixelX(x2)), roundEven(s.toPixelY(y2)),
           kBlack);
}

void FilledBox(double x1, double y1, double x2, double y2, Colour colour)
{
    Surface& s = Card();
    s.fillRect(roundEven(s.toPixelX(x1)), roundEven(s.toPixelY(y1)), roundEven(s.toPixelX(x2)),
               roundEven(s.toPixelY(y2)), colour);
}

}  // namespace

void DrawTimeCard(const TimeCard& card, double topRow, double heightRows)
{
    picGraph2DPrepare(kCanvas, topRow, 0, 23, heightRows);
    Surface& s = Card();
    s.setBackColor(kCardBack);
    s.setUserScale(0, 0, kCardWidthUnits, kCardHeightUnits);
    s.setFillStyle(FillStyle::Solid);
    s.cls();

    for (int y = 1; y <= 7; ++y)
        Rule(0, y, kCardWidthUnits, y);
    for (int x = 5; x <= 25; x += 5)
        Rule(x, 1, x, 7);
    Rule(30, 1, 30, kCardHeightUnits);

    s.setFont(mappedFont(QStringLiteral("Courier New"), 11, true));
    picGraph2DPrint(kCanvas, 1, 0.1, "EMPLOYEE TIME CARD - " + card.FullName());
    const struct {
        const char* text;
        double x;
    } headings[] = {{"DAY", 1}, {"DATE", 6}, {" IN", 11}, {" OUT", 16}, {" IN", 21}, {" OUT", 26}, {"TOTAL", 31}};
    for (const auto& h : headings)
        picGraph2DPrint(kCanvas, h.x, 1.1, h.text);
    picGraph2DPrint(kCanvas, 18, 7.1, "TOTAL HOURS");
    for (int d = 1; d <= kWeekdays; ++d) {
        picGraph2DPrint(kCanvas, 1, d + 1.1, ShortDayName(d));
        picGraph2DPrint(kCanvas, 5.2, d + 1.1, card.CardDates[d]);
        for (int punch = 1; punch <= 4; ++punch)
            picGraph2DPrint(kCanvas, 5.2 + 5 * punch, d + 1.1, card.CardTimeTexts(d, punch));
    }
    s.refresh();
    s.show();
    s.raise();
}

void WriteCardTotal(int line, HoursMinutes total)
{
    const Text text = CardTotalText(total);
    if (line == kCardWeekLine) {
        FilledBox(30.1, 7.1, 36.9, 8.0, kTotalHighlight);
        picGraph2DPrint(kCanvas, 30.1, 7.2, text);
    } else {
        FilledBox(30.1, line + 1.1, 36.9, line + 1.9, kTotalHighlight);
        picGraph2DPrint(kCanvas, 31, line + 1.1, text);
    }
    Card().refresh();
}

void HideTimeCard() { Card().hide(); }

}  // namespace corvanta::unit3
