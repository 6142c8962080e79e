/*
 * Spawns test buildings and characters and switches rendering settings, with the frame rate and
 * present settings shown as text. Buildings get cloned materials, which the quality setting then
 * alters, and can be grouped under batch roots. Spawning ends by applying quality and batching, so
 * new buildings match the current settings. A change of LOD, or leaving the standard material,
 * deletes the buildings and spawns them again at their old positions. Terrain, vegetation, shadows
 * and billboards act on the objects found in the loaded scenes.
 */
#include "game/devtools/view/PerformancePanelPresenter.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/world/billboards/BillboardSwitcher.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// The queue and blend factors that SetOpaque writes for a transparent material.
constexpr int TransparentQueue = 3000;
constexpr int SourceAlpha = 5;
constexpr int OneMinusSourceAlpha = 10;

/// Every object of the loaded scenes, inactive ones included, in scene and then hierarchy order.
void ForEachObject(const std::function<void(SceneObject&)>& visit)
{
    // A std::function and not auto, because the lambda has to call itself by name to go down the
    // hierarchy.
    const std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
        visit(object);
        for (SceneObject* child : object.Children())
            walk(*child);
    };
    for (Scene* scene : SceneManager::Instance().Scenes()) {
        for (SceneObject* root : scene->Roots())
            walk(*root);
    }
}

// Collects first and lets the caller act afterwards, so objects are not switched on or off during
// the walk. Inactive objects are found too, which lets a hidden vegetation group be shown again.
std::vector<SceneObject*> ObjectsNamed(std::string_view name)
{
    std::vector<SceneObject*> found;
    ForEachObject([&](SceneObject& object) {
        if (object.Name() == name)
            found.push_back(&object);
    });
    return found;
}

// Includes inactive objects; otherwise a terrain that was switched off could not be found to
// switch it on again.
template <class T>
std::vector<T*> All()
{
    return SceneManager::Instance().FindObjectsOfType<T>(Inactive::Include);
}

} // namespace

void PerformancePanelPresenter::Start()
{
    UiPresenter::Start();
    txtBtSpawnBuildings->SetText(Format("Spawn {0} Buildings", numberOfBuildingsToSpawn));
    txtBtSpawnCharacter1->SetText(Format("Spawn {0} Character 1", numberOfCharactersToSpawn));
    txtBtSpawnCharacter2->SetText(Format("Spawn {0} Character 2", numberOfCharactersToSpawn));
    RefreshSpawnedEntities();
    RefreshSettings();

    using Self = PerformancePanelPresenter;
    btSpawnBuildings->OnClick.Add(this, &Self::OnBtSpawnBuildings);
    btDeleteAllBuildings->OnClick.Add(this, &Self::OnBtDeleteAllBuildings);
    btToggleQuality->OnClick.Add(this, &Self::OnBtToggleQuality);
    btToggleBatchSize->OnClick.Add(this, &Self::OnBtToggleBatchSize);
    btToggleLod->OnClick.Add(this, &Self::OnBtToggleLod);
    btToggleTerrain->OnClick.Add(this, &Self::OnBtToggleTerrain);
    btToggleVegetation->OnClick.Add(this, &Self::OnBtToggleVegetation);
    btToggleShadow->OnClick.Add(this, &Self::OnBtToggleShadow);
    btToggleBillboards->OnClick.Add(this, &Self::OnBtToggleBillboards);
    btSpawnCharacter1->OnClick.Add(this, &Self::OnBtSpawnCharacter1);
    btSpawnCharacter2->OnClick.Add(this, &Self::OnBtSpawnCharacter2);
    btDeleteAllCharacters->OnClick.Add(this, &Self::OnBtDeleteAllCharacters);
    closePanel->OnClick.Add(this, [this] { Close(); });
}

void PerformancePanelPresenter::OnEnable()
{
    UiPresenter::OnEnable();
    // Works out the starting vegetation from the scene instead of assuming one. The first name in
    // this list with an active object wins, so the order matters if several groups are visible.
    const std::pair<const char*, EVegetation> named[] = {
        {NameTreesInstanced, EVegetation::Instanced},
        {NameTreesNonInstanced, EVegetation::NonInstanced},
        {NameTreesInstancedNoShadow, EVegetation::InstancedNoShadow},
        {NameTreesNonInstancedNoShadow, EVegetation::NonInstancedNoShadow},
        {NameMicroVegetation, EVegetation::MicroVegetationRenderer},
    };
    for (const auto& [name, vegetation] : named) {
        const auto objects = ObjectsNamed(name);
        if (std::ranges::any_of(objects, [](const SceneObject* object) { return object->IsActiveInHierarchy(); })) {
            _currentVegetation = vegetation;
            return;
        }
    }
    // No named group is visible, so the first terrain decides between the engine's own trees and
    // no vegetation.
    const auto terrains = All<Terrain>();
    _currentVegetation = !terrains.empty() && terrains.front()->DrawsTreesAndFoliage() ? EVegetation::EngineTerrain
                                                                                       : EVegetation::NoVegetation;
}

