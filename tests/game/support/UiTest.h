#pragma once

#include "engine/scene/SceneManager.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/registry/UiViews.h"
#include "tests/engine/support/TestInput.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {

/// Reports the tutorial that a test names as running.
class FakeTutorialData final : public Zavrinto::Game::ITutorialDataProvider {
public:
    using Key = Zavrinto::Game::TutorialKeys;

    bool IsTutorialFinished(Key) const override { return false; }
    bool IsTutorialRunning() const override { return Running != Key::None; }
    bool IsTutorialRunning(Key key) const override { return IsTutorialRunning() && Running == key; }
    std::vector<Engine::Handle<Engine::SceneObject>>& GetInvisibleUiElements() override { return Hidden; }
    bool IsTutorialTriggeringAllowed() const override { return true; }
    Zavrinto::Game::TutorialRestorePoint GetCurrentRestorePoint() const override { return {}; }

    Key Running = Key::None;
    std::vector<Engine::Handle<Engine::SceneObject>> Hidden;
};

/// The core services with English texts, the screen framework and the game's shared UI services.
/// Register templates and bind more into Context(), then call StartUi. The two blockers have bare templates.
class UiTest : public CoreTest {
public:
    UiTest();

    void StartUi();
    Zavrinto::Core::IUiService& Ui() { return Context().Resolve<Zavrinto::Core::IUiService>(); }
    FakeTutorialData& Tutorial() { return Context().Resolve<FakeTutorialData>(); }
    TestInput Player() { return TestInput(*this); }

    /// Opens a view and steps until it has been loaded.
    void Open(const Zavrinto::Core::IUiDefinition& view, const Zavrinto::Core::UiLayerDefinition& layer,
              Zavrinto::Core::UiDataPtr data = {});
    void FinishLoading();

    /// The active presenters, or other components, of this class.
    template <class T>
    static std::vector<T*> Shown()
    {
        return Engine::SceneManager::Instance().FindObjectsOfType<T>();
    }
};

} // namespace Testing
