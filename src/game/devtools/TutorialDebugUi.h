#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

class InputRestrictionModel;
class ITutorialDataProvider;
class ITutorialService;

/// A developer's panel at the top right: the running tutorial's step, its restore point and the elements it leaves
/// clickable. Off when created; the console switches it on, and its own button off.
class TutorialDebugUi final : public Engine::Component {
public:
    /// What the panel shows, or nothing between tutorials.
    struct Lines {
        std::string RestorePoint;
        std::string ObjectName;
        std::string Step;
        std::vector<std::string> WhitelistedElements;
    };

    std::optional<Lines> Read() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw();

    Engine::Inject<InputRestrictionModel> _inputRestrictionModel;
    Engine::Inject<ITutorialService> _tutorialService;
    Engine::Inject<ITutorialDataProvider> _tutorialDataProvider;
};

} // namespace Zavrinto::Game
