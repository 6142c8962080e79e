/*
 * Builds the game's general popups from declarative elements: alert, confirmation, info and a bare
 * message over a scrim. Each builder gets a root object, describes the element tree and uses Into
 * to tie parts of it to the presenter's fields. RegisterGenericDialogViews hands the builders to
 * the templates catalogue and also registers the animation for the info popup, whose animator
 * states and catalogue entry have to agree on the number of steps.
 */
#include "content/views/GenericDialogViews.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "engine/animation/Animator.h"
#include "engine/ui/TextEffect.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/ui/dialogs/generic/AlertPopupPresenter.h"
#include "game/ui/dialogs/generic/AnimatedMessagePopupPresenter.h"
#include "game/ui/dialogs/generic/ConfirmationPopupPresenter.h"
#include "game/ui/dialogs/generic/InfoPopupPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

/// However long a server's message is, the buttons stay on the screen.
Element Message()
{
    return Paragraph().Named("Message").MinHeight(170).MaxHeight(1000);
}

/// Two answers of different lengths still look like a pair.
Element Answers(const Element& no, const Element& yes)
{
    return Row(no, yes).Edit<LinearLayoutGroup>([](LinearLayoutGroup& row) { row.childForceExpandHeight = true; });
}

void BuildAlert(SceneObject& root)
{
    // The Ok element goes into two fields, as button and as button text, and has no text key here;
    // its wording is left to the presenter. Reset has a fixed key instead.
    Dialog<AlertPopupPresenter>(root, [](auto& view) {
        return Column(Title().Into(view.headlineText), CloseButton().Into(view.closeButton),
                      Message().Into(view.descriptionText),
                      Row(TextButton(Theme::Red, "Base.AlertPopup.Reset").Named("Reset").Into(view.resetButton),
                          PrimaryButton().Named("Ok").Wrapped().Into(view.okButton).Into(view.okButtonText)));
    });
}

void BuildConfirmation(SceneObject& root)
{
    Dialog<ConfirmationPopupPresenter>(root, [](auto& view) {
        return Column(
            Title().Into(view.headlineText), CloseButton().Into(view.closeButton), Message().Into(view.descriptionText),
            Answers(SecondaryButton().Named("No").Wrapped().EqualWidth().Into(view.noButton).Into(view.noButtonText),
                    PrimaryButton().Named("Yes").Wrapped().EqualWidth().Into(view.yesButton).Into(view.yesButtonText)));
    });
}

void BuildInfo(SceneObject& root)
{
    Dialog<InfoPopupPresenter>(root, [](auto& view) {
        // The animation's stack starts out empty, and the well's fixed height of 360 keeps the
        // popup's layout the same whatever is put there.
        return Column(Title(LocaKeys::Base::Generic::Info),
                      Well(Stack().Named("Animation").Fill(Theme::Gap).Into(view.animationRoot)).Height(360),
                      PrimaryButton(LocaKeys::Base::Generic::Ok).Named("Continue").Into(view.continueButton));
    });
}

/// Work leads to a building, and that to influence: one picture a step.
void BuildPointsAnimation(SceneObject& root)
{
    std::vector<Handle<SceneObject>> steps;
    const auto step = [&](SpritePtr picture) { return Icon(std::move(picture), 180).Scaled(0).Into(steps); };
    const Element arrow = Icon(Shapes::Chevron(), 56).Colored(Theme::Tan).Rotated(-90);
    // The row has to be built before the loop below, which dereferences the handles collected in
    // steps.
    Row(step(Emoji("🔨")), arrow, step(Emoji("🏠")), arrow, step(Artwork::Influence()))
        .Gap(Theme::SmallGap)
        .BuildOn(root);

    auto& animator = root.AddComponent<Animator>();
    const auto stateName = [](std::size_t shown) { return fmt::format("Step{}", shown); };
    // Three pictures give four states, Step0 to Step3. Step0 has an empty clip and leaves every
    // picture at scale 0, Step2 scales the first two to 1, and Step3 has no transition out.
    for (std::size_t shown = 0; shown <= steps.size(); ++shown) {
        AnimationClip clip(stateName(shown));
        for (std::size_t index = 0; index < shown; ++index)
            clip.To(Animated::Scale(*steps[index]), 1, 0.35f, Ease::OutBack);
        auto& state = animator.AddState(clip);
        // The next state is named before the following round adds it, so both places must take the
        // name from stateName.
        if (shown < steps.size())
            state.GoTo(stateName(shown + 1), If::Trigger("NextStep"));
    }
}

void RegisterInfoAnimations()
{
    // Being static, the key can be used in the lambda below without a capture. It joins the
    // registered template to its catalogue entry.
    static constexpr char PointsAnimation[] = "InfoAnimations/SurvivalPoints";
    Assets& assets = Assets::Instance();
    assets.RegisterTemplate(PointsAnimation, {"PointsAnimation", BuildPointsAnimation});
    assets.Register<InfoAnimationsCatalogue>(InfoAnimationsCatalogue::Address, [] {
        // The three steps match the three NextStep transitions in BuildPointsAnimation; another
        // picture there needs a higher number here.
        return InfoAnimationsCatalogue{
            {{.InfoAnimationRegistrationId = InfoAnimationRegistrationType::SurvivalPointsInfo,
              .InfoAnimationTemplate = {PointsAnimation},
              .AmountOfAnimationSteps = 3,
              .AutomaticallyGoForward = true,
              .AutomaticAnimationStepTime = 1}}};
    });
}

void BuildAnimatedMessage(SceneObject& root)
{
    const auto popInAndOut = [](TextEffect& effect) {
        effect.holdTime = 1.1f;
        effect.leaves = true;
    };
    // The tree has no title or buttons, just the scrim and the text, whose TextEffect is set up by
    // popInAndOut.
    Bare<AnimatedMessagePopupPresenter>(root, [&](auto& view) {
        return Node(Tint(Theme::Scrim).Named("Scrim").Touchable().Into(view.blockingBackground),
                    Paragraph()
                        .Named("Message")
                        .FontSize(Theme::HeroText)
                        .Outlined()
                        .Fill(80)
                        .With<TextEffect>(popInAndOut)
                        .Into(view.animatedMessage));
    });
}

} // namespace

void RegisterGenericDialogViews()
{
    using Catalogue = UiTemplatesCatalogue;
    Catalogue::Register(&Catalogue::AlertPopup, BuildAlert);
    Catalogue::Register(&Catalogue::ConfirmationPopup, BuildConfirmation);
    Catalogue::Register(&Catalogue::InfoPopup, BuildInfo);
    Catalogue::Register(&Catalogue::AnimatedMessagePopup, BuildAnimatedMessage);
    RegisterInfoAnimations();
}

} // namespace Zavrinto::Content