void PerformancePanelPresenter::Update()
{
    // The lower bound keeps the division below from dividing by zero on a frame without elapsed
    // time.
    const float frameTime = std::max(Time::DeltaTime(), 1e-6f);
    _timeLeft -= frameTime;
    // Sums the rate of each frame, so the text shows the mean of the rates. At time scale 1,
    // frames of 0.01 and 0.04 seconds give 100 and 25, shown as 62.5.
    _accumulatedTime += Time::TimeScale() / frameTime;
    ++_frames;
    if (_timeLeft <= 0) {
        txtFps->SetText(Format("FPS: {0}", _accumulatedTime / static_cast<float>(_frames)));
        _frames = 0;
        _timeLeft = updateInterval;
        _accumulatedTime = 0;
    }
}

const std::vector<Template>& PerformancePanelPresenter::BuildingTemplates() const
{
    switch (lod) {
    case ELod::Lod0: return buildingsToSpawnLod0;
    case ELod::Lod1: return buildingsToSpawnLod1;
    case ELod::None: break;
    }
    // Reached for ELod::None, which uses the list without a LOD.
    return buildingsToSpawn;
}

Vector3 PerformancePanelPresenter::RandomGroundPointWithinScreen() const
{
    Random& random = Random::Shared();
    // The borders are fractions of the screen: a border of 0.1 leaves the range from 0.1 to 0.9.
    const float x = random.Range(buildingFreeBorderHorizontal, 1 - buildingFreeBorderHorizontal);
    const float y = random.Range(buildingFreeBorderVertical, 1 - buildingFreeBorderVertical);
    const Camera* camera = Camera::Main();
    if (camera) {
        const Ray ray = camera->ViewportPointToRay({x, y});
        // The point lies where the view ray meets the horizontal plane through the origin,
        // whatever the height of the terrain there.
        if (const auto distance = Plane::Through({0, 0, 0}, Axis::Up).Raycast(ray))
            return ray.GetPoint(*distance);
    }
    // Reached without a main camera as well as when the ray misses the plane; the caller then gets
    // the origin.
    Log::Error("Unexpected: ray failed");
    return {0, 0, 0};
}

// Positions are used in order, and buildings beyond the end of the list get a random point. A call
// with no positions therefore scatters them all.
void PerformancePanelPresenter::SpawnBuildings(int count, const std::vector<Vector3>& positions)
{
    if (count <= 0)
        return;
    // Seeds on the first spawn after a clear, so the shared generator starts from the same state
    // each time, while further spawns go on from where it stands.
    if (!_randomSeedDone) {
        Random::Shared().InitState(static_cast<std::uint64_t>(randomSeed));
        _randomSeedDone = true;
    }
    const auto& templates = BuildingTemplates();
    if (templates.empty()) {
        Log::Error("Buildings to spawn not set");
        return;
    }

    // Continues through the templates from the number of buildings already there: with 5 buildings
    // and 3 templates it starts at 2.
    std::size_t index = _createdBuildings.size() % templates.size();
    for (int spawned = 0; spawned < count; ++spawned) {
        SceneObject& building = templates[index].Instantiate();
        building.SetPosition(std::cmp_less(spawned, positions.size()) ? positions[spawned]
                                                                      : RandomGroundPointWithinScreen());
        building.SetLocalScale(Vector3(buildingScale));
        _createdBuildings.emplace_back(&building);
        auto* renderer = building.GetComponent<MeshRenderer>();
        // Stored for each building, as null where there is no renderer, so that _originalMeshes
        // keeps the same indices as _createdBuildings. ApplyBatching relies on that.
        _originalMeshes.push_back(renderer ? renderer->SharedMesh() : nullptr);
        if (!renderer)
            continue;
        for (MaterialPtr& material : renderer->sharedMaterials) {
            if (!material)
                continue;
            // One clone per source material, shared by all buildings that use it. Quality changes
            // then touch each clone once and leave the source material alone.
            MaterialPtr& copy = _clonedMaterials[material];
            if (!copy)
                copy = material->Clone();
            material = copy;
        }
        index = (index + 1) % templates.size();
    }
    RefreshSpawnedEntities();
    // New buildings arrive with their templates' look, so the current quality and batch size are
    // applied to them here.
    ApplyQuality();
    ApplyBatching();
}

