#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace Zavrinto::Game {

/// The shared materials that follow the graphic quality. An asset, which content registers at Address.
struct MaterialCatalogue {
    static constexpr char Address[] = "Catalogues/Materials";

    std::vector<std::shared_ptr<Engine::Material>> Materials;
};

} // namespace Zavrinto::Game
