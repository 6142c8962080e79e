/*
 * Chooses a tutorial, loads its scene and performs the steps found there one after another.
 * TryStartOrResumeTutorialAsync picks by restore point or trigger, LoadAndStart brings in the
 * scene, StartTutorial collects the steps, and Run performs them from the chosen index. Every
 * ending goes through StopAndFinishTutorial, which frees input, the scene and the coroutine.
 * ActiveTutorial in the model keeps a second tutorial from starting, and is set from before
 * loading until the tutorial is finished or abandoned.
 */
#include "game/features/tutorial/TutorialService.h"

#include "engine/assets/Assets.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneManager.h"
#include "game/assets/GameSceneCatalogue.h"
#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/features/tracking/FeatureTrackingEventId.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "game/features/tutorial/TutorialContinueFromStep.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "game/features/tutorial/TutorialModel.h"
#include "game/features/tutorial/TutorialTriggers.h"
#include "game/integration/crash_report/CrashReportHandler.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/integration/ui/UiServiceExtension.h"
#include "game/network/INetworkGateway.h"
#include "game/network/wire/RequestMapping.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "schema/Tutorial.pb.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

struct TutorialRecord {
    TutorialKeys Key;
    // Names a field of the catalogue rather than a scene, so the table can be constant while the
    // catalogue is injected at run time.
    AssetReference GameSceneCatalogue::* Scene;
    // Both ends are inclusive; a tutorial with a single point has the same value twice.
    TutorialRestorePoint FirstPoint;
    TutorialRestorePoint LastPoint;
    /// A player may never meet it, so the end of the onboarding does not wait for it.
    bool IsOptional = false;
};

using enum TutorialKeys;
using Point = TutorialRestorePoint;
using Scenes = GameSceneCatalogue;

/// In the order in which they are offered.
constexpr TutorialRecord Tutorials[] = {
    {FirstQuarterTutorial, &Scenes::FirstQuarterTutorialScene, Point::FirstQuarterTutorialStart,
     Point::FirstQuarterCompleteQuarter},
    {CityMapTutorial, &Scenes::PrestigeTutorialScene, Point::CityMapTutorialStart,
     Point::CityMapTutorialBuildNextQuarter},
    {SecondQuarterTutorial, &Scenes::SecondQuarterTutorialScene, Point::SecondQuarterTutorialStart,
     Point::SecondQuarterAutomatedBuilding},
    {UpgradeFirstManagerTutorial, &Scenes::UpgradeFirstManagerTutorialScene, Point::UpgradeFirstManagerTutorialStart,
     Point::UpgradeFirstManagerTutorialStart, true},
    {BusinessQuarterUnlock, &Scenes::BusinessQuarterUnlockTutorialScene, Point::BusinessQuarterUnlockStart,
     Point::BusinessQuarterUnlockBuildNextQuarter},
    {BusinessQuarterIntroduction, &Scenes::BusinessQuarterIntroductionTutorialScene,
     Point::BusinessQuarterIntroductionStart, Point::BusinessQuarterIntroductionStart},
    {PlayersAreaTutorial, &Scenes::PlayersAreaTutorialScene, Point::PlayersAreaTutorialStart,
     Point::PlayersAreaRenovateQuarter},
    {BeachPropertyTutorial, &Scenes::BeachPropertyTutorialScene, Point::BeachPropertyTutorialStart,
     Point::BeachPropertyBought, true},
    {RetentionLootboxTutorial, &Scenes::RetentionLootboxTutorialScene, Point::RetentionLootboxTutorialStart,
     Point::RetentionLootboxTutorialStart},
};

// Throws for None and for any key without a row in the table.
const TutorialRecord& RecordOf(TutorialKeys key)
{
    const auto* record = std::ranges::find(Tutorials, key, &TutorialRecord::Key);
    if (record == std::end(Tutorials))
        throw std::out_of_range(fmt::format("tutorial: {} has no scene.", static_cast<int>(key)));
    return *record;
}

} // namespace

