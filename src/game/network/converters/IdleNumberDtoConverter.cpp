/*
 * Moves an idle number as a pair of value and exponent, so 5 with exponent 3 is read back as that
 * same pair.
 */
#include "game/network/converters/IdleNumberDtoConverter.h"

#include "schema/idlenumber.pb.h"

namespace Zavrinto::Game {

Modules::IdleNumber IdleNumberDtoConverter::Convert(const IdleNumberDTO& dto)
{
    return Modules::IdleNumber::Raw(dto.value(), dto.exp());
}

IdleNumberDTO IdleNumberDtoConverter::Convert(Modules::IdleNumber number)
{
    IdleNumberDTO dto;
    dto.set_value(number.Value);
    dto.set_exp(number.Exp);
    return dto;
}

} // namespace Zavrinto::Game
