#pragma once

#include "engine/core/OrderedMap.h"
#include "game/world/billboards/BillboardAtlasPage.h"
#include "game/world/billboards/BillboardGuidHolder.h"

namespace Zavrinto::Game {

/// The pictures of all billboards, by their graphic's name, with a cache on disk. The render manager owns it.
/// A cache that can't be used is dropped, which costs only the time to render again.
class BillboardAtlas final : public Engine::Owner {
public:
    static constexpr float SerializeDelaySeconds = 20;
    static constexpr int SerializationVersion = 3;

    /// Loads the cache. The delayed write runs on `routineHolder`.
    BillboardAtlas(Engine::Component& routineHolder, BillboardSettings settings);
    /// Writes nothing: what the delayed write has not saved yet is rendered again in a later run.
    ~BillboardAtlas() override;
    BillboardAtlas(const BillboardAtlas&) = delete;

    /// Nothing also when the stored picture shows another version of the art.
    std::optional<BillboardAtlasEntry> TryGetEntry(const std::string& name, const BillboardGuidHolder* holder) const;
    /// A new version of a name takes the old one's cell.
    BillboardAtlasEntry AddTexture(const std::string& name, const BillboardGuidHolder* holder,
                                   Engine::RenderTexture& render);
    void Clear();

private:
    void SetDirty();
    Engine::Routine SerializeDelayed();
    bool Serialize();
    /// Throws for an index that is missing or makes no sense.
    bool Deserialize();
    void InvalidateCacheFiles();

    Engine::Component& _routineHolder;
    BillboardSettings _billboardSettings;
    std::vector<BillboardAtlasPage> _atlasPages;
    Engine::OrderedMap<std::string, BillboardAtlasEntry> _entries;
    Engine::RoutineHandle _pendingWrite;
    /// Changed since the last complete write.
    bool _dirty = false;
};

} // namespace Zavrinto::Game
