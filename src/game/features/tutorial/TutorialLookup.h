#pragma once

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Game {

/// Names a scene object for a step or the pointing hand.
struct TutorialLookupProperty {
    std::string Name;
    /// The name is a scene path, and is not looked up.
    bool IsPath = false;
};

struct TutorialLookupEntry {
    std::string Name;
    std::string Path;
};

/// The scene paths behind the names that tutorials use. The TutorialCatalogue holds it.
struct TutorialLookup {
    std::vector<TutorialLookupEntry> Entries;

    /// A name without an entry is taken for a path.
    std::string GetPath(const TutorialLookupProperty& property) const;
    /// Null while no such object is active.
    Engine::SceneObject* GetSceneObject(const TutorialLookupProperty& property) const;
    Engine::SceneObject* GetSceneObject(const TutorialLookupProperty& property, std::string& path) const;
};

} // namespace Zavrinto::Game
