#include "engine/assets/Assets.h"
#include "engine/debug/DebugConsole.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "game/integration/ui/AssetReferenceUiDefinition.h"
#include "game/ui/registry/UiLayers.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/ui/IUiService.h"
#include "zavcore/ui/UiPresenter.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

/// From this on a part hides what lies behind it; the glow of a sunburst does not.
constexpr float Opaque = 0.9f;
/// Keeps a sample point off the very edge of a part.
constexpr float Inset = 3;

/// A point of `drawn` that lies outside `panel`, in the middle of the widest strip that sticks out.
std::optional<Vector2> PointOutside(const Rect& drawn, const Rect& panel)
{
    const Vector2 centre = drawn.Center();
    std::optional<Vector2> best;
    float width = Inset * 2;
    const auto consider = [&](float strip, Vector2 point) {
        if (strip > width) {
            width = strip;
            best = point;
        }
    };
    consider(drawn.Max().y - panel.Max().y, {centre.x, (std::max(drawn.Min().y, panel.Max().y) + drawn.Max().y) / 2});
    consider(panel.Min().y - drawn.Min().y, {centre.x, (drawn.Min().y + std::min(drawn.Max().y, panel.Min().y)) / 2});
    consider(panel.Min().x - drawn.Min().x, {(drawn.Min().x + std::min(drawn.Max().x, panel.Min().x)) / 2, centre.y});
    consider(drawn.Max().x - panel.Max().x, {(std::max(drawn.Min().x, panel.Max().x) + drawn.Max().x) / 2, centre.y});
    return best;
}

struct Part {
    std::string Path;
    Vector2 Point;
};

/// What the dialog draws opaque beyond its panel, and on the screen: a point of each part.
std::vector<Part> PartsOutsideThePanel(SceneObject& panel)
{
    const Rect inside = RectTransform::Of(panel).ScreenRect();
    const Rect screen{0, 0, float(Screen::Size().x), float(Screen::Size().y)};
    std::vector<Part> parts;
    for (Graphic* graphic : panel.GetComponentsInChildren<Graphic>()) {
        const SceneObject& object = graphic->Object();
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (!graphic->IsActiveAndEnabled() || dynamic_cast<const HitArea*>(graphic) ||
            graphic->Alpha() * ViewDriver::DrawnAlpha(object) < Opaque || (text && text->PlainText().empty()) ||
            object.GetComponentInParent<RectMask>())
            continue;
        const Rect drawn = graphic->GetRectTransform().ScreenRect().Intersection(screen);
        if (const auto point = PointOutside(drawn, inside))
            parts.push_back({object.Path().substr(panel.Parent()->Parent()->Path().size() + 1), *point});
    }
    return parts;
}

/// Each view that has a panel, opened from the console with its sample, is tapped on whatever it draws beyond the
/// panel.
class DialogTapsTest : public PlayTest {
protected:
    void OpenFromConsole(std::string_view view)
    {
        ASSERT_TRUE(DebugConsole::Instance().Run(fmt::format("View: {}", view))) << view;
        LetPass(TimeSpan::FromSeconds(2));
    }

    void CloseEverything()
    {
        auto& ui = Get<Core::IUiService>();
        for (const auto* layer : {&UiLayers::PortraitPopups, &UiLayers::Popups, &UiLayers::PopupsForeground,
                                  &UiLayers::Tooltips, &UiLayers::Vignette})
            ui.CloseAllUiOnLayer(*layer);
        LetPass(TimeSpan::FromSeconds(1));
    }
};

TEST_F(DialogTapsTest, ADialogTakesTheTapsOnAllThatItDraws)
{
    // They show nothing, leave by themselves or ask at the boot.
    const std::set<std::string> skipped{"InvisibleInputBlocker", "TutorialInputBlocker", "AnimatedMessagePopup",
                                        "CrmInterstitialPopup",  "SupportPopup",         "ServerSelectionPopup"};
    Options.Dev = true;
    Start();
    Tap("Slot1/BuildPlate");
    Tap("InvestButton");
    LetPass(TimeSpan::FromSeconds(2));

    std::vector<std::string> scrimTaps;
    std::vector<std::string> closedBy;
    int dialogs = 0;
    int taps = 0;
    for (const AssetReferenceUiDefinition* view : AssetReferenceUiDefinition::All()) {
        if (skipped.contains(view->Name()))
            continue;
        OpenFromConsole(view->Name());
        const std::string shown = view->AssetReference().Address.substr(std::string_view("Ui/").size());
        SceneObject* root = IsShown(shown) ? &WaitFor(shown) : nullptr;
        SceneObject* panel = nullptr;
        for (SceneObject* child : root ? root->Children() : std::vector<SceneObject*>{})
            panel = child->Name() == "Panel" ? child : panel;
        if (!panel) {
            CloseEverything();
            continue;
        }
        ++dialogs;
        SCOPED_TRACE(shown);
        const auto* presenter = root->GetComponent<Core::UiPresenter>();
        // The guild's notices come from the server behind a spinner.
        WaitUntil([&] { return presenter->Interactable() && !IsShown("LoadingSpinner"); }, shown + " to open");
        for (const Part& part : PartsOutsideThePanel(*panel)) {
            SceneObject* hit = EventSystem::Current().Raycast(part.Point);
            // Something in front covers the dialog there, or one of its controls takes the tap and may well close it.
            const bool isControl =
                hit && hit->IsChildOf(*panel) && ExecuteEvents::FindHandler<IPointerClickHandler>(hit);
            if ((hit && !hit->IsChildOf(*root)) || isControl)
                continue;
            if (!hit || !hit->IsChildOf(*panel))
                scrimTaps.push_back(part.Path);
            ++taps;
            Hand().Tap(part.Point);
            LetPass(TimeSpan::FromSeconds(1));
            if (!IsShown(shown) || !presenter->Interactable()) {
                closedBy.push_back(part.Path);
                break;
            }
        }
        CloseEverything();
    }
    EXPECT_GT(dialogs, 30);
    EXPECT_GT(taps, dialogs);
    EXPECT_THAT(scrimTaps, ::testing::IsEmpty()) << "these parts let their taps through to the scrim:\n"
                                                 << fmt::format("{}", fmt::join(scrimTaps, "\n"));
    EXPECT_THAT(closedBy, ::testing::IsEmpty()) << "a tap on these parts closed their dialog:\n"
                                                << fmt::format("{}", fmt::join(closedBy, "\n"));
}

} // namespace
} // namespace Testing
