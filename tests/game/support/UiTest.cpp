/*
 * Builds the container that UI tests run in. The constructor fixes the language and binds services
 * without starting them, so a derived fixture can register templates and bind more before StartUi
 * starts the context. StartUi and Open both end by stepping frames, so a test goes on only after
 * pending loads have had time to finish.
 */
#include "tests/game/support/UiTest.h"

#include "engine/device/SystemInfo.h"
#include "game/integration/localization/LocalizationInstaller.h"
#include "game/integration/ui/UiServiceInstaller.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/UiConfigurationsCatalogue.h"
#include "zavcore/ui/UiPresenter.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Core;
using namespace Zavrinto::Game;

UiTest::UiTest()
{
    SystemInfo::Instance().Language = SystemLanguage::English;

    const auto bare = [](SceneObject& root) { root.AddComponent<UiPresenter>(); };
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::LoadingSpinner, bare);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::InvisibleInputBlocker, bare);

    Context().Install<LocalizationInstaller>();
    Context().Bind<DPL>();
    Context().Bind<FakeTutorialData>().As<ITutorialDataProvider>();
    Context().Bind<UiTemplatesCatalogue>();
    Context().Bind<UiConfigurationsCatalogue>();
    Context().Install<UiServiceInstaller>();
}

void UiTest::StartUi()
{
    Context().Start();
    FinishLoading();
}

void UiTest::Open(const IUiDefinition& view, const UiLayerDefinition& layer, UiDataPtr data)
{
    Ui().OpenUi(view, layer, std::move(data));
    FinishLoading();
}

// Steps a fixed number of frames instead of polling, so a view that needs more than four is still
// missing when Open returns.
void UiTest::FinishLoading()
{
    constexpr int FramesForTwoLoads = 4;
    Step(FramesForTwoLoads);
}

} // namespace Testing
