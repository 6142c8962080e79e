#pragma once

namespace Zavrinto::Content {

/// The scene that the game boots in, and that stays loaded below the city or a quarter.
void RegisterMainScene();

} // namespace Zavrinto::Content
