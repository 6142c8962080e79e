/*
 * Keeps the settings, button handlers and bookkeeping of a panel that fills the scene with test
 * objects and changes how they are drawn. Public fields hold the controls, materials, templates
 * and tuning numbers, while private members remember what was created, which batch roots exist and
 * which materials were cloned. These records outlast a single call, so a change to spawning,
 * deleting or batching has to leave them in step with the scene.
 */
#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Template.h"
#include "zavcore/ui/UiPresenter.h"

#include <boost/describe/enum.hpp>
#include <map>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// A developer's overlay for the cost of drawing: the frame rate, batches of buildings and characters spawned on the
/// visible ground, and switches for materials, batching, levels of detail, terrain, vegetation, shadows and
/// billboards of the loaded scenes. It stores nothing; what it spawns lives until it is deleted here.
class PerformancePanelPresenter final : public Core::UiPresenter {
public:
    enum class EQuality { StandardMaterial = 0, Low = 1, Medium = 2, High = 3 };
    // None takes zero, so each value is one above the number in its name: Lod0 is 1 and Lod1 is 2.
    // Cast to an index, the value would be off by one.
    enum class ELod { None = 0, Lod0 = 1, Lod1 = 2 };
    // Count is not a terrain but the number of real choices, here 4. This holds while the values
    // run from 0 without gaps and Count stays last; a step on from NoTerrain is then (3 + 1) % 4 =
    // 0, which is Default.
    enum class ETerrainQuality { Default = 0, Simple = 1, DebugSplatMap = 2, NoTerrain = 3, Count = 4 };
    // The first four values combine instancing and shadows: adding 2 to Instanced (0) or
    // NonInstanced (1) gives the same kind without shadow. A new entry must go before Count and
    // raise it, now 7.
    enum class EVegetation {
        Instanced = 0,
        NonInstanced = 1,
        InstancedNoShadow = 2,
        NonInstancedNoShadow = 3,
        MicroVegetationRenderer = 4,
        EngineTerrain = 5,
        NoVegetation = 6,
        Count = 7
    };
    // Boost.Describe sees just the enumerators listed here, so a new one must be added both to its
    // enum and to this list. Where Count is listed, code that walks the described values meets it
    // too and has to leave it out.
    BOOST_DESCRIBE_NESTED_ENUM(EQuality, StandardMaterial, Low, Medium, High)
    BOOST_DESCRIBE_NESTED_ENUM(ELod, None, Lod0, Lod1)
    BOOST_DESCRIBE_NESTED_ENUM(ETerrainQuality, Default, Simple, DebugSplatMap, NoTerrain, Count)
    BOOST_DESCRIBE_NESTED_ENUM(EVegetation, Instanced, NonInstanced, InstancedNoShadow, NonInstancedNoShadow,
                               MicroVegetationRenderer, EngineTerrain, NoVegetation, Count)

    static constexpr char KeywordUseCubeMap[] = "UseCubeMap";
    static constexpr char KeywordReceiveShadow[] = "ReceiveShadow";
    static constexpr char KeywordUseAmbientOcclusionMap[] = "UseAmbientOcclusionMap";
    static constexpr char KeywordUseSpecular[] = "UseSpecular";
    static constexpr char KeywordUseVertexBrightness[] = "UseVertexBrightness";
    static constexpr char KeywordOpaque[] = "Opaque";
    static constexpr char NameTreesInstanced[] = "TreesInstanced";
    static constexpr char NameTreesNonInstanced[] = "TreesNonInstanced";
    static constexpr char NameTreesInstancedNoShadow[] = "TreesInstancedNoShadow";
    static constexpr char NameTreesNonInstancedNoShadow[] = "TreesNonInstancedNoShadow";
    static constexpr char NameMicroVegetation[] = "MicroVegetation";