// Finds the range that holds the point: SecondQuarterAutomateBuilding is 307 and lies within 300
// to 308, which gives SecondQuarterTutorial. A value between ranges, such as 410, throws.
TutorialKeys TutorialService::TutorialOf(TutorialRestorePoint restorePoint)
{
    if (restorePoint == Point::None)
        return None;
    for (const TutorialRecord& tutorial : Tutorials) {
        if (restorePoint >= tutorial.FirstPoint && restorePoint <= tutorial.LastPoint)
            return tutorial.Key;
    }
    throw std::out_of_range(
        fmt::format("The restore point {} belongs to no tutorial.", static_cast<int>(restorePoint)));
}

void TutorialService::Initialize()
{
    _coroutineService->StartCoroutine(_uiService->PreloadUi(UiViews::TutorialInputBlocker, UiLayers::InputBlocker));
}

void TutorialService::UpdateTutorialStates(TutorialFinishedMap finished, TutorialRestorePoint restorePoint)
{
    _model.Initialize(std::move(finished), restorePoint);
}

void TutorialService::SetAllowTutorialTriggering(bool allowed)
{
    _model.TutorialTriggeringAllowed = allowed;
}

// TutorialListener has switched input off before this runs, so a check that finds no tutorial has
// to switch it on again. While one is loading or playing, its own flow decides about input.
Routine TutorialService::TryStartOrResumeTutorialAsync()
{
    if (_model.IsTutorialRunning()) {
        // A stopped tutorial keeps its key but has no scene, and nothing of it would ever lift the caller's block.
        if (!_tutorialConfigurationSceneInstance)
            _inputRestrictionService->SetInputEnabled(true, true);
        co_return;
    }

    const TutorialKeys key = _model.TutorialTriggeringAllowed ? ChooseTutorial() : None;
    if (key == None)
        _inputRestrictionService->SetInputEnabled(true, true);
    else
        co_yield LoadAndStart(key);
}

// Does not ask whether triggering is allowed, unlike the routine above.
void TutorialService::LoadAndStartTutorial(TutorialKeys key)
{
    if (!_model.IsTutorialRunning() && key != None)
        _coroutineService->StartCoroutine(LoadAndStart(key));
}

TutorialKeys TutorialService::ChooseTutorial() const
{
    // A saved point outranks the table's order, the triggers and the finished flag. StartTutorial
    // checks that flag later.
    if (_model.RestorePoint != Point::None)
        return TutorialOf(_model.RestorePoint);
    for (const TutorialRecord& tutorial : Tutorials) {
        // One that this build does not carry is never offered, as though the player had been through it.
        if (!Assets::Instance().Exists(((*_gameSceneCatalogue).*tutorial.Scene).Address))
            continue;
        if (CheckTutorialStartTrigger(tutorial.Key))
            return tutorial.Key;
    }
    return None;
}

bool TutorialService::CheckTutorialStartTrigger(TutorialKeys key) const
{
    return !_model.IsTutorialFinished(key) && IsTutorialTriggered(key);
}

// Marks the tutorial active before loading, so checks that arrive in the meantime do not choose
// another one.
Routine TutorialService::LoadAndStart(TutorialKeys key)
{
    _model.ActiveTutorial = key;
    _messageHubService->Publish(TutorialMessages::TutorialStarting{});
    co_yield LoadTutorialConfigScene(key);
    // It may have been stopped while it was loading.
    if (_tutorialConfigurationSceneInstance)
        StartTutorial(key);
    // Reached with no active tutorial when the start was abandoned or the tutorial has already
    // finished. If it was stopped during loading its key is still set, but StopAndFinishTutorial
    // has already freed input.
    if (!_model.IsTutorialRunning())
        _inputRestrictionService->SetInputEnabled(true, true);
}

Routine TutorialService::LoadTutorialConfigScene(TutorialKeys key)
{
    const AssetReference& scene = (*_gameSceneCatalogue).*RecordOf(key).Scene;
    // Kept in a member so that StopAndFinishTutorial can unload the scene even before it has
    // loaded. Additive leaves the scenes already open in place.
    _tutorialConfigurationSceneInstance =
        SceneManager::Instance().LoadSceneAsync(scene.Address, LoadSceneMode::Additive);
    co_yield _tutorialConfigurationSceneInstance;
}

