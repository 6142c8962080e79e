#pragma once

#include "game/design/DesignFwd.h"

#include <memory>

namespace Zavrinto::Game {

// Names the shared value objects, for headers that only pass them along.
struct BuildingVO;
struct ChestVO;
struct CityVO;
struct ICityGroupVO;
struct ManagerVO;
struct PropertyVO;
struct QuarterVO;
struct StructureVO;
struct UpgradeVO;

using BuildingPtr = std::shared_ptr<BuildingVO>;
using ChestPtr = std::shared_ptr<ChestVO>;
using CityPtr = std::shared_ptr<CityVO>;
using CityGroupPtr = std::shared_ptr<ICityGroupVO>;
using ManagerPtr = std::shared_ptr<ManagerVO>;
using PropertyPtr = std::shared_ptr<PropertyVO>;
using QuarterPtr = std::shared_ptr<QuarterVO>;
using StructurePtr = std::shared_ptr<StructureVO>;
using UpgradePtr = std::shared_ptr<UpgradeVO>;

} // namespace Zavrinto::Game
