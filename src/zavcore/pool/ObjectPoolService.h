#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Owner.h"

#include <functional>
#include <memory>
#include <vector>

namespace Zavrinto::Core {

enum class ObjectPoolType {
    FixedSize,  ///< makes objects when it runs out, and keeps no more than its size
    Dynamic,    ///< never makes objects when it runs out
    AutoExpand, ///< makes objects when it runs out, and keeps them all
};

/// A stack of free objects. T refers to an object and can be empty: a shared_ptr or a Handle.
template <class T>
class ObjectPoolService final : public Engine::Owner {
public:
    using PoolObjectFactoryMethod = std::function<T()>;

    explicit ObjectPoolService(ObjectPoolType type) : _type(type) {}
    ObjectPoolService(const ObjectPoolService&) = delete;
    ~ObjectPoolService() override { Destroy(); }

    int Count() const { return static_cast<int>(_stack.size()); }
    bool IsDestroyed() const { return _isDestroyed; }
    /// The free objects, the next to be handed out last.
    std::vector<T>& Stack() { return _stack; }

    /// Fills the pool. Refused while it holds a free object, and for a FixedSize pool once it has a size.
    bool Initialize(int numElements)
    {
        if (Count() != 0 || (_type == ObjectPoolType::FixedSize && _maxElements != 0))
            return false;
        for (int made = 0; made < numElements; ++made)
            _stack.push_back(CreatePoolObject());
        _maxElements = numElements;
        _isDestroyed = false;
        return true;
    }

    /// Empty when the pool has none and may make none.
    T GetObject()
    {
        if (_isDestroyed)
            return {};
        if (!_stack.empty()) {
            T object = Pop(_stack);
            if (!_waiting.empty())
                _stack.push_back(Pop(_waiting));
            return object;
        }
        const bool mayMake =
            _type == ObjectPoolType::AutoExpand || (_type == ObjectPoolType::FixedSize && _maxElements > 0);
        return mayMake ? CreatePoolObject() : T{};
    }

    bool AddObject(T poolObject)
    {
        if (!poolObject || _isDestroyed || (_type == ObjectPoolType::FixedSize && Count() >= _maxElements))
            return false;
        _stack.push_back(std::move(poolObject));
        return true;
    }

    /// Like AddObject, but a full pool holds on to the object and takes it when there is room.
    void AddObjectWhenThereIsRoom(T poolObject)
    {
        if (!AddObject(poolObject) && poolObject && !_isDestroyed)
            _waiting.push_back(std::move(poolObject));
    }

    /// Lets the free objects go, and refuses everything until the next Initialize.
    void Destroy()
    {
        _isDestroyed = true;
        _stack.clear();
        _waiting.clear();
    }

    /// Optional where T is a shared_ptr to a class that is constructed from nothing.
    PoolObjectFactoryMethod FactoryMethod;

private:
    static T Pop(std::vector<T>& stack)
    {
        T top = std::move(stack.back());
        stack.pop_back();
        return top;
    }

    T CreatePoolObject() const
    {
        if (FactoryMethod)
            return FactoryMethod();
        if constexpr (requires { T(T::element_type::Create()); })
            return T::element_type::Create();
        else if constexpr (requires { typename T::element_type(); })
            return std::make_shared<typename T::element_type>();
        else
            throw Engine::InvalidOperationException("The pool needs a FactoryMethod.");
    }

    const ObjectPoolType _type;
    std::vector<T> _stack;
    std::vector<T> _waiting;
    int _maxElements = 0;
    bool _isDestroyed = false;
};

} // namespace Zavrinto::Core
