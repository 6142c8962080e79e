#pragma once

#include "engine/assets/Assets.h"
#include "game/design/DesignFwd.h"
#include "game/world/layout/CityGroupCell.h"

namespace Zavrinto::Game {

/// The art that belongs to one slot of a layout.
struct AbstractEntity {
    virtual ~AbstractEntity() = default;

    BuildingSlotEnum Slot{};
    Engine::AssetReference ConstructionSite;
};

struct BuildingEntity final : AbstractEntity {
    Engine::AssetReference BuildingGroundPlane;
};

struct StructureEntity final : AbstractEntity {
    /// These two frame the structure's preview.
    float OrthographicalSize = 10;
    Engine::Vector3 PreviewPositionOffset{0, 0, 0};
    /// On the canvas.
    Engine::Vector2 BuildButtonOffset{0, 0};
};

/// Puts a slot on a cell.
struct EntityEntry {
    EntityCellId Cell = EntityCellId::B1;
    std::shared_ptr<const AbstractEntity> Entity;
    Engine::Vector3 Offset{0, 0.3f, 0};
};

/// A piece of scenery in its two forms.
struct DecorationEntity {
    Engine::AssetReference CityAsset;
    Engine::AssetReference FocusAsset;
};

enum class QuarterDecorationRotation { D0, D90, D180, D270 };

/// Puts a decoration on a cell. Views tell entries apart by their address.
struct DecorationEntry {
    EntityCellId Cell = EntityCellId::D1;
    DecorationEntity Entity;
    QuarterDecorationRotation RotationCity = QuarterDecorationRotation::D0;
    Engine::Vector3 OffsetCity{0, 0, 0};
    QuarterDecorationRotation RotationQuarter = QuarterDecorationRotation::D0;
    Engine::Vector3 OffsetQuarter{0, 0, 0};

    /// Puts an instance of the decoration under `parent`, turned as this entry asks for that mode.
    void Place(Engine::SceneObject& decoration, Engine::SceneObject& parent, Engine::Vector3 localPosition,
               CityGroupMode mode) const;
    std::string ToString() const;
};

namespace DecorationEntityEntryHelper {

/// Degrees about the vertical. Throws std::out_of_range for a value outside the enumeration.
float ToEuler(QuarterDecorationRotation rotation);

} // namespace DecorationEntityEntryHelper

} // namespace Zavrinto::Game
