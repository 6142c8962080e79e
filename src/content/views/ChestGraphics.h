#pragma once

namespace Zavrinto::Content {

/// In canvas units, at scale 1.
inline constexpr float ChestGraphicSize = 400;

/// The chests that shake and open in dialogs. They are made of the same pictures as their icons, so they are sorted,
/// clipped and faded with the UI around them.
void RegisterChestGraphics();

} // namespace Zavrinto::Content
