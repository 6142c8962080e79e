#pragma once

#include "zavcore/pool/ObjectPoolService.h"

#include <ranges>
#include <unordered_map>

namespace Zavrinto::Game {

/// Base of pools of engine objects, which keeps track of what it has handed out. T is a Handle or a shared_ptr.
/// A subclass calls InitializePool at the end of its constructor.
template <class T>
class BaseObjectPool {
public:
    BaseObjectPool(const BaseObjectPool&) = delete;
    virtual ~BaseObjectPool() = default;

    /// Throws after Release.
    T GetPooledObject()
    {
        T object = _poolService.GetObject();
        if (!object)
            throw Engine::InvalidOperationException("The pool has no object to hand out.");
        _activeObjects.emplace(KeyOf(object), object);
        Activate(object);
        return object;
    }

    /// Ignores an object that is destroyed, back already, or not from here.
    void ReturnPooledObject(T objectToReturn)
    {
        if (objectToReturn && _activeObjects.erase(KeyOf(objectToReturn)))
            Restock(objectToReturn);
    }

    /// A live view of what is handed out, in no particular order.
    auto GetActiveObjects() const { return std::views::values(_activeObjects); }

    /// Likewise, after handing out or taking back objects until there are this many.
    auto GetActiveObjects(int requiredObjectCount)
    {
        std::erase_if(_activeObjects, [](const auto& entry) { return !entry.second; });
        while (std::ssize(_activeObjects) < requiredObjectCount)
            GetPooledObject();
        while (std::ssize(_activeObjects) > std::max(requiredObjectCount, 0))
            ReturnPooledObject(_activeObjects.begin()->second);
        return GetActiveObjects();
    }

    /// Objects that were destroyed while they were out are only forgotten.
    void ReturnAllPooledObjects()
    {
        for (const auto& [key, object] : std::exchange(_activeObjects, {})) {
            if (object)
                Restock(object);
        }
    }

    /// Destroys what is handed out, and lets the free objects go.
    void Release()
    {
        for (const auto& [key, object] : std::exchange(_activeObjects, {})) {
            if (object)
                DestroyObject(object);
        }
        _poolService.Destroy();
    }

protected:
    explicit BaseObjectPool(int minimumItemAmount) : _minimumItemAmount(minimumItemAmount)
    {
        _poolService.FactoryMethod = [this] { return CreatePooledObjectInternal(); };
    }

    void InitializePool() { _poolService.Initialize(_minimumItemAmount); }

    virtual T CreatePooledObject() = 0;
    virtual void Activate(const T& /*object*/) {}
    virtual void Deactivate(const T& /*object*/) {}

    /// An object that has no Destroy, such as a texture, ends with its last reference.
    virtual void DestroyObject([[maybe_unused]] const T& object)
    {
        if constexpr (requires { object->Destroy(); })
            object->Destroy();
    }

private:
    static const void* KeyOf(const T& object)
    {
        if constexpr (requires { object.Identity(); })
            return object.Identity();
        else
            return object.get();
    }

    T CreatePooledObjectInternal()
    {
        T object = CreatePooledObject();
        if (object)
            Deactivate(object);
        return object;
    }

    void Restock(const T& object)
    {
        Deactivate(object);
        _poolService.AddObject(object);
    }

    std::unordered_map<const void*, T> _activeObjects;
    Core::ObjectPoolService<T> _poolService{Core::ObjectPoolType::AutoExpand};
    int _minimumItemAmount;
};

} // namespace Zavrinto::Game
