/*
 * Assigns the shared material to the images on enabling, then runs a coroutine that raises the
 * parameter frame by frame on whatever material each image holds.
 */
#include "game/ui/widgets/UiMaterialHandler.h"

#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace Zavrinto::Game {

using namespace Engine;

void UiMaterialHandler::OnEnable()
{
    ApplyMaterial();
    _routine.Stop();
    _routine = _coroutineService->StartCoroutine(Animate());
}

void UiMaterialHandler::ApplyMaterial() const
{
    if (!material)
        return;
    for (const auto& image : images)
        image->SetMaterial(material);
}

Routine UiMaterialHandler::Animate()
{
    co_yield WaitForSeconds{offsetPlayTime};
    float elapsed = 0;
    // Time is added after this test, so the last pass reaches or passes playTime, and a playTime
    // of 0 still gets a pass, which sets maxParameterValue.
    while (elapsed <= playTime) {
        elapsed += Time::DeltaTime();
        SetParameter(playTime > 0 ? elapsed * maxParameterValue / playTime : maxParameterValue);
        co_yield NextFrame{};
    }
}

void UiMaterialHandler::SetParameter(float value) const
{
    for (const auto& image : images) {
        if (const MaterialPtr& target = image->GetMaterial())
            target->SetFloat(PropertyId(parameterName), value);
    }
}

} // namespace Zavrinto::Game