void PerformancePanelPresenter::OnBtSpawnBuildings()
{
    SpawnBuildings(numberOfBuildingsToSpawn);
}

void PerformancePanelPresenter::OnBtDeleteAllBuildings()
{
    for (const auto& building : _createdBuildings) {
        if (building)
            building->Destroy();
    }
    _createdBuildings.clear();
    // The clones served the buildings just destroyed; the next spawn makes new ones from the
    // templates.
    _clonedMaterials.clear();
    for (const auto& root : _batchRoots) {
        if (root)
            root->Destroy();
    }
    _batchRoots.clear();
    _originalMeshes.clear();
    RefreshSpawnedEntities();
    // Lets the next spawn seed the generator again and so start the same random sequence.
    _randomSeedDone = false;
}

void PerformancePanelPresenter::RecreateBuildings()
{
    // Positions are saved before the deletion empties the list. A building that is already gone is
    // spawned again at the origin.
    std::vector<Vector3> positions;
    for (const auto& building : _createdBuildings)
        positions.push_back(building ? building->Position() : Vector3{0, 0, 0});
    OnBtDeleteAllBuildings();
    SpawnBuildings(static_cast<int>(positions.size()), positions);
    // Needed for an empty list: SpawnBuildings then returns before anything updates the settings
    // text.
    RefreshSettings();
}

void PerformancePanelPresenter::OnBtToggleQuality()
{
    // Moves one step up and from High back to the standard material, so High has to stay the last
    // value of the enum.
    quality = quality == EQuality::High ? EQuality::StandardMaterial : EQuality(static_cast<int>(quality) + 1);
    ApplyQuality();
}

// Tells ApplyQuality that the clones are no longer on the buildings. A single other material makes
// it false; missing buildings and those without a renderer are passed over, so it is true if none
// are left to check.
bool PerformancePanelPresenter::ShowsStandardMaterialEverywhere() const
{
    for (const auto& building : _createdBuildings) {
        const auto* renderer = building ? building->GetComponent<MeshRenderer>() : nullptr;
        if (!renderer)
            continue;
        for (const MaterialPtr& material : renderer->sharedMaterials) {
            if (material != standardMaterialBuildings)
                return false;
        }
    }
    return true;
}

void PerformancePanelPresenter::ApplyQuality()
{
    if (quality == EQuality::StandardMaterial) {
        // Overwrites the clones in the renderers. They cannot be put back from here, which is why
        // leaving this quality spawns the buildings again.
        for (const auto& building : _createdBuildings) {
            if (auto* renderer = building ? building->GetComponent<MeshRenderer>() : nullptr)
                std::ranges::fill(renderer->sharedMaterials, standardMaterialBuildings);
        }
        RefreshSettings();
        return;
    }
    // Re-creating spawns, and spawning applies the quality again: once is enough.
    if (!_isRecreating && (_createdBuildings.empty() || ShowsStandardMaterialEverywhere())) {
        // Set around the call because RecreateBuildings leads back into this method through
        // SpawnBuildings.
        _isRecreating = true;
        RecreateBuildings();
        _isRecreating = false;
    }

    const bool high = quality == EQuality::High;
    const bool aboveLow = quality != EQuality::Low;
    for (const auto& [source, copy] : _clonedMaterials) {
        copy->SetKeyword(KeywordUseCubeMap, high);
        copy->SetKeyword(KeywordReceiveShadow, aboveLow);
        copy->SetKeyword(KeywordUseAmbientOcclusionMap, high);
        copy->SetKeyword(KeywordUseSpecular, high);
        copy->SetKeyword(KeywordUseVertexBrightness, high);
        // Found by the material's name, with exact case. Glass is transparent above Low and opaque
        // at Low; other materials are opaque at both.
        const bool isGlass = copy->Name().find("Glass") != std::string::npos;
        SetOpaque(*copy, !aboveLow || !isGlass);
    }
    for (const auto& building : _createdBuildings) {
        if (auto* renderer = building ? building->GetComponent<MeshRenderer>() : nullptr)
            renderer->shadowCastingMode = aboveLow ? ShadowCastingMode::On : ShadowCastingMode::Off;
    }
    RefreshSettings();
}

