#pragma once

#include "modules/helpers/ComponentWithMessageHub.h"
#include "modules/touch/ITouchableObject.h"

namespace Zavrinto::Game {

class PropertyView;

/// Publishes the taps on the PropertyView beside it.
class PropertyTapHandler final : public Modules::ComponentWithMessageHub, public Modules::ITouchableObjectTap {
public:
    void OnTouchObjectTap() override;

protected:
    void Awake() override;

private:
    Engine::Handle<PropertyView> _propertyView;
};

} // namespace Zavrinto::Game
