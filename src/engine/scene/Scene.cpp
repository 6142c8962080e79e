#include "engine/scene/Scene.h"

#include "engine/container/Container.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace Engine {

Scene::Scene(std::string name, Container* parentContext)
    : _name(std::move(name)), _context(std::make_unique<Container>(parentContext, this))
{}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name)
{
    SceneObject& object = *_roots.emplace_back(std::make_unique<SceneObject>(std::move(name), *this));
    object._context = _rootContext ? _rootContext : _context.get();
    object._activeInHierarchy = !_loading;
    return object;
}

std::vector<SceneObject*> Scene::Roots() const
{
    std::vector<SceneObject*> roots;
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

SceneObject* Scene::BuildOneRoot(const SceneDefinition& definition,
                                 const std::function<bool(const SceneObject&)>& wanted)
{
    Scene& main = SceneManager::Instance().MainScene();
    // It lasts to the safe point, as an unloaded scene does, since its destroyed objects are freed only there. Its
    // own context is empty and goes at once, so what is taken out is injected from the main scene's.
    auto aside = std::make_shared<Scene>(definition.Name, &main.Context());
    aside->_loading = true;
    aside->_rootContext = &main.Context();
    const auto discard = [&] {
        aside->Clear();
        Runtime::Current().ReleaseLater(aside);
    };

    SceneObject* taken = nullptr;
    try {
        if (definition.Build)
            definition.Build(*aside);
        const std::vector<SceneObject*> roots = aside->Roots();
        if (const auto found = std::ranges::find_if(roots, [&](const SceneObject* root) { return wanted(*root); });
            found != roots.end()) {
            taken = *found;
            taken->SetActive(false);
            taken->MoveTo(main, nullptr, Keep::LocalPose);
        }
    } catch (...) {
        discard();
        throw;
    }
    discard();
    return taken;
}

void Scene::Populate(const SceneDefinition& definition)
{
    _loading = true;
    if (definition.Build)
        definition.Build(*this);
    if (definition.Install)
        definition.Install(*_context);
    _context->CreateEagerServices();

    _loading = false;
    for (SceneObject* root : Roots())
        root->RefreshActive();
    _context->Start();
}

void Scene::Clear()
{
    _context->Dispose();
    while (!_roots.empty())
        _roots.front()->DestroyImmediate();
    _context.reset();
    EndLifetime();
}

} // namespace Engine
