#pragma once

#include "game/features/production/ProductionVO.h"

class ProductionDTO;

namespace Zavrinto::Game {

/// Reads and writes a production cycle, without its cached values.
class ProductionDtoConverter {
public:
    static ProductionVO Convert(const ProductionDTO& dto);
    static ProductionDTO Convert(const ProductionVO& production);
};

} // namespace Zavrinto::Game
