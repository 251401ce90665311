#pragma once
#include <optional>
#include <string>

namespace corvanta {

// Shows the navigation buttons a pause offers in the current lesson mode and,
// on concept screens, the row of numbered screen boxes.
void NavigationSetup();

// The heading over a problem, example or explanation: a light cyan rounded
// box near the top of the lesson panel with a blue caption; rowOffset moves
// it down by whole or fractional rows.
void PrintProblemHeading(double rowOffset = 0);

// The caption PrintProblemHeading shows in the current mode.
std::string ProblemHeadingCaption();

}  // namespace corvanta
