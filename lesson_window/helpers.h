#pragma once
#include <string>
#include <utility>

class QWidget;
class QRect;
class QSize;

namespace corvanta {

// Pauses for the given seconds (at least 0.002) while events are served;
// gDelaying is 1 meanwhile. No busy loop: a precise timer wakes it.
void Delay(double seconds);

// Moves a window to the centre of its screen, sizing it first when it was
// never sized; the whole window stays on the screen's free area.
void CenterForm(QWidget* form);
// The size a window's layout asks for, wrapped labels at their full height
// (unlike adjustSize, not cut to a part of the screen).
QSize ContentSize(const QWidget* window);
// Fixes a window at that size: it cannot be resized or maximised.
void FixSizeToContents(QWidget* window);
// Moves a window just far enough to lie wholly on its screen's free area.
void KeepOnScreen(QWidget* form);
// The free area of the window's screen (the test area when one is set).
QRect ScreenArea(const QWidget* form);
// Tests place windows on a screen of a given size; an empty rectangle
// restores the real screen.
void setScreenAreaForTest(const QRect& area);

template <typename T>
void Swap(T& a, T& b)
{
    T t = std::move(a);
    a = std::move(b);
    b = std::move(t);
}

inline void SwapStrings(std::string& a, std::string& b) { Swap(a, b); }

}  // namespace corvanta
