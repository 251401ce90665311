#pragma once

namespace corvanta {

// While a BusyHold lives, the program waits on something outside itself (a
// data file another copy has locked, say): the windows go on painting and
// timers run, the busy pointer shows, and what the user does reaches no
// window. Held are mouse buttons, double clicks and the wheel, a move with a
// button down (a drag), keys and shortcuts, input-method text, context
// menus, pen and touch input, native gestures, drops from other programs and
// the frames' close buttons; a move with no button down only hovers and goes
// on. The program's own close() of a window and its quit go on. Holds
// inside holds hold once: the last one to end lets the input through again.
class BusyHold {
public:
    BusyHold();
    ~BusyHold();
    BusyHold(const BusyHold&) = delete;
    BusyHold& operator=(const BusyHold&) = delete;
};

}  // namespace corvanta
