#pragma once

namespace Zavrinto::Content {

/// Sample records of the game's views, with which the developer console opens them on their own.
void RegisterDialogSamples();

} // namespace Zavrinto::Content
