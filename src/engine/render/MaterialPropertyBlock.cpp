/*
 * Stores uniform values in two parallel vectors, searched linearly by id. An id and its value
 * share one index, so whatever adds to or removes from one vector must do the same to the other.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

Vector4 MaterialPropertyBlock::GetVector(PropertyId id) const
{
    const Value* value = Find(id);
    return value ? value->Numbers : Vector4(0);
}

Color MaterialPropertyBlock::GetColor(PropertyId id) const
{
    const Vector4 numbers = GetVector(id);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

TexturePtr MaterialPropertyBlock::GetTexture(PropertyId id) const
{
    const Value* value = Find(id);
    return value ? value->Image : nullptr;
}

const MaterialPropertyBlock::Value* MaterialPropertyBlock::Find(PropertyId id) const
{
    const auto found = std::ranges::find(_ids, id);
    return found == _ids.end() ? nullptr : &_values[static_cast<std::size_t>(found - _ids.begin())];
}

// Adds an empty value when the id is new. The reference lasts until the next new id, which may
// move the vector's storage.
MaterialPropertyBlock::Value& MaterialPropertyBlock::Slot(PropertyId id)
{
    const auto found = std::ranges::find(_ids, id);
    if (found != _ids.end())
        return _values[static_cast<std::size_t>(found - _ids.begin())];
    _ids.push_back(id);
    return _values.emplace_back(Value{id});
}

} // namespace Engine
