#pragma once

#include <cstdint>
#include <string_view>

/// The 32 layers by which cameras and ray casts choose objects.
namespace Engine::Layers {

inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
inline constexpr std::uint32_t Everything = 0xFFFFFFFF;

/// Names a layer for this run.
void Define(int layer, std::string_view name);
/// -1 for an unknown name.
int NameToLayer(std::string_view name);

constexpr std::uint32_t Mask(int layer)
{
    return layer < 0 || layer > 31 ? 0 : 1u << layer;
}

} // namespace Engine::Layers
