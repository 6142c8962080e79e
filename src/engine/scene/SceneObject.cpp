/*
 * Keeps a tree of objects, each owned by its parent's child list or its scene's root list, and
 * carries changes of parent, activity, pose and lifetime through it. Structure is altered first
 * and hooks run afterwards, so components see a complete tree. RefreshActive works out activity
 * for a subtree and then lets the affected components sync. World matrices are cached: a pose
 * change marks the subtree dirty, and LocalToWorld rebuilds on demand. Destruction runs hooks and
 * ends lifetimes at once, but hands the memory to Runtime for later release.
 */
#include "engine/scene/SceneObject.h"

#include "engine/container/Container.h"
#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

/// A collapsed axis keeps what it had: there is no scale that would undo it.
Vector3 DivideScale(Vector3 scale, Vector3 by)
{
    // Dividing (6, 4, 5) by (2, 0, 5) gives (3, 4, 1).
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] /= by[axis] == 0 ? 1 : by[axis];
    return scale;
}

} // namespace

/// `visit` must not change the hierarchy.
template <class Visit>
void SceneObject::ForEachInTree(Visit visit)
{
    // Parents come before their children, which RefreshActive needs: a child reads the flag its
    // parent has just been given.
    visit(*this);
    for (const auto& child : _children)
        child->ForEachInTree(visit);
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    if (!parent)
        return SceneManager::Instance().MainScene().CreateObject(std::move(name));

    SceneObject& child =
        *parent->_children.emplace_back(std::make_unique<SceneObject>(std::move(name), *parent->_scene));
    child._parent = parent;
    child._layer = parent->_layer;
    child._context = parent->_context;
    // A new child is switched on itself, so its state is simply its parent's. Under a template
    // root still being built that is false.
    child._activeInHierarchy = parent->_activeInHierarchy;
    parent->Notify(&Component::OnChildrenChanged);
    return child;
}

SceneObject::SceneObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

SceneObject::~SceneObject()
{
    // Children go before this object's components, and components go newest first. Each one leaves
    // the list before it is destroyed, so its destructor doesn't find it there.
    _children.clear();
    while (!_components.empty()) {
        const auto newest = std::move(_components.back());
        _components.pop_back();
    }
}

void SceneObject::Destroy()
{
    // The old flag value lets an object into the queue once, however often Destroy is called.
    if (!std::exchange(_destroyPending, true))
        SceneManager::Instance()._doomedObjects.emplace_back(this);
}

