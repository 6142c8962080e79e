#pragma once

#include "engine/core/Signal.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <deque>

namespace Engine {

/// Single replaces every loaded scene and becomes the main one; Additive joins the main scene and sees its services.
enum class LoadSceneMode { Single, Additive };

struct SceneLoad final : AsyncOperation {
    Handle<Scene> Result;
};

/// Owns the scenes and drives their components through the frame. A Global.
/// Loads and unloads are only queued: they happen in order in a later frame's Loading phase.
class SceneManager final : public Owner {
public:
    SceneManager();
    ~SceneManager() override;

    static SceneManager& Instance();

    /// Never unloaded. Its context is the application's: install into it and Start it before the first load.
    Scene& PersistentScene() { return *_persistent; }
    /// The persistent scene while there is no other.
    Scene& MainScene();
    /// The persistent scene, then the others in the order they were loaded.
    std::vector<Scene*> Scenes() const;

    /// `address` names a SceneDefinition in Assets. A Single load cancels those still waiting, without callbacks.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string address, LoadSceneMode mode);
    /// Also for a load that is still waiting. Fails when its scene is not loaded by then.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::shared_ptr<SceneLoad> load);
    /// Loads at once, so not from inside a frame.
    Scene& LoadSceneNow(const SceneDefinition& definition, LoadSceneMode mode);

    /// The first active object with this name, or at this slash-separated path, which may begin at any depth.
    SceneObject* Find(std::string_view path) const;

    template <class T>
    std::vector<T*> FindObjectsOfType(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> found;
        for (SceneObject* root : AllRoots(inactive))
            root->AppendComponentsInChildren(found, inactive);
        return found;
    }

    template <class T>
    T* FindObjectOfType(Inactive inactive = Inactive::Skip) const
    {
        for (SceneObject* root : AllRoots(inactive)) {
            if (T* found = root->GetComponentInChildren<T>(inactive))
                return found;
        }
        return nullptr;
    }

    /// Active or not.
    int CountObjects() const;

    Signal<Scene&> SceneLoaded;

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    struct Request {
        int Frame = 0;
        std::function<void()> Run;
    };

    std::vector<SceneObject*> AllRoots(Inactive inactive) const;
    void RunRequests();
    void Unload(Scene& scene);
    void UnloadAll();
    void Shutdown();
    void Enlist(Component& component);
    void StartComponents();
    void UpdateComponents(void (Component::*hook)(), bool Component::* wanted);
    template <class Call>
    void Broadcast(Call call);
    void DestroyMarked();

    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::deque<Request> _requests;
    std::vector<Handle<Component>> _listed;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
};

} // namespace Engine
