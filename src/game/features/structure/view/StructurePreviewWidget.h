#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/design/DesignFwd.h"

#include <vector>

namespace Engine {
class RawImage;
}

namespace Zavrinto::Game {

class CityGroupViewConfigurationFactory;
class StructurePreviewFactory;
struct StructureEntity;

/// Renders structures into a row of images, each of which stays transparent until its picture has arrived.
class StructurePreviewWidget final : public Engine::Component {
public:
    /// For a slot that its property's layout does not frame.
    float defaultOrthographicallySize = 10;
    std::vector<Engine::Handle<Engine::RawImage>> structurePreviewImage;

    /// Hides the images that are left over.
    void SetData(const std::vector<const StructureSlotDefinition*>& slots);
    /// Into the first image.
    void SetData(const StructureSlotDefinition& slot);

private:
    void UpdateRawImage(Engine::RawImage& image, const StructureSlotDefinition& slot);
    const StructureEntity* FindEntity(const StructureSlotDefinition& slot) const;

    Engine::Inject<StructurePreviewFactory> _structurePreviewFactory;
    Engine::Inject<CityGroupViewConfigurationFactory> _cityGroupViewConfigurationFactory;
};

} // namespace Zavrinto::Game
