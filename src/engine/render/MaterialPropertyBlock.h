#pragma once

#include "engine/core/Prefetch.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/RenderTypes.h"

#include <string_view>
#include <vector>

namespace Engine {

/// The name of a shader's uniform, such as "_Color", as a number. It can be a constant.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name)
    {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 1099511628211u;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t _hash = 14695981039346656037u;
};

/// Values for a shader's uniforms. On a renderer or a draw they override the material's. What is not set reads as
/// zero, or as no texture.
class MaterialPropertyBlock {
public:
    struct Value {
        PropertyId Id;
        Vector4 Numbers{0, 0, 0, 0};
        TexturePtr Image;
        std::vector<Vector4> Array;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, Vector4 value) { Slot(id).Numbers = value; }
    void SetColor(PropertyId id, Color value) { SetVector(id, {value.R, value.G, value.B, value.A}); }
    void SetTexture(PropertyId id, TexturePtr texture) { Slot(id).Image = std::move(texture); }
    /// The array "_Color" tints the instances of an instanced draw, one element each.
    void SetVectorArray(PropertyId id, std::vector<Vector4> values) { Slot(id).Array = std::move(values); }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return RoundToInt(GetFloat(id)); }
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    TexturePtr GetTexture(PropertyId id) const;

    /// Null when it is not set.
    const Value* Find(PropertyId id) const;
    bool IsEmpty() const { return _values.empty(); }
    /// Asks the processor to fetch what Find reads first, for a loop over many blocks to wait less.
    void PrefetchIds() const { PrefetchLines(_ids.data(), 1); }
    void Clear()
    {
        _ids.clear();
        _values.clear();
    }

private:
    Value& Slot(PropertyId id);

    /// The values' ids again, side by side, since looking one up is what a draw does most.
    std::vector<PropertyId> _ids;
    std::vector<Value> _values;
};

} // namespace Engine