void PerformancePanelPresenter::SetOpaque(Material& material, bool opaque) const
{
    material.SetOverrideTag("RenderType", opaque ? "" : "Transparent");
    // Opaque uses the factors 1 and 0, so the surface replaces what is behind it. Transparent
    // weighs by alpha: at 0.25, a quarter of the surface and three quarters of the background.
    material.SetInt("_SrcBlend", opaque ? 1 : SourceAlpha);
    material.SetInt("_DstBlend", opaque ? 0 : OneMinusSourceAlpha);
    // A transparent surface writes no depth, so it does not hide what is drawn behind it later.
    material.SetInt("_ZWrite", opaque ? 1 : 0);
    material.SetKeyword(KeywordOpaque, opaque);
    material.SetQueue(opaque ? RenderQueue::FromShader : TransparentQueue);
    material.SetFloat("_Mode", opaque ? 0.0f : 2.0f);
}

void PerformancePanelPresenter::OnBtToggleBatchSize()
{
    // The index has to stay inside batchSizes, since ApplyBatching and RefreshSettings use it
    // unchecked; an empty list keeps it at 0.
    _currentBatchSizeIdx = batchSizes.empty() ? 0 : (_currentBatchSizeIdx + 1) % batchSizes.size();
    ApplyBatching();
    ApplyQuality();
}

void PerformancePanelPresenter::ApplyBatching()
{
    // Undoes the earlier batching before a new one: each building leaves its root, so it is no
    // child of a root destroyed below, and gets back the mesh saved at its spawn.
    for (std::size_t index = 0; index < _createdBuildings.size(); ++index) {
        SceneObject* building = _createdBuildings[index];
        if (!building)
            continue;
        building->SetParent(nullptr, Keep::WorldPose);
        if (auto* renderer = building->GetComponent<MeshRenderer>())
            renderer->SetSharedMesh(_originalMeshes[index]);
    }
    for (const auto& root : _batchRoots) {
        if (root)
            root->Destroy();
    }
    _batchRoots.clear();

    const int size = batchSizes.empty() ? 1 : batchSizes[_currentBatchSizeIdx];
    const std::size_t count = _createdBuildings.size();
    if (size > 1) {
        const auto batch = static_cast<std::size_t>(size);
        // Groups follow the order of creation, and the last takes the rest: 10 buildings at size 4
        // make roots of 4, 4 and 2. A size of 1 or less makes no roots.
        for (std::size_t root = 0; root * batch < count; ++root) {
            SceneObject& batchRoot = SceneObject::Create(Format("BatchRoot_{0}", root));
            _batchRoots.emplace_back(&batchRoot);
            for (std::size_t index = root * batch; index < std::min((root + 1) * batch, count); ++index) {
                if (SceneObject* building = _createdBuildings[index])
                    building->SetParent(&batchRoot, Keep::WorldPose);
            }
            // Combining comes after the inner loop, when the root has all the buildings of its
            // group.
            MeshRenderer::CombineStatic(batchRoot);
        }
    }
    RefreshSettings();
}

void PerformancePanelPresenter::OnBtToggleLod()
{
    // Moves on by two enum values and returns to None once that goes past Lod1.
    const int next = static_cast<int>(lod) + 2;
    lod = next > static_cast<int>(ELod::Lod1) ? ELod::None : ELod(next);
    // The LOD selects the template list, so existing buildings must be spawned again to show it.
    RecreateBuildings();
}

void PerformancePanelPresenter::OnBtToggleTerrain()
{
    auto next = ETerrainQuality(static_cast<int>(_currentTerrainQuality) + 1);
    if (next == ETerrainQuality::Count)
        next = ETerrainQuality::Default;
    // Flips the active state only when the step enters or leaves NoTerrain; steps between two
    // visible qualities just change the material.
    if (_currentTerrainQuality == ETerrainQuality::NoTerrain || next == ETerrainQuality::NoTerrain) {
        for (Terrain* terrain : All<Terrain>())
            terrain->Object().SetActive(!terrain->Object().IsActiveSelf());
        if (materialWater) {
            for (MeshRenderer* renderer : All<MeshRenderer>()) {
                // Water is recognised by its material's name, so another material object of that
                // name counts too. Terrains are left out because the loop above has already
                // flipped them, and a second flip would undo that.
                const MaterialPtr material = renderer->SharedMaterial();
                if (material && material->Name() == materialWater->Name() && !dynamic_cast<Terrain*>(renderer))
                    renderer->Object().SetActive(!renderer->Object().IsActiveSelf());
            }
        }
    }
    _currentTerrainQuality = next;
    // Indexed by the value of ETerrainQuality, so the order must follow the enum. An empty entry
    // leaves the terrain's material as it is.
    const MaterialPtr materials[] = {materialTerrain, materialTerrainSimple, materialTerrainDebugSplatmap, nullptr};
    for (Terrain* terrain : All<Terrain>()) {
        if (const MaterialPtr& material = materials[static_cast<int>(next)])
            terrain->SetSharedMaterial(material);
    }
    RefreshSettings();
}

