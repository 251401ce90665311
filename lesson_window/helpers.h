#pragma once
#include <string>
#include <utility>

class QWidget;

namespace corvanta {

// A whole number from low to high, both included, in either order, drawn from
// the program's generator. Bounds that are not whole numbers end the program.
double Rand(double low, double high);

// Pauses for the given seconds (at least 0.002) while events are served;
// gDelaying is 1 meanwhile. No busy loop: a precise timer wakes it.
void Delay(double seconds);

// Moves a window to the centre of its screen.
void CenterForm(QWidget* form);

template <typename T>
void Swap(T& a, T& b)
{
    T t = std::move(a);
    a = std::move(b);
    b = std::move(t);
}

inline void SwapStrings(std::string& a, std::string& b) { Swap(a, b); }

}  // namespace corvanta
