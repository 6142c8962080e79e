#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

class Text;

/// The screen that AdLibrary shows in place of a video. It lies over everything and takes every tap.
class AdPlaceholder final : public Component {
public:
    /// On an object of its own, which the caller destroys.
    static AdPlaceholder& Create();

    void ShowSecondsLeft(double seconds);

    Signal<> SkipRequested;

private:
    Handle<Text> _countdown;
};

} // namespace Engine
