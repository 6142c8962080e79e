#include "game/ui/loading/LoadingSpinnerPresenter.h"

#include "engine/animation/UiAnimated.h"
#include "engine/ui/CanvasGroup.h"

namespace Zavrinto::Game {

using namespace Engine;

void LoadingSpinnerPresenter::PlayOpenAnimation(Callback<> onComplete)
{
    _fade.Kill();
    canvasGroup->SetAlpha(0);
    _fade = Tweens::Fade(*canvasGroup, 1, FadeInDuration).SetDelay(FadeInDelay).OnComplete(std::move(onComplete));
}

void LoadingSpinnerPresenter::PlayCloseAnimation(Callback<> onComplete)
{
    _fade.Kill();
    // Nothing to fade: staying would only swallow the taps that follow every quick request.
    if (canvasGroup->Alpha() == 0)
        return onComplete();
    _fade = Tweens::Fade(*canvasGroup, 0, FadeOutDuration).OnComplete(std::move(onComplete));
}

} // namespace Zavrinto::Game
