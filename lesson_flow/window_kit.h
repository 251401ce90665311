#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <optional>

#include "platform/surface.h"

namespace corvanta {

// Small helpers for the test windows of the lesson flow, whose designs are
// given in twips and colours written 0xBBGGRR.

void placeTwips(QWidget* w, int left, int top, int width, int height);
void setBackColour(QWidget* w, Colour back);

struct LabelLook {
    QString font = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = true;
    Colour fore = kBlack;
    Colour back = kWhite;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
};

QLabel* makeLabel(QWidget* parent, const QString& text, const LabelLook& look, int left, int top, int width,
                  int height);
QPushButton* makeButton(QWidget* parent, const QString& text, int left, int top, int width, int height,
                        double points = 8.25, std::optional<Colour> back = std::nullopt);

// A fixed-size dialog whose client area is width x height twips.
void setupDialog(QDialog* d, const QString& objectName, int width, int height, Colour back);

}  // namespace corvanta