void SceneObject::DestroyImmediate()
{
    if (_dying)
        return;
    // With _dying set, RefreshActive finds the whole subtree inactive, so its components sync with
    // that before any Shutdown.
    _destroyPending = _dying = true;
    RefreshActive();

    // Parents first, whose OnDestroy may still move a child to safety, such as back into its pool.
    const auto shutDown = [](const auto& self, SceneObject& object) -> void {
        // A child is marked only when its turn comes; MoveTo refuses dying objects, so marking all
        // of them first would keep a parent's hook from rescuing one.
        object._destroyPending = object._dying = true;
        for (Component* component : object.GetComponents<Component>())
            component->Shutdown();
        // The copied list stays walkable while hooks move or destroy children, and the parent
        // check passes over those that have left.
        for (SceneObject* child : object.Children()) {
            if (child->_parent == &object)
                self(self, *child);
        }
    };
    shutDown(shutDown, *this);

    // A separate pass after the last Shutdown, so that hooks can still reach the whole subtree
    // through Handles.
    ForEachInTree([](SceneObject& object) {
        object.EndLifetime();
        for (const auto& component : object._components)
            component->EndLifetime();
    });
    // Unlink clears _parent, so it is remembered here for the notification.
    SceneObject* parent = _parent;
    Runtime::Current().ReleaseLater(Unlink());
    if (parent && !parent->_dying)
        parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::KeepAcrossScenes()
{
    MoveTo(SceneManager::Instance().PersistentScene(), nullptr, Keep::WorldPose);
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer)
{
    if (std::exchange(_layer, layer) != layer)
        Notify(&Component::OnLayerChanged);
}

void SceneObject::SetLayerRecursively(int layer)
{
    ForEachInTree([layer](SceneObject& object) { object.SetLayer(layer); });
}

Container* SceneObject::Context() const
{
    // An empty Handle falls back to the context of the scene the object is in now.
    return _context ? _context.Get() : &_scene->Context();
}

void SceneObject::SetContext(Container& context)
{
    _context = &context;
}

void SceneObject::SetActive(bool active)
{
    // Under an inactive parent this only stores the wish: RefreshActive finds no change until the
    // parent is active.
    if (std::exchange(_activeSelf, active) != active)
        RefreshActive();
}

SceneObject& SceneObject::Root()
{
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    // IsChildOf also holds for the object itself, so this covers both cases that would make the
    // tree own itself in a circle.
    if (parent && parent->IsChildOf(*this))
        throw InvalidOperationException(_name + " can't become a child of itself.");
    MoveTo(parent ? *parent->_scene : *_scene, parent, keep);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    // For "Arm/Hand" the slash is at 3: children are compared with "Arm", and "Hand" is looked for
    // below a match. Siblings may share a name, so a failed search below one goes on with the
    // next.
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash))
            continue;
        if (SceneObject* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const
{
    const Siblings& siblings = GetSiblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    // A destroyed object is no longer in the list, so SiblingIndex would return the list's size
    // and the rotation would run past the end.
    if (_dying)
        return;
    Siblings& siblings = GetSiblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    // The others keep their order: in A B C D, moving index 0 to 2 gives B C A D, and moving 3 to
    // 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::SetLocalPosition(Vector3 position)
{
    // Setting the same value again leaves the cached matrices and PoseVersion alone.
    if (std::exchange(_localPosition, position) != position)
        PoseChanged();
}

void SceneObject::SetLocalRotation(Quaternion rotation)
{
    if (std::exchange(_localRotation, rotation) != rotation)
        PoseChanged();
}

void SceneObject::SetLocalScale(Vector3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        PoseChanged();
}

Quaternion SceneObject::Rotation() const
{
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vector3 SceneObject::LossyScale() const
{
    // Multiplies axis by axis and ignores rotations, so it can't express the skew that a rotated
    // child gets from an unevenly scaled parent.
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation)
{
    // The conjugate undoes the parent's rotation only while quaternions have unit length.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

const Matrix4x4& SceneObject::LocalToWorld() const
{
    // Asked for every frame of every object that draws, so a clean object is only read.
    if (_worldDirty) {
        _worldDirty = false;
        const Matrix4x4 local = Trs(_localPosition, _localRotation, _localScale);
        // The recursion cleans every ancestor too, which keeps the rule that InvalidateWorld
        // relies on: nothing clean lies below a dirty object.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        ++_poseVersion;
    }
    return _localToWorld;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const
{
    // Level by level rather than by the inverse matrix, which an object scaled to nothing doesn't have.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes position, then rotation, then scale. Unrotated at (1, 0, 0) with scale 2, the point
    // (5, 0, 0) becomes (5 - 1) / 2 = 2 along x.
    return DivideScale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t SceneObject::PoseVersion() const
{
    // Only a rebuild raises the number, so a dirty matrix is rebuilt before it is read.
    LocalToWorld();
    return _poseVersion;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    // Listed and linked before its hooks run, so they can already find it. The reference is to the
    // component, not its slot, and survives a hook that adds more.
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added.OnAttached();
    added.SyncWithObject();
}

void SceneObject::Detach(Component& component)
{
    component.Shutdown();
    component.EndLifetime();
    // Looked up after Shutdown, whose hooks may add or remove components and shift the slots.
    const auto slot = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    Runtime::Current().ReleaseLater(std::move(*slot));
    _components.erase(slot);
}

SceneObject::Siblings& SceneObject::GetSiblings() const
{
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<SceneObject> SceneObject::Unlink()
{
    Siblings& siblings = GetSiblings();
    const auto slot = siblings.begin() + SiblingIndex();
    // Ownership leaves the slot first; erasing a filled slot would destroy the object.
    auto self = std::move(*slot);
    siblings.erase(slot);
    _parent = nullptr;
    return self;
}

void SceneObject::MoveTo(Scene& scene, SceneObject* parent, Keep keep)
{
    if (_dying || (parent && parent->_dying) || (parent == _parent && &scene == _scene))
        return;
    // Read before unlinking, while the old parent still counts.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    SceneObject* previous = _parent;
    auto self = Unlink();
    _parent = parent;
    std::vector<SceneObject*> moved;
    ForEachInTree([&](SceneObject& object) {
        object._scene = &scene;
        moved.push_back(&object);
    });
    // _parent and _scene are already the new ones, so this is the new list, and the object goes to
    // its end.
    GetSiblings().push_back(std::move(self));
    InvalidateWorld();

    // Walks the gathered list, not the tree, because these hooks may change the hierarchy.
    for (SceneObject* object : moved)
        object->Notify(&Component::OnParentChanged);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        SetLocalScale(parent ? DivideScale(scale, parent->LossyScale()) : scale);
    }
    for (SceneObject* changed : {previous, parent}) {
        if (changed)
            changed->Notify(&Component::OnChildrenChanged);
    }
    // The new parent may be inactive, or the new scene still loading, so activity is worked out
    // again.
    RefreshActive();
}

void SceneObject::RefreshActive()
{
    // Every flag is right before the first hook runs, and hooks may then change the hierarchy freely.
    std::vector<Component*> affected;
    ForEachInTree([&](SceneObject& object) {
        // A root has no parent to ask; its scene counts as active once it has finished loading.
        const bool above = object._parent ? object._parent->_activeInHierarchy : !object._scene->_loading;
        const bool active = above && object._activeSelf && !object._underConstruction && !object._dying;
        if (std::exchange(object._activeInHierarchy, active) != active)
            object.AppendComponents(affected);
    });
    for (Component* component : affected)
        component->SyncWithObject();
}

void SceneObject::Notify(void (Component::*hook)())
{
    // By index, with the size read each round, as a hook may add a component and make the vector
    // reallocate.
    for (std::size_t i = 0; i < _components.size(); ++i)
        (*_components[i].*hook)();
}

void SceneObject::InvalidateWorld()
{
    // Below a dirty object everything is dirty already.
    if (std::exchange(_worldDirty, true))
        return;
    for (const auto& child : _children)
        child->InvalidateWorld();
}

void SceneObject::PoseChanged()
{
    InvalidateWorld();
    // Only this object's own components are told; for descendants the change shows in PoseVersion.
    Notify(&Component::OnLocalPoseChanged);
}

} // namespace Engine
