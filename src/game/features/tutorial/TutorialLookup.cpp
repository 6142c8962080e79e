/*
 * Resolves a tutorial's name for an object to a scene path, then searches the loaded scenes for
 * it.
 */
#include "game/features/tutorial/TutorialLookup.h"

#include "engine/scene/SceneManager.h"

namespace Zavrinto::Game {

std::string TutorialLookup::GetPath(const TutorialLookupProperty& property) const
{
    if (property.IsPath)
        return property.Name;
    // If a name is listed twice, the first entry wins.
    const auto entry = std::ranges::find(Entries, property.Name, &TutorialLookupEntry::Name);
    return entry == Entries.end() ? property.Name : entry->Path;
}

Engine::SceneObject* TutorialLookup::GetSceneObject(const TutorialLookupProperty& property) const
{
    std::string path;
    return GetSceneObject(property, path);
}

Engine::SceneObject* TutorialLookup::GetSceneObject(const TutorialLookupProperty& property, std::string& path) const
{
    // Filled in even when nothing is found, so the caller can tell which path was tried.
    path = GetPath(property);
    return Engine::SceneManager::Instance().Find(path);
}

} // namespace Zavrinto::Game
