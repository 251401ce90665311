#pragma once
#include <string>

namespace corvanta {

// Text output of the answer boxes: no colour codes, no line breaks, no word
// wrap; every character takes one 16-pixel cell from the box's saved print
// position (gAnswerBoxX/Y), which each piece advances.

void picAnswervoPrint(int box, const std::string& text);
// The same, holding gNoNewLine at 1 for the call.
void picAnswervoPrints(int box, const std::string& text);
// Splits the text into ordinary runs and special characters and draws them.
void picAnswervoTextOut(int box, const std::string& text);
// Prints the runs between pairs of "^" raised at exponentSize (10-15).
void picAnswervoPrintExponentExpression(int box, const std::string& text, int exponentSize);
void picAnswervoPrintExponent1(int box, const std::string& text, int exponentSize);

}  // namespace corvanta
