#include "engine/scene/Scene.h"

#include "engine/container/Container.h"

namespace Engine {

Scene::Scene(std::string name, Container* parentContext)
    : _name(std::move(name)), _context(std::make_unique<Container>(parentContext, this))
{}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name)
{
    const int ordinal = _building ? _builtRoots++ : -1;
    if (_standIn && ordinal == _standInOrdinal)
        return *_standIn;

    SceneObject& object = *_roots.emplace_back(std::make_unique<SceneObject>(std::move(name), *this));
    object._context = _context.get();
    object._activeInHierarchy = !_loading;
    if (_building && !_standIn) {
        object._source = Template(object.Name(), [definition = _building, ordinal](SceneObject& root) {
            BuildRoot(definition, ordinal, root);
        });
    }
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
    if (definition.Build) {
        _building = std::make_shared<const SceneDefinition>(definition);
        try {
            definition.Build(*this);
        } catch (...) {
            _building = nullptr;
            throw;
        }
        _building = nullptr;
    }
    if (definition.Install)
        definition.Install(*_context);
    _context->CreateEagerServices();

    _loading = false;
    for (SceneObject* root : Roots())
        root->RefreshActive();
    _context->Start();
}

void Scene::BuildRoot(const std::shared_ptr<const SceneDefinition>& definition, int ordinal, SceneObject& root)
{
    // The other roots are built in a scene of their own that never wakes, and go with it.
    Scene aside(definition->Name, root.Context());
    aside._loading = true;
    aside._building = definition;
    aside._standIn = &root;
    aside._standInOrdinal = ordinal;
    try {
        definition->Build(aside);
    } catch (...) {
        aside.Clear();
        throw;
    }
    aside.Clear();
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
