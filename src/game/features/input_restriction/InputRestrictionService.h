#pragma once

#include "engine/container/Inject.h"
#include "game/features/input_restriction/IInputRestrictionService.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class InputRestrictionModel;

/// Opens and closes the tutorial's input blocker, and edits the whitelist that it obeys. The main context owns it.
class InputRestrictionService final : public IInputRestrictionService {
public:
    InputRestrictionService(Core::IMessageHubService& messageHubService, InputRestrictionModel& model)
        : _messageHubService(messageHubService), _model(model)
    {}

    void AddElementToWhitelist(Engine::SceneObject* element, const std::string& path) override;
    void RemoveElementFromWhitelist(Engine::SceneObject* element, const std::string& path) override;
    void ClearElementWhitelist() override;
    void RestrictAll() override;
    void SetInputEnabled(bool enabled, bool affectCameraInput) override;
    void UpdateCache() override;

private:
    Core::IMessageHubService& _messageHubService;
    InputRestrictionModel& _model;
    Engine::Inject<Core::IUiService> _uiService;
};

} // namespace Zavrinto::Game
