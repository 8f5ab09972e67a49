// Box2D's profiling timer, compiled out: it only fills b2Profile, which nothing in the game reads,
// and reading the clock several times per island per step was a large share of a crowded step.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const
{
    return 0.0f;
}