void TutorialService::StartTutorial(TutorialKeys key)
{
    // Without the test for None, a call between tutorials would pass, because ActiveTutorial is
    // None then too.
    if (key == None || key != _model.ActiveTutorial)
        return;
    // Happens when a saved point belongs to a finished tutorial, as ChooseTutorial does not look
    // at the flag. Abandoning it clears the point, so the next check goes by the triggers.
    if (_model.IsTutorialFinished(key)) {
        Abandon("it is finished already");
        return;
    }
    if (_currentTutorialCoroutine.IsRunning())
        StopAndFinishTutorial(false, true);

    // A resumed first tutorial has a restore point, so its start is not tracked again.
    if (key == FirstQuarterTutorial && _model.RestorePoint == Point::None)
        _eventTrackingService->SendTrackingEvent(FeatureTrackingEventId::TutorialStart);

    CollectSteps();
    if (_tutorialSteps.empty()) {
        Abandon("its scene is not loaded or has no steps");
        return;
    }
    const int firstStep = DetermineTutorialStepToContinueFrom();
    // With NoStep the tutorial has already been ended, and there is nothing left to run.
    if (firstStep != NoStep)
        _currentTutorialCoroutine = _coroutineService->StartCoroutine(Run(firstStep));
}

// Takes the steps below the first root only. The order in which they are returned is the order of
// play and the source of the tracked indices. The list stays empty if the scene has not loaded.
void TutorialService::CollectSteps()
{
    _tutorialSteps.clear();
    if (!_tutorialConfigurationSceneInstance || !_tutorialConfigurationSceneInstance->Result)
        return;
    const std::vector<SceneObject*> roots = _tutorialConfigurationSceneInstance->Result->Roots();
    if (roots.empty())
        return;
    for (TutorialStep* step : roots.front()->GetComponentsInChildren<TutorialStep>())
        _tutorialSteps.emplace_back(step);
}

// Returns the index to begin at, having called Setup on that step alone. If the steps are an
// ordinary one, a point for 300, another ordinary one and a point for 303, a saved 303 gives index
// 3 and the first three are skipped.
int TutorialService::DetermineTutorialStepToContinueFrom()
{
    if (_model.RestorePoint == Point::None) {
        // StartTutorial has already turned away an empty list.
        _tutorialSteps.front()->Setup();
        return 0;
    }
    for (int index = 0; index < std::ssize(_tutorialSteps); ++index) {
        auto* step = dynamic_cast<TutorialContinueFromStep*>(_tutorialSteps[index].Get());
        if (step && step->restorePoint == _model.RestorePoint) {
            step->Setup();
            return index;
        }
    }

    // Built before the tutorial is ended, which clears the restore point it names.
    const std::string message =
        fmt::format("Should Restore from {} but it wasn't found in the tutorial steps! Stopping/finishing tutorial.",
                    EnumName(_model.RestorePoint));
    _crashReportHandler->LogException(std::runtime_error(message));
    Core::CoreLogger::Error(LoggerGame::Game_Tutorial, message, this);
    // Finishing clears the active key and the saved point. Merely stopping would keep the key, and
    // no other tutorial could start.
    StopAndFinishTutorial(true, true);
    return NoStep;
}

// Each step is performed to its end before the next one begins. The current step and index are set
// first because TrackStep reads them.
Routine TutorialService::Run(int firstStep)
{
    for (int index = firstStep; index < std::ssize(_tutorialSteps); ++index) {
        _currentTutorialStepIndex = index;
        _currentTutorialStep = _tutorialSteps[index];
        TrackStep();
        co_yield _currentTutorialStep->Perform();
    }
    // Ends by stopping the very coroutine that runs this, so it has to remain the last statement.
    StopAndFinishTutorial(true, false);
}

// The request carries the enumerator's name. The local point changes without waiting for the
// answer.
void TutorialService::SetRestorePoint(TutorialRestorePoint restorePoint)
{
    SaveRestorePointRequest request;
    request.set_restore_key(EnumName(restorePoint));
    _networkGateway->Request(RequestMapping::TutorialSaveRestorePoint(request));
    _model.RestorePoint = restorePoint;
}

void TutorialService::StopTutorial(bool forceCloseAllRelevantPanels)
{
    StopAndFinishTutorial(false, forceCloseAllRelevantPanels);
}

