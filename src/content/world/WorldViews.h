#pragma once

namespace Zavrinto::Content {

/// Registers the templates of the TemplateCatalogue, into which the view factories put the world's graphics.
void RegisterWorldViews();

} // namespace Zavrinto::Content
