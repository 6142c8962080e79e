#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "engine/core/Owner.h"
#include "engine/routines/Routine.h"

namespace Zavrinto::Core {
class ICoroutineService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class IconFactory;
class ITemplateViewFactory;
struct UiTestInfo;

/// Opens the view of UiTestInfo once the icons and the view factories are ready. The UI test scene's context owns it.
class UiTestService final : public Engine::Owner, public Engine::IInitializable {
public:
    UiTestService(UiTestInfo& uiTestInfo, Core::IUiService& uiService, Core::ICoroutineService& coroutineService,
                  IconFactory& iconFactory)
        : _uiTestInfo(uiTestInfo), _uiService(uiService), _coroutineService(coroutineService), _iconFactory(iconFactory)
    {}

    void Initialize() override;
    /// Nothing, with a logged error, while no view is chosen.
    void OpenUi();
    void CloseUi();

private:
    Engine::Routine Prepare();

    UiTestInfo& _uiTestInfo;
    Core::IUiService& _uiService;
    Core::ICoroutineService& _coroutineService;
    IconFactory& _iconFactory;
    Engine::InjectAll<ITemplateViewFactory> _viewFactories;
};

} // namespace Zavrinto::Game
