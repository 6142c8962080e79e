/*
 * Computes how large a campaign's picture is drawn.
 */
#include "zavcore/crm/CrmImageSize.h"

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Zavrinto::Core {

using namespace Engine;

Vector2 CrmImageSize::Get(const CrmInterstitial& interstitial)
{
    constexpr float ReferenceDpi = 160;
    if (!interstitial.Image)
        return {0, 0};
    const Vector2 size = interstitial.Image->Size();
    const Vector2 fittingScale = Screen::Size() / size;
    // At 320 dpi a 400x300 picture would double, but a 600x900 screen limits the factor to 1.5,
    // giving 600x450.
    return size * std::min({Screen::Dpi() / ReferenceDpi, fittingScale.x, fittingScale.y});
}

} // namespace Zavrinto::Core
