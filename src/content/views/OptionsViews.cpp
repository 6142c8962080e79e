/*
 * Builds the options dialog, the choice of language, the support page and the full picture of a
 * campaign. Small helpers describe the parts that recur, such as quality toggles, rows with a
 * switch and titled sections, and the Build functions join them and wire them to a presenter's
 * fields. Lists whose length is not known here are left as empty columns, and the presenter gets a
 * template for their rows once its dialog exists. RegisterOptionsViews ties each builder to its
 * catalogue entry.
 */
#include "content/views/OptionsViews.h"

#include "content/theme/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/dialogs/options/CrmInterstitialPopupPresenter.h"
#include "game/ui/dialogs/options/LanguageListItemView.h"
#include "game/ui/dialogs/options/LanguagePopupPresenter.h"
#include "game/ui/dialogs/options/OptionsPopupPresenter.h"
#include "game/ui/dialogs/options/SimpleTextListEntry.h"
#include "game/ui/dialogs/options/SupportPopupPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/CloseUiOnTapBackground.h"
#include "game/ui/widgets/ToggleButton.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

namespace Texts = LocaKeys::Base::OptionsPopup;

/// One of the four quality levels; a chosen level stays on until another is chosen.
Element QualityToggle(std::string_view key)
{
    // The key is copied into a string because the function may run after the caller's text is
    // gone; a captured string_view would then point to freed memory.
    return Widget<ToggleButton>([key = std::string(key)](ToggleButton& toggle) {
        toggle.canBeToggledOff = false;
        // Both looks fill the same area and only Off is visible at first, so the toggle can change
        // its look by switching objects. The label comes last to lie over either of them.
        return Clickable(
            Stack(Shape(Theme::Flat(Theme::Tan, 26)).Named("Off").Fill().Into(toggle.toggleOffObject),
                  Shape(Theme::Chunky(Theme::Blue, 26)).Named("On").Fill().Hidden().Into(toggle.toggleOnObject),
                  Label(key).FontSize(40).Outlined(Theme::Ink))
                .Padding(Theme::SmallGap, 0, Theme::SmallGap, 8)
                .Height(Theme::TouchSize)
                .EqualWidth()
                .Touchable(4));
    });
}

// The handle is taken by reference and passed on to Into, so the switch ends up in the caller's
// own field. A handle passed by value would leave that field empty.
Element SwitchRow(std::string_view key, Handle<ToggleButton>& toggle)
{
    return Row(Label(key).Align(Anchor::Left).Grow(), Switch().Into(toggle)).Gap(Theme::Gap).Grow();
}

// The constraint admits nothing but Element, so a bare string or another convertible type fails to
// compile at the call. Children follow the heading in the order given, and with none the section
// is a heading alone.
Element Section(std::string_view key, const std::same_as<Element> auto&... children)
{
    return Well(Heading(key).Align(Anchor::Left), children...);
}

// Equal widths let two links in a row share it evenly, however long their translated texts are.
Element LinkButton(std::string_view key)
{
    return SecondaryButton(key).EqualWidth();
}

Element ListEntry()
{
    return Widget<SimpleTextListEntry>([](SimpleTextListEntry& entry) {
        return Caption().Verbatim().Align(Anchor::Left).Wrapped().Grow().Into(entry.Text);
    });
}

void BuildOptions(SceneObject& root)
{
    auto& popup = Dialog<OptionsPopupPresenter>(root, [](auto& view) {
        // The sections are described one by one here and take their order on the screen only in
        // the column at the end, so they can be moved there without touching their wiring.
        const Element quality = Section(Texts::GraphicsHeadline,
                                        Row(QualityToggle(Texts::Low).Named("QualityLow").Into(view.ToggleLow),
                                            QualityToggle(Texts::Medium).Named("QualityMid").Into(view.ToggleMid),
                                            QualityToggle(Texts::High).Named("QualityHigh").Into(view.ToggleHigh),
                                            QualityToggle(Texts::Ultra).Named("QualityUltra").Into(view.ToggleUltra))
                                            .Gap(Theme::SmallGap)
                                            .Grow())
                                    .Named("Graphics");
        const Element sound =
            Section(Texts::SoundHeadline, SwitchRow(Texts::Music, view.MusicToggleButton).Named("Music"),
                    SwitchRow(Texts::SoundEffects, view.SfxToggleButton).Named("Effects"))
                .Named("Sound");
        const Element links =
            Column(
                PrimaryButton("Base.LanguagePopup.Headline").Named("Language").Grow().Into(view.LanguageSelectButton),
                Row(LinkButton(Texts::Support).Named("Support").Into(view.SupportButton),
                    LinkButton(Texts::DataUsage).Named("DataUsage").Into(view.DataUsageButton))
                    .Gap(Theme::Gap)
                    .Grow(),
                Row(LinkButton(Texts::TermConditions).Named("Terms").Into(view.TermsAndConditionsButton),
                    LinkButton(Texts::Privacy).Named("Privacy").Into(view.PrivacyButton))
                    .Gap(Theme::Gap)
                    .Grow())
                .Named("Links")
                .Gap(Theme::Gap)
                .Grow();
        // Connect and Disconnect lie in a Stack, on the same spot and with the same minimum width.
        // Showing one in place of the other therefore does not shift the text below.
        const Element account =
            Well(Paragraph().Verbatim().Named("ConnectStatus").FontSize(36).Into(view.ConnectStatusText),
                 Paragraph().Verbatim().Named("SocialId").FontSize(36).Into(view.SocialId),
                 Stack(BuyButton(Texts::SocialConnect).Named("Connect").MinWidth(480).Into(view.SocialConnectButton),
                       SecondaryButton(Texts::SocialDisconnect)
                           .Named("Disconnect")
                           .MinWidth(480)
                           .Into(view.SocialDisconnectButton)),
                 Paragraph().Verbatim().Named("PlayerIdAndVersion").FontSize(36).Into(view.PlayerIdAndVersionText))
                .Named("Account");
        // AbCohortRoot encloses its heading as well as its list, so hiding it removes both. The
        // list of feature flags has its heading outside FeatureFlagsListRoot, where it stays if
        // only the list is hidden. Both lists start empty.
        const Element diagnostics = Well(Heading("Base.OptionsPopup.FeatureFlags").Align(Anchor::Left),
                                         Column().Named("FeatureFlags").Gap(4).Grow().Into(view.FeatureFlagsListRoot),
                                         Column(Heading("Base.OptionsPopup.AbTests").Align(Anchor::Left),
                                                Column().Named("AbCohorts").Gap(4).Grow().Into(view.AbCohortListRoot))
                                             .Named("AbCohortSection")
                                             .Gap(Theme::SmallGap)
                                             .Grow()
                                             .Into(view.AbCohortRoot))
                                        .Named("Diagnostics");
        // Title and close button stand outside the scrolling part, so they stay in view while the
        // five sections move within a height of 1340.
        return Column(Title(Texts::Headline), CloseButton().Into(view.closeButton),
                      ScrollList(Column(quality, sound, links, account, diagnostics).Gap(Theme::Gap)).Height(1340));
    });
    // This has to follow the call of Dialog, which returns the presenter that holds the template.
    popup.SimpleTextListEntry = MakeTemplate("OptionsListEntry", ListEntry());
}

