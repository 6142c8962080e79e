#pragma once

#include "modules/idle_number/IdleNumber.h"

class IdleNumberDTO;

namespace Zavrinto::Game {

/// Copies idle numbers to and from the wire exactly as they are, without normalising.
class IdleNumberDtoConverter {
public:
    static Modules::IdleNumber Convert(const IdleNumberDTO& dto);
    static IdleNumberDTO Convert(Modules::IdleNumber number);
};

} // namespace Zavrinto::Game
