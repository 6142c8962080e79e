#pragma once

#include "engine/core/Callback.h"

namespace Zavrinto::Core {

/// An optional component on a presenter's own object, whose end the opening and the closing wait for.
/// It calls back once, and may do so before it returns.
class IUiPresenterAnimation {
public:
    virtual ~IUiPresenterAnimation() = default;

    virtual void PlayOpenAnimation(Engine::Callback<> onComplete) = 0;
    virtual void PlayCloseAnimation(Engine::Callback<> onComplete) = 0;
};

} // namespace Zavrinto::Core
