#pragma once

namespace Zavrinto::Content {

/// What floats over the city map: the quarters' bubbles, the properties' buttons and panels, and the renovation effect.
void RegisterCityOverlayViews();

} // namespace Zavrinto::Content
