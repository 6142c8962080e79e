#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
class Toggle;
} // namespace Engine

namespace Zavrinto::Game {

class BottomMenuBaseItemStateView;
class UiConfigurationFactory;

/// A tab of the bottom bar.
class BottomInterfaceMenuItemView final : public Engine::Component {
public:
    /// Its looks: on, locked, and off but usable.
    Engine::Handle<BottomMenuBaseItemStateView> selected;
    Engine::Handle<BottomMenuBaseItemStateView> inactive;
    Engine::Handle<BottomMenuBaseItemStateView> active;
    Engine::Handle<Engine::Toggle> toggle;
    Engine::Handle<Engine::Text> text;

    bool IsToggled() const;
    void SetToggledCallback(Engine::Callback<bool> callback) { _toggledCallback = std::move(callback); }
    /// A lock only stops the player: Toggle still works.
    void SetLocked(bool locked);
    void Toggle();
    void Untoggle();

private:
    void Awake() override;
    void OnValueChanged(bool on);

    Engine::Inject<UiConfigurationFactory> _uiConfigurationFactory;
    Engine::Callback<bool> _toggledCallback;
};

} // namespace Zavrinto::Game
