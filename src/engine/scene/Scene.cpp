#include "engine/scene/Scene.h"

#include "engine/container/Container.h"

namespace Engine {

Scene::Scene(std::string name, Container* parentContext)
    : _name(std::move(name)), _context(std::make_unique<Container>(parentContext, this))
{}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name)
{
    SceneObject& object = *_roots.emplace_back(std::make_unique<SceneObject>(std::move(name), *this));
    object._context = _context.get();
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
