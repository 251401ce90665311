// The four rule charts of the Order of Operations: each sentence wraps only
// where its chart's width runs out, and no line runs off the chart.
#include "panels/held_pictures.h"
#include "../../support/test_support.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace corvanta;

TEST(OrderOfOperationsPictures, RuleSentencesWrapOnlyWhereTheChartRunsOut)
{
    const struct {
        int picture;
        int sentenceTop;  // below the headings
        int lines;
    } charts[] = {{11, 66, 2}, {12, 34, 1}, {13, 34, 1}, {14, 34, 1}};
    for (const auto& c : charts) {
        const QImage& chart = picGallery(c.picture);
        chart.save(QDir(testOutputDir()).filePath(QStringLiteral("order_rule_%1.png").arg(c.picture)));
        // Bands of rows holding black ink are the sentence's lines.
        int lines = 0, rightmost = 0;
        bool inLine = false;
        for (int y = c.sentenceTop; y < chart.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < chart.width(); ++x)
                if (qGray(chart.pixel(x, y)) < 80) {
                    ink = true;
                    rightmost = std::max(rightmost, x);
                }
            lines += ink && !inLine ? 1 : 0;
            inLine = ink;
        }
        EXPECT_EQ(lines, c.lines) << "picture " << c.picture;
        EXPECT_LT(rightmost, chart.width() - 2) << "picture " << c.picture;
    }
}
