/*
 * Builds the quest panel of the HUD and the dialog of a single quest. The panel stacks a header
 * with the quarter's progress over a row of quest cards, and each card hands its presenter to the
 * panel's list together with its slot. Cards and dialog both bind their icon, goal, progress and
 * reward to a QuestTaskDisplay, so a quest is filled the same way in either place. States such as
 * "claimable" or "quarter complete" are built up front and hidden, ready to be switched on.
 */
#include "content/views/QuestViews.h"

#include "content/sounds/Sounds.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "content/views/HudMetrics.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/quests/QuestDetailsPresenter.h"
#include "game/ui/quests/QuestSlotPresenter.h"
#include "game/ui/quests/QuestsPanelPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/DefaultProgressBar.h"
#include "modules/audio/AudioEvent.h"
#include "schema/gamedesign-enums.pb.h"
#include "zavcore/ui/widgets/DesaturateShaderGroup.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using namespace HudMetrics;

namespace Texts = LocaKeys::Base::QuestsPanel;

namespace {

constexpr int PrestigeStarCount = 3;
// The order is the order on screen, and the length sets how many cards QuestRows makes. A further
// slot needs just another entry here, and room in the row.
constexpr std::array QuestSlots{QuestSlotEnum::Slot1, QuestSlotEnum::Slot2, QuestSlotEnum::Slot3};

/// For the corner of a task's icon.
Element RenovateMark(float size)
{
    // Hidden at first, so an ordinary task shows its plain icon; a renovation task needs the mark
    // switched on through renovateIcon.
    return Icon(Emoji("🖌️"), size).Named("Renovate").Pin(Anchor::BottomRight, {6, -6}).Hidden();
}

Element QuestInProgress(QuestTaskDisplay& task)
{
    // The margins are cut to fit the parts. The icon ends at 10 + 84 = 94 and the text starts at
    // 98; the bar reaches up to 20 + 44 = 64 and the text stops at 66. The bar's right padding of
    // 76 leaves room for the reward icon, which takes 10 + 62 = 72.
    return Node(Icon(84).Pin(Anchor::TopLeft, {10, -16}).Into(task.icon).Add(RenovateMark(42).Into(task.renovateIcon)),
                Label().Named("Goal").FontSize(Theme::SmallText).Wrapped().Fill(98, 6, 10, 66).Into(task.questGoalText),
                Row(ProgressBar(Theme::Green, 44).Into(task.progressBar)).Padding(14, 0, 76, 0).DockBottom(20))
        .Named("InProgress")
        .Fill();
}

// The claim face of a card, shown in place of the progress once the quest is done.
Element QuestCollectable()
{
    const auto line = [](std::string_view key) { return ButtonLabel(Theme::Green, key).FontSize(44); };
    // The green shape fills the card behind the two lines. The right padding of 56 shifts the text
    // away from the reward icon, and the bottom padding equals the plate's lip, so the text is
    // centred on the raised face.
    return Column(Shape({.Fill = Theme::Green, .Lip = Theme::Plate.Lip, .Rim = Theme::Plate.Rim, .Gloss = true}).Fill(),
                  Column(line(Texts::ClaimLine1), line(Texts::ClaimLine2)).Gap(-4).Pulsing(1.06f))
        .Named("Collectable")
        .Padding(16, 0, 56, Theme::Plate.Lip)
        .Fill()
        .Hidden();
}

Element QuestRow()
{
    // The reward icon lies outside both states and comes last, so it stays visible over either of
    // them. The whole card is the button that opens the details.
    return Widget<QuestSlotPresenter>([](QuestSlotPresenter& row) {
        return Clickable(
                   Node(QuestInProgress(row.task).Into(row.questInProgress),
                        QuestCollectable().Into(row.questCollectable),
                        Icon(62).Named("Reward").Pin(Anchor::BottomRight, {-10, 14}).Into(row.task.questRewardIcon))
                       .Background(Theme::Plate))
            .Height(QuestRowHeight)
            .EqualWidth()
            .Opacity(1)
            .Into(row.openDetailsButton);
    });
}

Element QuestRows(QuestsPanelPresenter& view)
{
    // Edit gives access to the card's presenter, which is listed with its slot: index 0 becomes
    // "Quest1" and pairs with Slot1. The index is copied because the inner lambda runs later than
    // this one.
    const auto row = [&view](int index) {
        return QuestRow()
            .Named("Quest" + std::to_string(index + 1))
            .Edit<QuestSlotPresenter>([&view, index](QuestSlotPresenter& presenter) {
                view.questViews.push_back({QuestSlots[index], &presenter});
            });
    };
    return Row()
        .Named("Quests")
        .AddEach(std::ssize(QuestSlots), row)
        .Padding(Margin, 0)
        .Gap(14)
        .DockTop(QuestRowTop)
        .Opacity(1);
}

Element PrestigeStars(QuestsPanelPresenter& view)
{
    // The index is ignored, as the stars are alike. A DesaturateShaderGroup on each lets an
    // unearned star turn grey instead of vanishing, so the row keeps its width.
    const auto star = [&view](int) {
        return Icon(Emoji("⭐"), 38).With<Core::DesaturateShaderGroup>().Into(view.prestigeStars);
    };
    return Row().Named("Stars").Gap(2).AddEach(PrestigeStarCount, star);
}

void AuthorHighlight(AnimationPlayer& player)
{
    // Two beats, with peaks of 1.15 at 0.25 and 0.75. The last key returns to 1, so the bar is
    // left at its normal size and the clip can be played again.
    player.SetClip(
        AnimationClip("Highlight")
            .Track(Animated::Scale(player.Object()), {{0, 1}, {0.25f, 1.15f}, {0.5f, 1}, {0.75f, 1.15f}, {1, 1}}));
}

Element QuarterHeader(QuestsPanelPresenter& view)
{
    // The progress bar object is bound to three fields: its player, the bar and the object itself.
    // The complete button is spread over the whole header with an inset of 2, so once shown it
    // covers the name and progress and becomes the one thing to press.
    return Row(Icon(96).Named("Picture").Into(view.quarterImage),
               Column(Row(Label().Named("Name").FontSize(38).Align(Anchor::Left).Grow().Into(view.quarterNameText),
                          PrestigeStars(view))
                          .Gap(Theme::SmallGap),
                      ProgressBar(Theme::Orange, 42)
                          .Named("QuarterProgress")
                          .With<AnimationPlayer>(AuthorHighlight)
                          .Into(view.progressBarAnimationComponent)
                          .Into(view.quarterProgressBar)
                          .Into(view.quarterProgressBarGO))
                   .Gap(2),
               Node(BuyButton(Texts::CompleteQuarter)
                        .Named("CompleteQuarterButton")
                        .Fill()
                        .Into(view.completeQuarterButton))
                   .Named("QuarterComplete")
                   .Fill(2)
                   .Pulsing(1.03f)
                   .Hidden()
                   .Into(view.quarterCompleteGO))
        .Named("QuarterHeader")
        .Background(Theme::Plate)
        .Padding(12, 0, 18, Theme::Plate.Lip + 4)
        .Gap(Theme::SmallGap)
        .Height(QuarterRowHeight)
        .Opacity(1);
}

void BuildQuestsPanel(SceneObject& root)
{
    // The right padding adds CashWidth and 14 to the margin, so the header ends before the cash
    // display beside it. The quest cards use the full width.
    Hud<QuestsPanelPresenter>(root, [](auto& view) {
        return Node(Node(Row(QuarterHeader(view)).Padding(Margin, 0, Margin + CashWidth + 14, 0).DockTop(QuarterRowTop),
                         QuestRows(view))
                        .Named("Questline")
                        .Fill()
                        .Opacity(1)
                        .Into(view.content));
    });
}

void BuildQuestDetails(SceneObject& root)
{
    // Edit changes the AudioEvent on the claim button, so claiming a quest has its own tap sound
    // while other buy buttons keep theirs.
    const auto claimSound = [](Modules::AudioEvent& sound) { sound.onTapSound = Sounds().Sfx_QuestClaimed; };
    // Neither "show me" nor "claim" is hidden here, so which of them appears is left to the
    // presenter.
    Dialog<QuestDetailsPresenter>(root, [&](auto& view) {
        QuestTaskDisplay& task = view.task;
        return Column(
            Title(LocaKeys::Base::QuestsDetails::DetailsHeader), CloseButton().Into(view.closeButton),
            Card(Row(Icon(180).Into(task.icon).Add(RenovateMark(80).Into(task.renovateIcon)),
                     Paragraph().Named("Goal").FontSize(Theme::ButtonText).Into(task.questGoalText),
                     InfoButton().Into(view.showInfoButton)),
                 ProgressBar(Theme::Green, 64).Into(task.progressBar))
                .Gap(Theme::Gap),
            Well(Label("Base.QuestsDetails.Reward").TextColor(Theme::SoftInk),
                 Stack(Sunburst(300, Theme::White), Icon(170).Named("Reward").Into(task.questRewardIcon)).Size(240)),
            PrimaryButton("Base.QuestsDetails.ShowMe").Named("GoToObjectiveButton").Into(view.goToObjectiveButton),
            BuyButton(LocaKeys::Base::Generic::Claim)
                .Named("CollectButton")
                .Edit<Modules::AudioEvent>(claimSound)
                .Into(view.collectButton));
    });
    CloseOnScrimTap(root);
}

} // namespace

// Needed before the panel or the dialog is requested from the catalogue.
void RegisterQuestViews()
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::QuestsPanel, BuildQuestsPanel);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::QuestDetailsPopup, BuildQuestDetails);
}

} // namespace Zavrinto::Content
