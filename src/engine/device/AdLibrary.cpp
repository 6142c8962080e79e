/*
 * Plays out rewarded videos as a small state machine that Update advances once a frame in the
 * Messages phase. ShowRewardedVideo only stores an error or a pending Showing. The next Update
 * emits the error or opens the placeholder, and later ones count down until Close sends Ended,
 * Rewarded unless skipped, and Closed.
 */
#include "engine/device/AdLibrary.h"

#include "engine/device/AdPlaceholder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <fmt/format.h>
#include <utility>

namespace Engine {
namespace {

// The codes run from 1 to 3, so none equals the default Code of 0.
enum ErrorCode { NoVideo = 1, PlacementCapped, AlreadyShowing };

} // namespace

AdLibrary::AdLibrary() : _events(Global<AdEvents>())
{
    Runtime::Current().On(FramePhase::Messages).Add(this, &AdLibrary::Update);
}

void AdLibrary::SetMetaData(const std::string& key, const std::string& value)
{
    Record(fmt::format("SetMetaData {}={}", key, value));
}

void AdLibrary::SetConsent(bool consent)
{
    Record(fmt::format("SetConsent {}", consent));
}

void AdLibrary::ShouldTrackNetworkState(bool track)
{
    Record(fmt::format("ShouldTrackNetworkState {}", track));
}

void AdLibrary::Init(const std::string& appKey)
{
    Record("Init " + appKey);
    _initialized = true;
    // Forgetting the last report makes the next Update announce availability again, even if it
    // hasn't changed.
    _reportedAvailability.reset();
}

bool AdLibrary::IsRewardedVideoPlacementCapped(const std::string& placementName) const
{
    return Next.CappedPlacements.contains(placementName);
}

void AdLibrary::ShowRewardedVideo(const std::string& placementName)
{
    Record("ShowRewardedVideo " + placementName);
    // A request during a video fails without disturbing the one that runs. The length and skip
    // setting are copied from Next here, so later changes to Next leave this video alone.
    if (_showing)
        _pendingError = AdError{AlreadyShowing, "Another video is showing"};
    else if (!IsRewardedVideoAvailable())
        _pendingError = AdError{NoVideo, "No video to show"};
    else if (IsRewardedVideoPlacementCapped(placementName))
        _pendingError = AdError{PlacementCapped, "The placement is capped"};
    else
        _showing = Showing{.Placement = {placementName}, .SecondsLeft = Next.VideoSeconds, .Skipped = Next.Skipped};
}

void AdLibrary::Update()
{
    ReportAvailability();
    // Cleared before emitting, so a listener that asks again can leave a new error for the next
    // frame.
    if (const auto error = std::exchange(_pendingError, std::nullopt))
        _events.ShowFailed.Emit(*error);
    if (!_showing)
        return;
    if (_showing->Opened)
        Play();
    else
        Open();
}

void AdLibrary::ReportAvailability()
{
    // An empty optional equals neither true nor false, so the first check after Init reports.
    if (!_initialized || _reportedAvailability == Next.Available)
        return;
    _reportedAvailability = Next.Available;
    _events.AvailabilityChanged.Emit(Next.Available);
}

void AdLibrary::Open()
{
    _showing->Opened = true;
    _placeholder = &AdPlaceholder::Create();
    _placeholder->ShowSecondsLeft(_showing->SecondsLeft);
    _placeholder->SkipRequested.Add(this, [this] {
        // A tap only sets the flag; the next Play does the closing.
        if (_showing)
            _showing->Skipped = true;
    });
    _events.Opened.Emit();
    _events.Started.Emit();
}

void AdLibrary::Play()
{
    // The frame that opens the video takes no time off. With 3 seconds and frames of 0.5, the
    // sixth Play reaches 0 and closes.
    _showing->SecondsLeft -= Time::UnscaledDeltaTime();
    if (_showing->Skipped || _showing->SecondsLeft <= 0)
        Close();
    else if (_placeholder)
        _placeholder->ShowSecondsLeft(_showing->SecondsLeft);
}

void AdLibrary::Close()
{
    // Emptied before the events go out, so IsShowing is already false for their listeners, and one
    // of them may request the next video.
    const Showing shown = *std::exchange(_showing, std::nullopt);
    if (_placeholder)
        _placeholder->Object().Destroy();
    _events.Ended.Emit();
    if (!shown.Skipped)
        _events.Rewarded.Emit(shown.Placement);
    _events.Closed.Emit();
}

} // namespace Engine
