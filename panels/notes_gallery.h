#pragma once
#include <QString>
#include <optional>

#include "lesson_window/markup.h"

namespace corvanta {

// Border values of gallery images and the rules-and-hints picture.
constexpr int NOBORDER = 0;
constexpr int SHOWBORDER = 1;

// A note: a label in any font and colours, sized to its text, in picture box
// `note` (1-5) whose top-left corner lies where text column col + 1 of row
// `row` begins. "TNR" stands for Times New Roman and an empty name for MS
// Sans Serif; the font variable gets the name back trimmed and expanded.
// Alignment "R" right, "C" centre, anything else left. Not shown yet.
void lblNotesPrepare(int note, double row, double col, const Text& text, Colour back, Colour fore, QString& font,
                     bool bold, bool italic, double size, const QString& alignment = {});
void lblNotesPrepare(int note, double row, double col, const Text& text, Colour back, Colour fore,
                     const QString& font, bool bold, bool italic, double size, const QString& alignment = {});
void lblNotesShow(int note);
void lblNotesHide(int note);

// Copies held picture `picture` into gallery image `image` (1-5), sized to
// it, with border 0 or 1 (anything else ends the program), placed like a
// note; `cover` percent from the top down is kept, the rest painted over.
void picGalleryImagePrepare(int image, int picture, double row, double col, int border,
                            std::optional<double> cover = std::nullopt, Colour coverColour = 0);
void picGalleryImageShow(int image);
void picGalleryImageHide(int image);

}  // namespace corvanta
