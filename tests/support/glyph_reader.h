#pragma once
// A small template reader for text drawn at small sizes. A glyph on the screen
// is compared with the face's own outline of the character and of its
// look-alike (drawn eight times larger, unhinted and smoothed, then averaged
// down to screen pixels); it reads as written when it is clearly nearer its
// own outline. Glyphs are read after an "H" whose position fixes the pen, so
// that both outlines are laid where the face puts them.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <limits>
#include <vector>

namespace corvanta::glyph_reader {

// Ink coverage 0..1 per pixel; outside the grid there is no ink.
struct Coverage {
    int width = 0, height = 0;
    std::vector<double> ink;
    double at(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : ink[static_cast<std::size_t>(y * width + x)];
    }
};

// The coverage of dark text on a light ground, the ground being the colour
// most pixels of the picture show.
inline Coverage coverageOf(const QImage& picture)
{
    std::vector<int> grays;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            grays.push_back(qGray(picture.pixel(x, y)));
    std::vector<int> sorted = grays;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double ground = std::max(1, sorted[sorted.size() / 2]);
    Coverage c{picture.width(), picture.height(), {}};
    for (int g : grays)
        c.ink.push_back(std::clamp((ground - g) / ground, 0.0, 1.0));
    return c;
}

// `text` in the face of `font` drawn as an outline: eight times larger,
// unhinted and smoothed, averaged down to a grid of width x height with the
// pen's baseline start at `pen`.
inline Coverage outline(const QFont& font, const QString& text, QSize size, QPoint pen)
{
    constexpr int k = 8;
    QFont big = font;
    big.setPixelSize(font.pixelSize() * k);
    big.setHintingPreference(QFont::PreferNoHinting);
    big.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferMatch | QFont::PreferNoShaping));
    QImage large(size * k, QImage::Format_RGB32);
    large.fill(Qt::white);
    {
        QPainter p(&large);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(big);
        p.setPen(Qt::black);
        p.drawText(pen * k, text);
    }
    const Coverage fine = coverageOf(large);
    Coverage c{size.width(), size.height(), {}};
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            double sum = 0;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i)
                    sum += fine.at(x * k + i, y * k + j);
            c.ink.push_back(sum / (k * k));
        }
    return c;
}

// Squared difference of two coverages over `area`, the second shifted by up
// to `reach` pixels each way: the smallest.
inline double distance(const Coverage& a, const Coverage& b, const QRect& area, int reach)
{
    double best = std::numeric_limits<double>::max();
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            double sum = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const double d = a.at(x, y) - b.at(x + dx, y + dy);
                    sum += d * d;
                }
            best = std::min(best, sum);
        }
    return best;
}

// The part of the picture in `area`; what lies outside the picture takes the
// colour most of the part shows.
inline QImage cropped(const QImage& picture, const QRect& area)
{
    const QRect inside = area.intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = qRgb(255, 255, 255);
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    QImage part(area.size(), QImage::Format_RGB32);
    part.fill(ground);
    QPainter p(&part);
    p.drawImage(inside.topLeft() - area.topLeft(), picture, inside);
    return part;
}

// How clearly `drawn`, shown in `picture` as the second character of "H" +
// drawn with its pen near `pen`, reads as itself rather than as `lookAlike`:
// its distance to the look-alike's outline over its distance to its own.
// Below 1 it is nearer the look-alike: it misreads.
inline double readingMargin(const QImage& picture, QPoint pen, const QFont& font, QChar drawn, QChar lookAlike)
{
    const QFontMetrics fm(font);
    const int advance = fm.horizontalAdvance(QStringLiteral("H"));
    constexpr int margin = 6;
    const QRect crop(pen.x() - margin, pen.y() - fm.ascent() - margin, 2 * advance + 2 * margin,
                     fm.height() + 2 * margin);
    const Coverage shown = coverageOf(cropped(picture, crop));
    const QPoint local = pen - crop.topLeft();
    // The pen is where the H fits its outline best.
    const Coverage h = outline(font, QStringLiteral("H"), crop.size(), local);
    const QRect hCell(local.x(), local.y() - fm.ascent(), advance, fm.height());
    QPoint shift;
    double nearest = std::numeric_limits<double>::max();
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            double sum = 0;
            for (int y = hCell.top(); y <= hCell.bottom(); ++y)
                for (int x = hCell.left(); x <= hCell.right(); ++x) {
                    const double d = shown.at(x + dx, y + dy) - h.at(x, y);
                    sum += d * d;
                }
            if (sum < nearest) {
                nearest = sum;
                shift = QPoint(dx, dy);
            }
        }
    const QPoint next = local + shift + QPoint(advance, 0);
    const QRect cell = QRect(next.x(), next.y() - fm.ascent(), advance, fm.height()).adjusted(-1, -1, 1, 1);
    const double own = distance(shown, outline(font, QString(drawn), crop.size(), next), cell, 1);
    const double other = distance(shown, outline(font, QString(lookAlike), crop.size(), next), cell, 1);
    return other / std::max(own, 1e-9);
}

// The look-alike pairs a reader of forms and record lists must tell apart.
inline const std::vector<std::pair<QChar, QChar>>& lookAlikes()
{
    static const std::vector<std::pair<QChar, QChar>> pairs = {
        {'0', '8'}, {'8', '0'}, {'0', '6'}, {'6', '0'}, {'9', '8'}, {'6', 'G'}, {'G', '6'},
        {'Y', 'V'}, {'V', 'Y'}, {'1', 'l'}, {'l', '1'}, {'5', 'S'}, {'S', '5'}};
    return pairs;
}

}  // namespace corvanta::glyph_reader
