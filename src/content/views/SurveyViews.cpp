/*
 * Builds two survey popups from one dialog layout that differs in texts, headline colour and
 * presenter type. RegisterSurveyViews hands the catalogue a builder for each popup, and a builder
 * lays out its dialog under the root object it is given, with Into filling the presenter's fields
 * on the way.
 */
#include "content/views/SurveyViews.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "engine/ui/Text.h"
#include "game/features/survey/view/SurveyPopupPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

// P must have closeButton, SurveyRewardText and OpenSurveyButton, since the generic lambda fills
// them by name; a presenter without them does not compile.
template <class P>
void BuildInvitation(SceneObject& root, std::string_view headline, std::string_view description,
                     std::string_view button, Color color)
{
    // The lambda copies the string views, not the characters behind them, so the texts must
    // outlive its use.
    Dialog<P>(root, [=](auto& view) {
        return Column(Title(headline, color), CloseButton().Into(view.closeButton),
                      Stack(Sunburst(360, Theme::Gold), Icon(Emoji("📝"), 200)).Named("Picture"),
                      Paragraph(description).Named("Description"),
                      Pill(Icon(Artwork::Gem(), 72),
                           OutlinedLabel().Named("Reward").FontSize(52).Into(view.SurveyRewardText))
                          .Named("RewardPill"),
                      BuyButton(button).Named("OpenSurvey").MinWidth(480).Into(view.OpenSurveyButton))
            .Gap(Theme::Gap);
    });
}

void BuildSurvey(SceneObject& root)
{
    namespace Texts = LocaKeys::Base::SurveyPopup;
    BuildInvitation<SurveyPopupPresenter>(root, Texts::Headline, Texts::Description, Texts::OpenSurveyButton,
                                          Theme::Orange);
}

void BuildEndGameSurvey(SceneObject& root)
{
    namespace Texts = LocaKeys::Base::EndGameSurveyPopup;
    BuildInvitation<EndGameSurveyPopupPresenter>(root, Texts::Headline, Texts::Description, Texts::OpenSurveyButton,
                                                 Theme::Purple);
}

} // namespace

void RegisterSurveyViews()
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::SurveyPopup, BuildSurvey);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::EndGameSurveyPopup, BuildEndGameSurvey);
}

} // namespace Zavrinto::Content
