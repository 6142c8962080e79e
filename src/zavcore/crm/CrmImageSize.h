#pragma once

#include "engine/math/Geometry.h"
#include "zavcore/crm/ICrmCampaign.h"

namespace Zavrinto::Core {

namespace CrmImageSize {

/// In screen pixels: the picture's size at the screen's density, shrunk to fit in proportion. Zero without a picture.
Engine::Vector2 Get(const CrmInterstitial& interstitial);

} // namespace CrmImageSize

} // namespace Zavrinto::Core
