#pragma once
#include <string>
#include <vector>

namespace corvanta {

// One step of a move string: direction 1 up, 2 down, 3 left, 4 right, and the
// distance in rows (up, down) or columns (left, right).
struct MoveStep {
    int direction = 0;
    double distance = 0;
};
// Reads a move string of three-character steps ("U02R05D02"): a letter U, D,
// L or R in either case and a two-character number. Returns false with a
// reason for a string of the wrong length or a step with another letter.
bool ParseMoveString(const std::string& moves, std::vector<MoveStep>& steps, std::string& reason);

// Slides a rectangle of the lesson panel along the steps of a move string
// with Anim2, one after the other: er for the first move, 1 (erase behind)
// for every later one; pause seconds after every move when not 0. A
// malformed string ends the program, naming the routine, before anything moves.
void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, double sp, double er,
               double pause);
// Slides the full-width band of rows row .. row + height up ("U") or down
// ("D") by distance rows, erasing behind it.
void WipeAndErase(const std::string& direction, double row, double distance, double sp, double height = 1);

}  // namespace corvanta
