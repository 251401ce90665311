#include "lesson_window/helpers.h"

#include "lesson_window/engine_state.h"
#include "platform/event_wait.h"
#include "platform/fatal.h"
#include "platform/random.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace corvanta {

double Rand(double low, double high)
{
    if (std::floor(low) != low || std::floor(high) != high)
        fatalEnd(QStringLiteral("Parameters for Rand() are not integers"));
    long long a = static_cast<long long>(low), b = static_cast<long long>(high);
    if (b < a)
        Swap(a, b);
    const float r = Random::program().next();
    return std::floor(static_cast<double>(r) * static_cast<double>(b - a + 1)) + static_cast<double>(a);
}

void Delay(double seconds)
{
    if (!(seconds >= 0.002))
        seconds = 0.002;
    auto& e = engine();
    e.gDelaying = 1;
    sleepServingEvents(seconds);
    e.gDelaying = 0;
}

void CenterForm(QWidget* form)
{
    if (!form)
        return;
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect frame = form->frameGeometry();
    form->move(area.left() + area.width() / 2 - frame.width() / 2, area.top() + area.height() / 2 - frame.height() / 2);
}

}  // namespace corvanta
