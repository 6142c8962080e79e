#include "engine/scene/Layers.h"

#include "engine/runtime/Runtime.h"

namespace Engine::Layers {
namespace {

struct LayerNames {
    std::array<std::string, 32> Names{"Default", "", "Ignore Raycast", "", "", "UI"};
};

} // namespace

void Define(int layer, std::string_view name)
{
    Global<LayerNames>().Names.at(layer) = name;
}

int NameToLayer(std::string_view name)
{
    const auto& names = Global<LayerNames>().Names;
    const auto found = std::ranges::find(names, name);
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace Engine::Layers
