/*
 * Draws the employee time card on one form canvas and later paints totals into it. DrawTimeCard
 * sets the card's scale, rules the cells, fills in the texts and then shows the result;
 * WriteCardTotal relies on that same scale and ruling, so the card has to be drawn before a total
 * is written.
 */
#include "lessons/unit3/time_card_form.h"

#include "drawing/form_canvas.h"
#include "drawing/palette.h"

namespace corvanta::unit3 {
namespace {

constexpr int kCanvas = 1;

}  // namespace

void DrawTimeCard(const TimeCard& card, double topRow, double heightRows)
{
    picGraph2DPrepare(kCanvas, topRow, 0, 23, heightRows);
    FormCanvasSetup(kCanvas, {.back = 0xC0FFFF,  // light yellow
                              .right = kCardWidthUnits,
                              .bottom = kCardHeightUnits,
                              .solidFill = true,
                              .fontSize = 11});
    for (int y = 1; y <= 7; ++y)
        FormLine(kCanvas, 0, y, kCardWidthUnits, y);
    // These rulings stop at 7, leaving the TOTAL HOURS line undivided; only the one at 30 runs to
    // the bottom edge.
    for (int x = 5; x <= 25; x += 5)
        FormLine(kCanvas, x, 1, x, 7);
    FormLine(kCanvas, 30, 1, 30, kCardHeightUnits);

    picGraph2DPrint(kCanvas, 1, 0.1, "EMPLOYEE TIME CARD - " + card.FullName());
    const struct {
        const char* text;
        double x;
    } headings[] = {{"DAY", 1}, {"DATE", 6}, {" IN", 11}, {" OUT", 16}, {" IN", 21}, {" OUT", 26}, {"TOTAL", 31}};
    for (const auto& h : headings)
        picGraph2DPrint(kCanvas, h.x, 1.1, h.text);
    picGraph2DPrint(kCanvas, 18, 7.1, "TOTAL HOURS");
    // Day d occupies the band from d + 1 to d + 2, below the title and the headings. Punches 1 to
    // 4 start at 10.2, 15.2, 20.2 and 25.2.
    for (int d = 1; d <= kWeekdays; ++d) {
        picGraph2DPrint(kCanvas, 1, d + 1.1, ShortDayName(d));
        picGraph2DPrint(kCanvas, 5.2, d + 1.1, card.CardDates[d]);
        for (int punch = 1; punch <= 4; ++punch)
            picGraph2DPrint(kCanvas, 5.2 + 5 * punch, d + 1.1, card.CardTimeTexts(d, punch));
    }
    FormCanvasShow(kCanvas);
}

void WriteCardTotal(int line, HoursMinutes total)
{
    // Colour 11, light cyan, inside the ruling of the TOTAL cell.
    const Colour highlight = PaletteColour(11);
    const Text text = CardTotalText(total);
    // The week's text starts at 30.1 instead of 31, which gives it more width. For day 3 the box
    // runs from 4.1 to 4.9, between the rulings at 4 and 5. The box is filled first, or it would
    // cover the text.
    if (line == kCardWeekLine) {
        FormBoxFilled(kCanvas, 30.1, 7.1, 36.9, 8.0, highlight);
        picGraph2DPrint(kCanvas, 30.1, 7.2, text);
    } else {
        FormBoxFilled(kCanvas, 30.1, line + 1.1, 36.9, line + 1.9, highlight);
        picGraph2DPrint(kCanvas, 31, line + 1.1, text);
    }
    FormSurface(kCanvas).refresh();
}

void HideTimeCard() { FormSurface(kCanvas).hide(); }

}  // namespace corvanta::unit3
