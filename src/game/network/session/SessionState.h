#pragma once

#include "game/integration/state_chart/GameStates.h"
#include "game/network/session/SessionServices.h"

namespace Zavrinto::Game {

class IGameStateDataProvider;
class StateFactory;

namespace Network {

/// The road from no session to an open push socket, with every way back from a failure.
class SessionState final : public ANestedStateChartState, private SessionServices {
public:
    void SetupStateChart(Core::IStateChartEditor& editor) override;

    bool HasSession() const;
    bool HasSocialToken() const;
    bool HasSavedMasterToken() const;
    bool HasNoSession() const { return !HasSession(); }
    bool HasNoSocialToken() const { return !HasSocialToken(); }
    bool HasNoSavedMasterToken() const { return !HasSavedMasterToken(); }
    bool OfflineStateAlreadyRestored() const;
    bool OfflineStateNotYetRestored() const { return !OfflineStateAlreadyRestored(); }

private:
    template <class State>
    Core::IStateChartStateEditor& Add(Core::IStateChartEditor& editor);

    Engine::Inject<StateFactory> _stateFactory;
    Engine::Inject<IGameStateDataProvider> _gameState;
};

} // namespace Network

} // namespace Zavrinto::Game
