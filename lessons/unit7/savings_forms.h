#pragma once
// What the savings lessons' business forms share as data: the bank's and the
// depositor's fixed entries, and the values written on a form with their
// places. Pure code: no widget header (the drawing is savings_form_canvas.h).
#include "lesson_window/engine_state.h"

#include <vector>

namespace corvanta::unit7 {

inline constexpr const char* kBankName = "FIRST BANK OF AMERICA";
inline constexpr const char* kAccountNumber = "0 0 1 0 5 9 2";
inline constexpr const char* kDepositorName = "JOHN Q. DOE";
inline constexpr const char* kDepositorStreet = "1000 NORTH AVE.";
inline constexpr const char* kDepositorCity = "CHICAGO, IL 60611";

// One value written on a form: its text and where it starts (x, y in the
// form's scale, the text's top-left corner).
struct FormEntry {
    double x = 0, y = 0;
    Text text;
    bool operator==(const FormEntry&) const = default;
};

}  // namespace corvanta::unit7
