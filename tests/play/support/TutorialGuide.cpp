/*
 * Plays through tutorials by polling the guide panel: each new request is given a second to
 * appear, answered with one tap, and remembered so that it is not answered twice by mistake.
 * Between requests the game runs in quarter-second rounds, and counters of rounds and retries turn
 * a stuck tutorial into an exception. A second kind of player taps at random and can be passed in
 * as the meddling step.
 */
#include "tests/play/support/TutorialGuide.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/tutorial/TutorialPanelPresenter.h"
#include "tests/play/support/PlayTest.h"

#include <fmt/format.h>

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;
using State = Zavrinto::Core::UiPresenter::State;

namespace {

/// The guide on the screen, unless it is on its way out.
const TutorialPanelPresenter* ShownGuide()
{
    const auto* panel = SceneManager::Instance().FindObjectOfType<TutorialPanelPresenter>();
    if (!panel || !panel->UiDefinition() || !panel->HasUiData())
        return nullptr;
    const State state = panel->CurrentState();
    // A closing guide counts as none, so that no tap is spent on a request that is going away.
    return state == State::Opening || state == State::Opened ? panel : nullptr;
}

} // namespace

void FollowTheGuide(PlayTest& game, const std::function<bool()>& done, const std::string& shots,
                    const std::function<void()>& meddle)
{
    // A tap that did not take, on a target that was still moving, say, is tried again after a while.
    constexpr int RoundsBeforeRetrying = 8;
    constexpr int RoundsWithoutRequest = 160;
    constexpr int Retries = 3;
    const void* answered = nullptr;
    int shot = 0;
    int idle = 0;
    int sinceAnswer = 0;
    int tries = 0;
    while (!done()) {
        if (meddle)
            meddle();
        if (done())
            break;

        const TutorialPanelPresenter* guide = ShownGuide();
        // The same request counts as new again in the ninth round after its tap, about two seconds
        // later.
        const bool isNew = guide && (guide->SharedUiData().get() != answered || ++sinceAnswer > RoundsBeforeRetrying);
        // Holding the data keeps its address from being reused during the second below, so the
        // comparison after it is reliable.
        const std::shared_ptr<TutorialPanelUiData> request = isNew ? guide->SharedUiData() : nullptr;
        if (request && (request->WaitForClick || request->ShowHand)) {
            // The bubble and the hand come in first.
            game.RunFor(1);
            guide = ShownGuide();
            if (!guide || guide->SharedUiData() != request)
                continue;
            // The first tap and three retries are allowed; a fifth attempt at the same request
            // throws.
            tries = answered == request.get() ? tries + 1 : 0;
            if (tries > Retries)
                throw std::runtime_error("The guide asks again and again for a tap that does nothing");
            answered = request.get();
            sinceAnswer = 0;
            idle = 0;
            if (!shots.empty())
                game.Screenshot(fmt::format("{}-{:02}", shots, ++shot));
            if (request->WaitForClick)
                game.Tap("TapArea");
            else
                game.Tap(request->HandStartTutorialObjectId.Name);
            continue;
        }
        // 160 rounds of a quarter second make about 40 seconds of play.
        if (++idle > RoundsWithoutRequest)
            throw std::runtime_error("The guide asked for nothing for a long while");
        game.RunFor(0.25);
    }
}

void Fidget::operator()()
{
    const Vector2 size = Screen::Size();
    std::uniform_real_distribution<float> along(0.02f, 0.98f);
    for (int tap = 0; tap < 3; ++tap)
        _game.Hand().Tap(size * Vector2(along(_random), along(_random)));
    if (std::uniform_int_distribution(0, 2)(_random) == 0)
        _game.PressBack();
}

} // namespace Testing
