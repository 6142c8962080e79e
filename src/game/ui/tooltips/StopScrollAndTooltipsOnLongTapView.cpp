/*
 * Polls the first finger every frame to decide whether a press scrolls the list or freezes it. The
 * first frame with the finger over the target image starts a press record, and later frames
 * compare distance and time with it. If the distance is passed first, scrolling stays on and
 * tooltips are hidden; if the time runs out first, the scroll view is switched off. Lifting all
 * fingers resets this for the next press.
 */
#include "game/ui/tooltips/StopScrollAndTooltipsOnLongTapView.h"

#include "engine/input/TouchInput.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"
#include "game/ui/tooltips/TooltipSource.h"

namespace Zavrinto::Game {

using namespace Engine;

void StopScrollAndTooltipsOnLongTapView::Awake()
{
    _scrollRect = Object().GetComponent<ScrollView>();
}

void StopScrollAndTooltipsOnLongTapView::Update()
{
    const std::vector<Finger>& fingers = TouchInput::Instance().Fingers();
    if (fingers.empty()) {
        Release();
        return;
    }
    const Vector2 position = fingers.front().ScreenPosition;
    const auto hits = EventSystem::Current().RaycastAll(position, Layers::Mask(Layers::UI));
    if (std::ranges::count(hits, &targetImage->Object()) > 0)
        Follow(position);
}

void StopScrollAndTooltipsOnLongTapView::Release()
{
    for (auto* source : Object().GetComponentsInChildren<TooltipSource>())
        source->SetEnabled(true);
    _scrollRect->SetEnabled(true);
    _press.reset();
}

void StopScrollAndTooltipsOnLongTapView::Follow(Vector2 position)
{
    if (!_press)
        _press = Press{.StartPosition = position, .StartTime = Time::GameTime()};

    if (glm::distance(_press->StartPosition, position) > distanceUntilScrollingIsNotDisabledAnymore) {
        // Stays set until release, so returning to the start cannot freeze the list: 25 pixels
        // moved within 0.4 s makes it a scroll for good.
        _press->WasOverScrollThreshold = true;
        if (_scrollRect->IsEnabled()) {
            for (auto* source : Object().GetComponentsInChildren<TooltipSource>())
                source->HideTooltip();
        }
    }
    if (!_press->WasOverScrollThreshold && Time::GameTime() - _press->StartTime > timeUntilDisableScrolling)
        _scrollRect->SetEnabled(false);
}

} // namespace Zavrinto::Game
