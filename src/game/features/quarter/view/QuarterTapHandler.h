/*
 * Declares the component that forwards a quarter's touches to the message hub, using the view that
 * it looks up in Awake.
 */
#pragma once

#include "modules/helpers/ComponentWithMessageHub.h"
#include "modules/touch/ITouchableObject.h"

namespace Zavrinto::Game {

class QuarterView;

/// Publishes the touches on the QuarterView beside it.
class QuarterTapHandler final : public Modules::ComponentWithMessageHub, public Modules::ITouchableObjectAll {
public:
    void OnTouchObjectDown() override;
    void OnTouchObjectUp() override;
    // Long taps publish nothing.
    void OnTouchObjectLongTap() override {}
    void OnTouchObjectTap() override;

protected:
    void Awake() override;

private:
    Engine::Handle<QuarterView> _quarterView;
};

} // namespace Zavrinto::Game
