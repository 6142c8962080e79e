#pragma once

// Everything that a view's template is written with; see docs/views.md.

#include "content/theme/Buttons.h"
#include "content/theme/Containers.h"
#include "content/theme/Controls.h"
#include "content/theme/Frames.h"
#include "content/theme/Labels.h"
#include "content/theme/Pictures.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "zavcore/localization/LocaKeys.h"

namespace Zavrinto::Content {
namespace LocaKeys = Core::LocaKeys;
}