void PerformancePanelPresenter::OnBtToggleVegetation()
{
    _currentVegetation = EVegetation(static_cast<int>(_currentVegetation) + 1);
    if (_currentVegetation == EVegetation::Count)
        _currentVegetation = EVegetation::Instanced;
    const std::pair<const char*, EVegetation> named[] = {
        {NameTreesInstanced, EVegetation::Instanced},
        {NameTreesNonInstanced, EVegetation::NonInstanced},
        {NameTreesInstancedNoShadow, EVegetation::InstancedNoShadow},
        {NameTreesNonInstancedNoShadow, EVegetation::NonInstancedNoShadow},
        {NameMicroVegetation, EVegetation::MicroVegetationRenderer},
    };
    // Shows the group that matches the new choice and hides the others. For EngineTerrain and
    // NoVegetation no name matches, so all named groups go off.
    for (const auto& [name, vegetation] : named) {
        for (SceneObject* object : ObjectsNamed(name))
            object->SetActive(_currentVegetation == vegetation);
    }
    for (Terrain* terrain : All<Terrain>())
        terrain->SetDrawsTreesAndFoliage(_currentVegetation == EVegetation::EngineTerrain);
    RefreshSettings();
}

void PerformancePanelPresenter::OnBtToggleShadow()
{
    // Each light flips by itself, so lights in different states swap them. Shadows of any kind
    // come back as Hard.
    for (Light* light : All<Light>())
        light->shadows = light->shadows == LightShadows::None ? LightShadows::Hard : LightShadows::None;
}

void PerformancePanelPresenter::OnBtToggleBillboards()
{
    const auto switchers = All<BillboardSwitcher>();
    if (switchers.empty())
        return;
    // The first switcher decides for all, which brings switchers in mixed states to the same one.
    const bool asBillboard = !switchers.front()->DisplayedAsBillboard();
    for (BillboardSwitcher* switcher : switchers)
        switcher->SetDisplayedAsBillboard(asBillboard);
}

void PerformancePanelPresenter::SpawnCharacters(std::size_t templateIndex)
{
    // The two buttons ask for entries 0 and 1, so a shorter list ends in this error.
    if (templateIndex >= charactersToSpawn.size()) {
        Log::Error("Characters to spawn not set");
        return;
    }
    for (int spawned = 0; spawned < numberOfCharactersToSpawn; ++spawned) {
        // The character is created under a holder, and position and rotation are set on the
        // holder, which leaves the character's own local pose alone.
        SceneObject& holder = SceneObject::Create("CharacterHolder");
        SceneObject& character = charactersToSpawn[templateIndex].Instantiate(holder);
        holder.SetPosition(RandomGroundPointWithinScreen());
        holder.SetRotation(AngleAxis(180, Axis::Up));
        // The holder goes with its character.
        _createdCharacters.emplace_back(&holder);
        (void)character;
    }
    RefreshSpawnedEntities();
}

void PerformancePanelPresenter::OnBtSpawnCharacter1()
{
    SpawnCharacters(0);
}

void PerformancePanelPresenter::OnBtSpawnCharacter2()
{
    SpawnCharacters(1);
}

void PerformancePanelPresenter::OnBtDeleteAllCharacters()
{
    for (const auto& character : _createdCharacters) {
        // The list keeps its entry when a holder has been destroyed elsewhere, so each one is
        // tested first.
        if (character)
            character->Destroy();
    }
    _createdCharacters.clear();
    RefreshSpawnedEntities();
}

void PerformancePanelPresenter::RefreshSpawnedEntities()
{
    txtSpawnedEntities->SetText(
        Format("{0} Buildings spawned, {1} Characters spawned", _createdBuildings.size(), _createdCharacters.size()));
}

void PerformancePanelPresenter::RefreshSettings()
{
    // Reads the size the same way as ApplyBatching, so the text names the batch size in use; a
    // size of 1 is shown as "None".
    const int size = batchSizes.empty() ? 1 : batchSizes[_currentBatchSizeIdx];
    txtSettings->SetText(Format("Quality: {0} - Batch: {1} - LOD: {2} \nTerrain: {3} - Vegetation: {4}",
                                EnumName(quality), size == 1 ? std::string("None") : std::to_string(size),
                                EnumName(lod), EnumName(_currentTerrainQuality), EnumName(_currentVegetation)));
}

} // namespace Zavrinto::Game
