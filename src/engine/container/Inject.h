#pragma once

#include "engine/core/Owner.h"
#include "engine/core/TypeName.h"

#include <string_view>
#include <vector>

namespace Engine {

class Container;

/// Names the context, and the class, whose object is being constructed. Inject members read it.
class InjectionScope {
public:
    InjectionScope(Container* container, TypeId consumer);
    ~InjectionScope();
    InjectionScope(const InjectionScope&) = delete;

private:
    friend class InjectionPoint;

    Container* _container;
    TypeId _consumer;
    const InjectionScope* _outer;
};

/// Remembers the InjectionScope that it was constructed in.
class InjectionPoint {
protected:
    InjectionPoint();

    void* Find(TypeId type, std::string_view id, bool required) const;
    std::vector<void*> FindAll(TypeId type) const;

private:
    Container* _container = nullptr;
    Lifetime _containerLifetime;
    TypeId _consumer = nullptr;
    mutable void* _cached = nullptr;
};

/// A service, as a member of a component or of an object that a container made. It is looked up on first use, which
/// lets two services refer to each other. T may be incomplete. Using a missing one throws.
template <class T>
class Inject : InjectionPoint {
public:
    Inject() = default;
    /// For a binding made WithId; pass a literal.
    explicit Inject(const char* id) : _id(id) {}

    T* operator->() const { return static_cast<T*>(Find(TypeIdOf<T>(), _id, true)); }
    T& operator*() const { return *operator->(); }
    /// Null when nothing is bound or the context has ended.
    T* TryGet() const { return static_cast<T*>(Find(TypeIdOf<T>(), _id, false)); }

private:
    const char* _id = "";
};

/// Everything bound to T: this context's in binding order, then its parents'.
template <class T>
class InjectAll : InjectionPoint {
public:
    std::vector<T*> Get() const
    {
        std::vector<T*> all;
        for (void* instance : FindAll(TypeIdOf<T>()))
            all.push_back(static_cast<T*>(instance));
        return all;
    }
};

} // namespace Engine
