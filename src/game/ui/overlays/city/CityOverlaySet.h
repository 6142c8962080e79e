/*
 * Keeps at most one pooled overlay per id, so a presenter can refresh as often as it likes without
 * piling up views. GetOrCreate fills an empty entry from the pool, UpdateViewPositions moves the
 * overlays that are there, and both ways of removing hand the view back before its entry is
 * dropped.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "game/world/Layers.h"
#include "zavcore/ui/UiPool.h"

namespace Zavrinto::Game {

/// A presenter's pooled overlays of one kind, by the id of what each stands for.
template <class Overlay>
class CityOverlaySet {
public:
    // The template and the parent matter only when the id has no overlay yet. Otherwise the
    // existing one comes back as it was last shown, so callers follow up with Show.
    Overlay& GetOrCreate(const std::string& id, const Engine::Template& source, Engine::SceneObject& parent)
    {
        Engine::Handle<Overlay>& overlay = _overlays[id];
        if (!overlay) {
            overlay = &_uiPool->Get<Overlay>(source, parent);
            LayerUtils::SetLayerRecursively(&overlay->Object(), LayerEnum::UIWorld);
        }
        return *overlay;
    }

    void UpdateViewPositions() const
    {
        for (const auto& [id, overlay] : _overlays) {
            if (overlay)
                overlay->UpdateViewPosition();
        }
    }

    void Remove(const std::string& id)
    {
        if (_overlays.contains(id))
            SendViewToPool(_overlays[id]);
        _overlays.erase(id);
    }

    void RemoveAllViews()
    {
        for (const auto& [id, overlay] : _overlays)
            SendViewToPool(overlay);
        _overlays.clear();
    }

private:
    void SendViewToPool(Overlay* overlay)
    {
        if (!overlay)
            return;
        overlay->Object().SetActive(false);
        _uiPool->ReturnPooledObject(&overlay->Object());
    }

    Engine::Inject<Core::UiPool> _uiPool;
    Engine::OrderedMap<std::string, Engine::Handle<Overlay>> _overlays;
};

} // namespace Zavrinto::Game
