/*
 * Declares two kinds of selectable list row, which report a choice through a callback instead of
 * knowing the dialog around them. The creator instantiates a row and then calls its Init method,
 * which supplies both the texts and the callback.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/network/SelectedServer.h"

namespace Engine {
class Button;
class Text;
class Toggle;
} // namespace Engine

namespace Zavrinto::Game {

/// A server to choose, by name and address.
class ServerSelectionButtonListEntry final : public Engine::Component {
public:
    Engine::Handle<Engine::Button> ServerButton;
    Engine::Handle<Engine::Text> ServerUrlText;
    Engine::Handle<Engine::Text> ServerNameText;
    ServerInfo ServerData;

    void Init(const ServerInfo& serverInfo, Engine::Callback<ServerSelectionButtonListEntry&> onSelectedAction);

private:
    void Awake() override;
    void OnServerButtonClicked();

    // Receives the row itself, so the listener can read ServerData from it and need not keep its
    // own copy.
    Engine::Callback<ServerSelectionButtonListEntry&> _onSelectedAction;
};

/// A start level or a player preset, as one toggle of its group.
class PlayerSelectionButtonListEntry final : public Engine::Component {
public:
    Engine::Handle<Engine::Button> SelectionButton;
    Engine::Handle<Engine::Toggle> SelectionToggle;
    Engine::Handle<Engine::Text> SelectionNameText;

    void InitByLevel(int level, Engine::Callback<> onSelectedAction);
    void InitByPreset(const std::string& preset, Engine::Callback<> onSelectedAction);

private:
    void Awake() override;
    void OnSelectionButtonClicked();
    void OnSelectionToggleChanged(bool on);

    // Takes no argument, so whoever creates the row must capture the level or preset in the
    // callback.
    Engine::Callback<> _onSelectedAction;
};

} // namespace Zavrinto::Game
