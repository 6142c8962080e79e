/*
 * Binds the contexts of the two world scenes, the city and the quarter, on one pattern: the
 * positions found in the scene, a state factory with the scene's chart and model, the camera and
 * touch, and then the presenters. Each scene has its own chart and model, so neither scene's chart
 * works on the other's state.
 */
#include "game/shell/installers/WorldContextInstallers.h"

#include "engine/container/Container.h"
#include "engine/render/Camera.h"
#include "game/features/city/view/CityGroupBackgroundPresenter.h"
#include "game/features/city/view/CityPropertyPresenter.h"
#include "game/features/city/view/CityQuarterPresenter.h"
#include "game/features/city/view/CityStateChart.h"
#include "game/features/city/view/CityStateChartModel.h"
#include "game/features/quarter/view/FocusQuarterPresenter.h"
#include "game/features/quarter/view/QuarterStateChart.h"
#include "game/features/quarter/view/QuarterStateChartModel.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/world/camera/CityQuickJumpService.h"
#include "game/world/layout/CityGroupPositionsRegistry.h"
#include "game/world/layout/CityGroupScenePositions.h"
#include "game/world/traffic/QuarterTrafficPresenter.h"
#include "modules/camera/CameraController.h"
#include "modules/touch/WorldTouchHandler.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace Modules;

namespace {

// Shared by both contexts. The camera and its controller have to be in the scene already, while
// the touch handler is added as a component and made without being asked for.
void BindCameraAndTouch(Container& container)
{
    container.BindInScene<Camera>();
    container.BindInScene<CameraController>();
    container.BindComponent<WorldTouchHandler>().NonLazy();
}

} // namespace

void CityContextInstaller::InstallBindings(Container& container)
{
    container.BindInScene<CityGroupPositionsRegistry>().NonLazy();
    // The main context binds a StateFactory too. A request from inside this scene finds this
    // nearer one.
    container.Bind<StateFactory>();
    container.Bind<CityStateChart>();
    container.Bind<CityStateChartModel>();
    BindCameraAndTouch(container);
    container.Bind<CityQuickJumpService>().NonLazy();
    // Code that asks for IQuarterViewDataProvider gets this presenter in the city and
    // FocusQuarterPresenter in the quarter, so it needn't know which scene it runs in.
    container.BindComponent<CityQuarterPresenter>().As<IQuarterViewDataProvider>().NonLazy();
    container.BindComponent<CityPropertyPresenter>().As<IPropertyViewDataProvider>().NonLazy();
}

void QuarterContextInstaller::InstallBindings(Container& container)
{
    container.BindInScene<CityGroupScenePositions>().NonLazy();
    container.Bind<StateFactory>();
    container.Bind<QuarterStateChart>();
    container.Bind<QuarterStateChartModel>();
    BindCameraAndTouch(container);
    container.BindComponent<CityGroupBackgroundPresenter>().NonLazy();
    container.BindComponent<FocusQuarterPresenter>().As<IQuarterViewDataProvider>().NonLazy();
    container.BindComponent<QuarterTrafficPresenter>().NonLazy();
}

} // namespace Zavrinto::Game
