/*
 * Finds the registered animation for the record's type, loads its template and steps through it
 * with an animator trigger. Taps and the automatic routine advance the same counter, which is
 * compared with the registered number of steps. The existence of an instance also matters: without
 * one, a tap ends the popup whatever the counter says.
 */
#include "game/ui/dialogs/generic/InfoPopupPresenter.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/integration/logger/LoggerGame.h"
#include "modules/helpers/AssetLoaderHelper.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

void InfoPopupPresenter::OnLoaded()
{
    continueButton->OnClick.Add(this, &InfoPopupPresenter::OnContinueClick);
}

void InfoPopupPresenter::OnSetInitialData()
{
    // Ends the routines of an earlier opening first, or an old automatic run would go on advancing
    // the counter that is reset below.
    StopAllCoroutines();
    DestroyAnimation();
    _animationCounter = 0;

    const auto& registered = _infoAnimationsCatalogue->RegisteredInfoAnimations;
    const auto match = std::ranges::find(registered, UiData().InfoAnimationType,
                                         &InfoAnimationRegistration::InfoAnimationRegistrationId);
    // With no instance created, the first tap goes straight to OnLastStepDone.
    if (match == registered.end())
        return;
    _currentAnimationRegistration = *match;
    StartCoroutine(LoadAnimationObject());
}

Routine InfoPopupPresenter::LoadAnimationObject()
{
    // Keeps the root hidden until the new instance is in place.
    animationRoot->SetActive(false);
    const Callback<const AssetLoad<Template>&> onLoaded{this, &InfoPopupPresenter::OnAnimationLoaded};
    co_yield Modules::AssetLoaderHelper::LoadAssetAsync<Template>(_currentAnimationRegistration.InfoAnimationTemplate,
                                                                  onLoaded);
}

void InfoPopupPresenter::OnAnimationLoaded(const AssetLoad<Template>& load)
{
    // A failed load leaves no instance, so the popup can still be left with one tap.
    if (!load.Result) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                fmt::format("The animation template of {} failed to load.",
                                            EnumName(_currentAnimationRegistration.InfoAnimationRegistrationId)));
        return;
    }
    // The popup may have been closed, or opened again, while this was loading.
    if (!IsActiveAndEnabled() || _currentInfoAnimationInstance)
        return;

    _currentInfoAnimationInstance = &load.Result->Instantiate(*animationRoot);
    _animator = _currentInfoAnimationInstance->GetComponent<Animator>();
    // An automatic animation stays hidden a little longer: its routine shows the root just before
    // the first step.
    if (_currentAnimationRegistration.AutomaticallyGoForward)
        StartCoroutine(GoForwardUntilAllStepsAreDone(_currentAnimationRegistration.AutomaticAnimationStepTime));
    else
        animationRoot->SetActive(true);
}

Routine InfoPopupPresenter::GoForwardUntilAllStepsAreDone(float stepSeconds)
{
    co_yield WaitForEndOfFrame{};
    animationRoot->SetActive(true);
    GoToNextStep();
    // The first step has already run. With 3 steps of 2 seconds, the others follow after 2 and 4
    // seconds, and the loop ends with the counter at 3. The popup then stays open until a tap.
    while (!AllStepsAreDone()) {
        co_yield WaitForSeconds{stepSeconds};
        GoToNextStep();
    }
}

void InfoPopupPresenter::OnContinueClick()
{
    // Counts the tap before testing it: with 3 steps and no automatic run, two taps move on and
    // the third closes.
    GoToNextStep();
    if (!_currentInfoAnimationInstance || AllStepsAreDone())
        OnLastStepDone();
}

void InfoPopupPresenter::GoToNextStep()
{
    // Counts even without an animator, so the steps still come to an end.
    ++_animationCounter;
    if (_animator)
        _animator->SetTrigger("NextStep");
}

bool InfoPopupPresenter::AllStepsAreDone() const
{
    return _animationCounter >= _currentAnimationRegistration.AmountOfAnimationSteps;
}

void InfoPopupPresenter::OnLastStepDone()
{
    DestroyAnimation();
    // Taken into a local copy, so the call does not depend on the record while it runs.
    const Callback<> onSequenceReady = UiData().OnSequenceReady;
    onSequenceReady();
    Close();
}

void InfoPopupPresenter::DestroyAnimation()
{
    // Clears the handle before destroying, so a second call does nothing and a later load finds
    // the place free.
    if (const auto instance = std::exchange(_currentInfoAnimationInstance, nullptr))
        instance->Destroy();
    // The animator belonged to the destroyed instance.
    _animator = nullptr;
}

} // namespace Zavrinto::Game
