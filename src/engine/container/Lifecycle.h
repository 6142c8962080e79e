#pragma once

namespace Engine {

/// A bound service with this interface is made when its context starts, and initialised in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Called every frame, in binding order, before the components' Update.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Called when the context ends, the last bound first, while all its services and scene objects still exist.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine
