/*
 * Builds the template addresses, registers content's builders under them and hands the catalogue
 * to UiViews.
 */
#include "game/ui/registry/UiTemplatesCatalogue.h"

#include "game/ui/registry/UiViews.h"

namespace Zavrinto::Game {

namespace {
constexpr std::string_view AddressPrefix = "Ui/";
}

void UiTemplatesCatalogue::Register(Entry entry, Engine::Template::Builder build)
{
    // Register has no catalogue of its own to read, so one with default addresses is built on the
    // first call and kept.
    static const UiTemplatesCatalogue defaults;
    const std::string& address = (defaults.*entry).Address;
    // "Ui/AlertPopup" is registered under the name "AlertPopup".
    Engine::Assets::Instance().RegisterTemplate(address, {address.substr(AddressPrefix.size()), std::move(build)});
}

void UiTemplatesCatalogue::Initialize()
{
    UiViews::Init(*this);
}

Engine::AssetReference UiTemplatesCatalogue::At(std::string_view name)
{
    return {std::string(AddressPrefix).append(name)};
}

} // namespace Zavrinto::Game
