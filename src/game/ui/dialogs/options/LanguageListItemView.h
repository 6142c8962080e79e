#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"
#include "zavcore/localization/Locale.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class ILocalizationService;
}

namespace Zavrinto::Game {

class IconFactory;

/// A row of the language list: a flag and a name. Tapping a row other than the current one switches the game to its
/// language.
class LanguageListItemView final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Engine::Handle<Engine::Image> LanguageIconImage;
    Engine::Handle<Engine::Image> SelectedImage;
    Engine::Handle<Engine::Text> LanguageText;

    void SetData(Core::Locale locale, bool isCurrent);
    void UpdateIsCurrentLanguage(bool isCurrent);
    /// The row of the development texts, which the list does not show.
    void SetDevLocaData(bool isCurrent);

    Core::Locale GetLocale() const { return _locale; }
    bool IsCurrentLanguage() const { return _isCurrentLanguage; }

    void OnPointerClick(Engine::PointerEventData& event) override;

private:
    Core::Locale _locale = Core::Locale::Unknown;
    bool _isCurrentLanguage = false;
    bool _isDevLocale = false;
    Engine::Inject<Core::ILocalizationService> _localizationService;
    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