// Shared by the natural end, a stop and a failed start. Without setTutorialFinished the active key
// and restore point survive, so the tutorial still counts as running and a second call passes the
// check below.
void TutorialService::StopAndFinishTutorial(bool setTutorialFinished, bool forceCloseAllRelevantPanels)
{
    _currentTutorialStep = nullptr;
    if (!_model.IsTutorialRunning())
        return;

    _messageHubService->Publish(TutorialMessages::SetUiElementVisibility{.Visible = true});
    _uiService->CloseUi(UiViews::TutorialPanel, UiLayers::Tutorial);
    if (setTutorialFinished) {
        // The key is passed by value, since the model clears ActiveTutorial during the call and
        // the request still has to name the tutorial.
        SetTutorialFinished(_model.ActiveTutorial, true);
        // Depends on the finished flag that was set just before.
        TrackFinish();
        _messageHubService->Publish(TutorialMessages::TutorialFinished{});
    }
    if (forceCloseAllRelevantPanels)
        UiServiceExtension::CloseTutorialUi(*_uiService);

    // Lifts whatever the last step restricted, whitelist included, so that the player is not left
    // with its limits.
    _inputRestrictionService->SetInputEnabled(true, true);
    _inputRestrictionService->ClearElementWhitelist();
    // The exchange leaves null behind, so a repeated call does not unload the scene twice, and
    // LoadAndStart can see that loading was cut short.
    if (_tutorialConfigurationSceneInstance)
        SceneManager::Instance().UnloadSceneAsync(std::exchange(_tutorialConfigurationSceneInstance, nullptr));
    _coroutineService->StopCoroutine(std::exchange(_currentTutorialCoroutine, {}));
}

void TutorialService::SetTutorialFinished(TutorialKeys key, bool setFinished)
{
    _model.SetTutorialFinished(key, setFinished);
    // Resetting a tutorial stays local; the server is told only when one is finished.
    if (!setFinished)
        return;

    FinishTutorialRequest request;
    request.set_tutorial_key(EnumName(key));
    _networkGateway->Request(RequestMapping::TutorialFinish(request));
}

// Gives up without setting the finished flag or telling the server.
void TutorialService::Abandon(std::string_view reason)
{
    Core::CoreLogger::Error(LoggerGame::Game_Tutorial,
                            fmt::format("Could not start {}: {}.", EnumName(_model.ActiveTutorial), reason), this);
    // Must run while ActiveTutorial is still set, because it skips its cleanup when none is. The
    // key is cleared afterwards so that other tutorials can start.
    StopAndFinishTutorial(false, false);
    _model.ActiveTutorial = None;
    _model.RestorePoint = Point::None;
}

void TutorialService::TrackStep() const
{
    // Gives each tutorial its own block of ids: the step at index 4 of CityMapTutorial, whose key
    // is 2, gets twice the multiplier plus 4. The blocks stay apart as long as a tutorial has no
    // more steps than the multiplier. A resumed tutorial keeps its ids, as the index counts from
    // the start of the list.
    const int stepId =
        _currentTutorialStepIndex + static_cast<int>(_model.ActiveTutorial) * TrackingTutorialStepMultiplier;
    const TrackingPayload payload{
        {"tutorial_type", EnumName(_model.ActiveTutorial)},
        {"tutorial_step_id", stepId},
        {"tutorial_step_name", _currentTutorialStep->GetName()},
        {"is_funnel", _currentTutorialStep->IsFunnel()},
    };
    _eventTrackingService->SendTrackingEvent(FeatureTrackingEventId::TutorialStep, payload);
}

void TutorialService::TrackFinish() const
{
    // UpgradeFirstManagerTutorial and BeachPropertyTutorial are optional, so the event needs the
    // other seven to be finished.
    const auto isBehindPlayer = [this](const TutorialRecord& tutorial) {
        return tutorial.IsOptional || _model.IsTutorialFinished(tutorial.Key);
    };
    if (std::ranges::all_of(Tutorials, isBehindPlayer))
        _eventTrackingService->SendTrackingEvent(FeatureTrackingEventId::TutorialFinish);
}

} // namespace Zavrinto::Game
