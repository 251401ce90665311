// Text on the business forms reads as written at 1:1: at every size the forms
// print in, each figure and letter is clearly nearer its own outline than its
// look-alike's (a reader once took 1000 for 1888 and PAY for PAV).
#include "drawing/form_canvas.h"
#include "drawing/grid.h"

#include "../support/glyph_reader.h"
#include "../support/test_support.h"
#include "drawing_fixture.h"

#include <QFontMetrics>

using namespace corvanta;

using FormText = DrawingTest;

// Measured on the form sizes: drawn as bare pixels, 13-px figures read 0 as 8
// (margin 0.8) and 12-px capitals Y as V (1.06); every size as drawn now
// keeps at least 1.39.
constexpr double kClearMargin = 1.3;

TEST_F(FormText, EveryFormSizeTellsLookAlikeFiguresAndLettersApart)
{
    for (const double points : {9.0, 10.0, 11.0, 12.0, 16.0}) {
        picGraph2DPrepare(1, 5, 0, 40, 8);
        FormCanvasSetup(1, {.left = 0, .top = 0, .right = 40, .bottom = 8, .fontSize = points});
        Surface& c = FormSurface(1);
        const QFontMetrics fm(c.font());
        const auto& pairs = glyph_reader::lookAlikes();
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            // Seven pairs a row, three columns apart, on rows 1 and 4.
            const double x = 1 + 5.5 * static_cast<double>(i % 7), y = 1 + 3 * static_cast<double>(i / 7);
            picGraph2DPrint(1, x, y, std::string("H") + pairs[i].first.toLatin1());
            const QPoint pen(roundEven(c.toPixelX(x)), roundEven(c.toPixelY(y)) + fm.ascent());
            const double margin =
                glyph_reader::readingMargin(c.image(), pen, c.font(), pairs[i].first, pairs[i].second);
            EXPECT_GE(margin, kClearMargin) << "Courier New bold " << points << ": '"
                                             << pairs[i].first.toLatin1() << "' reads like '"
                                             << pairs[i].second.toLatin1() << "'";
        }
        picGraph2DPrint(1, 1, 6.5, "PAY TO THE CURRENCY 60611 1000 113.60 412.09");
        savePicture(c, QStringLiteral("form_text_%1pt").arg(points));
    }
}
