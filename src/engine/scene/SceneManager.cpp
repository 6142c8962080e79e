#include "engine/scene/SceneManager.h"

#include "engine/assets/Assets.h"
#include "engine/container/Container.h"
#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

/// The active object that `path` leads to when its first name is this object's.
SceneObject* MatchPath(SceneObject& object, std::string_view path)
{
    const auto slash = path.find('/');
    if (!object.IsActiveInHierarchy() || object.Name() != path.substr(0, slash))
        return nullptr;
    if (slash == std::string_view::npos)
        return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = MatchPath(object.Child(i), path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

SceneObject* Search(SceneObject& object, std::string_view path)
{
    SceneObject* found = MatchPath(object, path);
    for (int i = 0; !found && object.IsActiveInHierarchy() && i < object.ChildCount(); ++i)
        found = Search(object.Child(i), path);
    return found;
}

int CountTree(const SceneObject& object)
{
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i)
        count += CountTree(object.Child(i));
    return count;
}

} // namespace

template <class Call>
void SceneManager::Broadcast(Call call)
{
    for (Component* component : FindObjectsOfType<Component>()) {
        if (component->_awake && !component->_dying)
            RunGuarded([&] { call(*component); }, component);
    }
}

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("Persistent", nullptr))
{
    Runtime& runtime = Runtime::Current();
    runtime.On(FramePhase::Loading).Add(this, &SceneManager::RunRequests);
    runtime.On(FramePhase::Start).Add(this, &SceneManager::StartComponents);
    runtime.On(FramePhase::Update).Add(this, [this] {
        UpdateComponents(&Component::Update, &Component::_wantsUpdate);
    });
    runtime.On(FramePhase::LateUpdate).Add(this, [this] {
        UpdateComponents(&Component::LateUpdate, &Component::_wantsLateUpdate);
    });
    runtime.PauseChanged.Add(this, [this](bool paused) {
        Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    });
    runtime.FocusChanged.Add(this, [this](bool focused) {
        Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
    });
    runtime.Quitting.Add(this, [this] { Broadcast([](Component& component) { component.OnApplicationQuit(); }); });
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance()
{
    return Global<SceneManager>();
}

Scene& SceneManager::MainScene()
{
    return _loaded.empty() ? *_persistent : *_loaded.front();
}

std::vector<Scene*> SceneManager::Scenes() const
{
    std::vector<Scene*> scenes{_persistent.get()};
    for (const auto& scene : _loaded)
        scenes.push_back(scene.get());
    return scenes;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string address, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::Single)
        _requests.clear();
    auto load = std::make_shared<SceneLoad>();
    _requests.push_back({Time::FrameCount(), [this, load, address = std::move(address), mode] {
                             try {
                                 const auto definition = Assets::Instance().Load<SceneDefinition>(address);
                                 load->Result = &LoadSceneNow(Require(definition, "Its definition"), mode);
                             } catch (...) {
                                 const std::string error =
                                     "The scene " + address + " could not be loaded: " + CurrentExceptionText();
                                 Log::Error(error);
                                 load->Fail(error);
                             }
                             load->Succeed();
                         }});
    return load;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::shared_ptr<SceneLoad> load)
{
    auto unload = std::make_shared<AsyncOperation>();
    _requests.push_back({Time::FrameCount(), [this, load = std::move(load), unload] {
                             if (!load || !load->Result)
                                 return unload->Fail("The scene is not loaded.");
                             Unload(*load->Result);
                             unload->Succeed();
                         }});
    return unload;
}

Scene& SceneManager::LoadSceneNow(const SceneDefinition& definition, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::Single) {
        UnloadAll();
        // What the old scenes asked for while they ended must not land in the new one.
        _requests.clear();
    }
    Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(definition.Name, &MainScene().Context()));
    try {
        scene.Populate(definition);
    } catch (...) {
        Unload(scene);
        throw;
    }
    SceneLoaded.Emit(scene);
    return scene;
}

SceneObject* SceneManager::Find(std::string_view path) const
{
    const bool fromRoot = path.starts_with('/');
    for (SceneObject* root : AllRoots(Inactive::Skip)) {
        if (SceneObject* found = fromRoot ? MatchPath(*root, path.substr(1)) : Search(*root, path))
            return found;
    }
    return nullptr;
}

int SceneManager::CountObjects() const
{
    int count = 0;
    for (const SceneObject* root : AllRoots(Inactive::Include))
        count += CountTree(*root);
    return count;
}

std::vector<SceneObject*> SceneManager::AllRoots(Inactive inactive) const
{
    std::vector<SceneObject*> roots;
    for (const Scene* scene : Scenes()) {
        for (const auto& root : scene->_roots) {
            if (inactive == Inactive::Include || root->IsActiveSelf())
                roots.push_back(root.get());
        }
    }
    return roots;
}

void SceneManager::RunRequests()
{
    while (!_requests.empty() && _requests.front().Frame < Time::FrameCount()) {
        const Request request = std::move(_requests.front());
        _requests.pop_front();
        request.Run();
    }
}

void SceneManager::Unload(Scene& scene)
{
    // The additive scenes lean on the main scene's services.
    while (&scene == _loaded.front().get() && _loaded.size() > 1)
        Unload(*_loaded.back());
    scene.Clear();
    const auto slot = std::ranges::find(_loaded, &scene, &std::unique_ptr<Scene>::get);
    Runtime::Current().ReleaseLater(std::move(*slot));
    _loaded.erase(slot);
}

void SceneManager::UnloadAll()
{
    if (!_loaded.empty())
        Unload(*_loaded.front());
}

void SceneManager::Shutdown()
{
    UnloadAll();
    _persistent->Clear();
    _requests.clear();
}

void SceneManager::Enlist(Component& component)
{
    if (component.NeedsFrames() && !std::exchange(component._listed, true))
        _listed.emplace_back(&component);
}

void SceneManager::StartComponents()
{
    // Most components have nothing to do each frame, and leave the list after their first.
    std::erase_if(_listed, [](Component* component) {
        if (!component)
            return true;
        component->_listed = component->NeedsFrames();
        return !component->_listed;
    });
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        if (Component* component = _listed[i])
            component->EnsureStarted();
    }
}

void SceneManager::UpdateComponents(void (Component::*hook)(), bool Component::* wanted)
{
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        Component* component = _listed[i];
        if (!component)
            continue;
        component->EnsureStarted();
        if (component->_running && component->*wanted)
            RunGuarded([&] { (component->*hook)(); }, component);
    }
}

void SceneManager::DestroyMarked()
{
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (component)
                component->Object().Detach(*component);
        }
        for (SceneObject* object : std::exchange(_doomedObjects, {})) {
            if (object)
                object->DestroyImmediate();
        }
    }
}

} // namespace Engine
