#include "engine/core/CurrentCulture.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {

/// Reached without the Runtime, whose Globals a server thread must not touch.
thread_local const NumberCulture* chosenOnThisThread = nullptr;

struct ChosenCulture {
    ChosenCulture() { chosenOnThisThread = &Culture; }
    ~ChosenCulture() { chosenOnThisThread = nullptr; }

    NumberCulture Culture;
};

} // namespace

NumberCulture CurrentCulture()
{
    return chosenOnThisThread ? *chosenOnThisThread : NumberCulture();
}

void SetCurrentCulture(NumberCulture culture)
{
    Global<ChosenCulture>().Culture = std::move(culture);
}

} // namespace Engine