Element LanguageRow()
{
    return Widget<LanguageListItemView>([](LanguageListItemView& row) {
        // The name grows to take the spare width, which pushes the check mark to the far end of
        // the row. The mark is not hidden here, so a new row shows it until its SelectedImage is
        // switched off.
        return ListRow(Icon(96).Named("Flag").Into(row.LanguageIconImage),
                       Label().Verbatim().Named("Name").Align(Anchor::Left).Grow().Into(row.LanguageText),
                       Icon(Shapes::Check(), 72).Named("Selected").Colored(Theme::Green).Into(row.SelectedImage))
            .Named("LanguageRow")
            .Gap(Theme::Gap)
            .Touchable();
    });
}

void BuildLanguage(SceneObject& root)
{
    auto& popup = Dialog<LanguagePopupPresenter>(root, [](auto& view) {
        // The column of languages is empty when built. Its rows come from the template set below,
        // and more of them than fit into a height of 420 are reached by scrolling.
        return Column(Title("Base.LanguagePopup.Headline"), CloseButton().Into(view.closeButton),
                      ScrollList(Column().Named("Languages").Gap(Theme::SmallGap).Into(view.LanguageList)).Height(420));
    });
    popup.TemplateLanguageListItem = MakeTemplate("LanguageListItem", LanguageRow());
}

void BuildSupport(SceneObject& root)
{
    Dialog<SupportPopupPresenter>(root, [](auto& view) {
        // The hourglass and its text form a layer of their own inside the page. Hiding
        // LoadingLayer leaves the page's background and its size of 816 by 1100 as they are.
        return Column(Title(Texts::Support),
                      Stack(Column(Icon(Emoji("⏳"), 140).Spinning(3), Paragraph("Base.SupportPopup.Loading"))
                                .Named("Loading")
                                .Gap(Theme::Gap)
                                .Into(view.LoadingLayer))
                          .Named("Page")
                          .Background(Theme::Well)
                          .Size(816, 1100)
                          .Into(view.ViewContainer));
    });
}

void BuildCrmInterstitial(SceneObject& root)
{
    Overlay<CrmInterstitialPopupPresenter>(root, [](auto& view) {
        // The handler is attached here directly, whereas the other dialogs wire their close button
        // to a field. Do hands over the button's object, and the Button is looked up on it or
        // below it; the result is used unchecked, so CloseButton must contain one. The view is
        // also passed as the key of the listener.
        const auto closeOnTap = [&view](SceneObject& button) {
            button.GetComponentInChildren<Button>()->OnClick.Add(&view, [&view] { view.Close(); });
        };
        // The picture has no sprite yet and is touchable itself, so that a tap on it is not taken
        // for one beside it. The tree must be built before the background component is added
        // further down, since front() needs a first child to exist.
        return Node(Picture(nullptr, 960, 1440)
                        .Named("Interstitial")
                        .Touchable()
                        .Pin(Anchor::Center)
                        .Into(view.InterstitialImage),
                    CloseButton().Named("Close").Pin(Anchor::TopRight, {-24, -24}).Do(closeOnTap));
    });
    // A tap beside the picture declines it, as the close button does.
    root.Children().front()->AddComponent<CloseUiOnTapBackground>();
}

} // namespace

void RegisterOptionsViews()
{
    // The catalogue member and the builder must match: a builder under the wrong entry compiles
    // just as well, for they all have the same signature.
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::OptionsPopup, BuildOptions);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::LanguagePopup, BuildLanguage);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::SupportPopup, BuildSupport);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::CrmInterstitialPopup, BuildCrmInterstitial);
}

} // namespace Zavrinto::Content