    // _currentBatchSizeIdx points into this list and starts at 0, so the first size in force is 1
    // by default, and the list must keep at least one entry.
    std::vector<int> batchSizes{1, 100};
    Engine::Handle<Engine::Button> closePanel;
    Engine::MaterialPtr standardMaterialBuildings;
    Engine::MaterialPtr materialTerrain;
    Engine::MaterialPtr materialTerrainSimple;
    Engine::MaterialPtr materialTerrainDebugSplatmap;
    Engine::MaterialPtr materialWater;
    Engine::Handle<Engine::Text> txtFps;
    Engine::Handle<Engine::Text> txtSpawnedEntities;
    Engine::Handle<Engine::Text> txtSettings;
    Engine::Handle<Engine::Button> btSpawnBuildings;
    Engine::Handle<Engine::Text> txtBtSpawnBuildings;
    Engine::Handle<Engine::Button> btDeleteAllBuildings;
    Engine::Handle<Engine::Button> btToggleQuality;
    Engine::Handle<Engine::Button> btToggleBatchSize;
    Engine::Handle<Engine::Button> btToggleLod;
    Engine::Handle<Engine::Button> btToggleTerrain;
    Engine::Handle<Engine::Button> btToggleVegetation;
    Engine::Handle<Engine::Button> btToggleShadow;
    Engine::Handle<Engine::Button> btToggleBillboards;
    Engine::Handle<Engine::Button> btSpawnCharacter1;
    Engine::Handle<Engine::Text> txtBtSpawnCharacter1;
    Engine::Handle<Engine::Button> btSpawnCharacter2;
    Engine::Handle<Engine::Text> txtBtSpawnCharacter2;
    Engine::Handle<Engine::Button> btDeleteAllCharacters;
    std::vector<Engine::Template> buildingsToSpawn;
    std::vector<Engine::Template> buildingsToSpawnLod0;
    std::vector<Engine::Template> buildingsToSpawnLod1;
    std::vector<Engine::Template> charactersToSpawn;
    int numberOfBuildingsToSpawn = 25;
    int numberOfCharactersToSpawn = 25;
    float buildingFreeBorderHorizontal = 0.1f;
    float buildingFreeBorderVertical = 0.2f;
    float buildingScale = 1;
    int randomSeed = 42;
    float updateInterval = 1;
    EQuality quality = EQuality::High;
    ELod lod = ELod::None;

    void OnBtSpawnBuildings();
    void OnBtDeleteAllBuildings();
    void OnBtToggleQuality();
    void OnBtToggleBatchSize();
    void OnBtToggleLod();
    void OnBtToggleTerrain();
    void OnBtToggleVegetation();
    void OnBtToggleShadow();
    void OnBtToggleBillboards();
    void OnBtSpawnCharacter1();
    void OnBtSpawnCharacter2();
    void OnBtDeleteAllCharacters();

    // Hands out the live list, not a copy. A caller that spawns or deletes buildings while walking
    // it should copy it first, because the vector may change underneath.
    const std::vector<Engine::Handle<Engine::SceneObject>>& CreatedBuildings() const { return _createdBuildings; }
    const std::vector<Engine::Handle<Engine::SceneObject>>& BatchRoots() const { return _batchRoots; }
    ETerrainQuality CurrentTerrainQuality() const { return _currentTerrainQuality; }
    EVegetation CurrentVegetation() const { return _currentVegetation; }
    /// Places `count` buildings at these points, or at random points of the visible ground when there are none.
    void SpawnBuildings(int count, const std::vector<Engine::Vector3>& positions = {});

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    const std::vector<Engine::Template>& BuildingTemplates() const;
    Engine::Vector3 RandomGroundPointWithinScreen() const;
    void RecreateBuildings();
    // Quality can re-create the buildings, and that applies quality again. Without _isRecreating
    // to mark the inner pass, the two could call each other without end.
    void ApplyQuality();
    void ApplyBatching();
    // The const covers the presenter alone: the material comes by plain reference, so a change to
    // it reaches everything that shares that material.
    void SetOpaque(Engine::Material& material, bool opaque) const;
    bool ShowsStandardMaterialEverywhere() const;
    void SpawnCharacters(std::size_t templateIndex);
    void RefreshSpawnedEntities();
    void RefreshSettings();

    std::vector<Engine::Handle<Engine::SceneObject>> _createdBuildings;
    std::vector<Engine::Handle<Engine::SceneObject>> _createdCharacters;
    std::vector<Engine::MeshPtr> _originalMeshes;
    /// Keeps each source alive, so that no other material can take its place as a key.
    std::map<Engine::MaterialPtr, Engine::MaterialPtr> _clonedMaterials;
    bool _randomSeedDone = false;
    int _frames = 0;
    float _timeLeft = 0;
    float _accumulatedTime = 0;
    std::size_t _currentBatchSizeIdx = 0;
    std::vector<Engine::Handle<Engine::SceneObject>> _batchRoots;
    ETerrainQuality _currentTerrainQuality = ETerrainQuality::Default;
    EVegetation _currentVegetation = EVegetation::NoVegetation;
    /// True while the quality re-creates the buildings, which applies the quality again.
    bool _isRecreating = false;
};

} // namespace Zavrinto::Game
