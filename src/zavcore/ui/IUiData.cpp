/*
 * Reports a mismatched UiDataPtr cast by throwing with the wanted and the held type's names.
 */
#include "zavcore/ui/IUiData.h"

#include <fmt/format.h>

namespace Zavrinto::Core {

void UiDataPtr::ThrowInvalidCast(Engine::TypeId wanted) const
{
    throw InvalidCastException(fmt::format("The view takes {}, but was opened with {}.", wanted->Name, _type->Name));
}

} // namespace Zavrinto::Core
