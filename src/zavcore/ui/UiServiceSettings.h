#pragma once

namespace Zavrinto::Core {

/// How the layers are ordered in depth. One is bound for the scene.
struct UiServiceSettings {
    /// Of the layer with ordinal 0.
    float StartPlaneDistance = 1;
    float PlaneDistanceBetweenLayerOrdinals = 1;
    /// Spreads a layer's open presenters in depth, the last opened nearest to the camera.
    bool UseZAxisForLayerSort = false;
    /// Makes a layer's sorting order minus its ordinal, instead of 0.
    bool AssignCanvasSortingOrder = true;
};

} // namespace Zavrinto::Core
