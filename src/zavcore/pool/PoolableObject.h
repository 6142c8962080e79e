#pragma once

#include "engine/core/Handle.h"
#include "zavcore/pool/ObjectPoolService.h"

namespace Zavrinto::Core {

/// An object that belongs to a pool.
template <class T>
class IPoolableObject {
public:
    using Pool = ObjectPoolService<std::shared_ptr<T>>;

    virtual ~IPoolableObject() = default;

    virtual Pool* ParentPoolService() const = 0;
    virtual void SetParentPoolService(Pool* pool) = 0;
    virtual void Destroy() = 0;
};

/// Goes back to its pool by itself when its last reference is dropped, if it was made with Create.
/// Its user names the pool; the pool does not.
class PoolableObject : public IPoolableObject<PoolableObject> {
public:
    template <std::derived_from<PoolableObject> T = PoolableObject, class... Args>
    static std::shared_ptr<T> Create(Args&&... args)
    {
        return std::shared_ptr<T>(std::make_unique<T>(std::forward<Args>(args)...).release(), &EndOfLife);
    }

    Pool* ParentPoolService() const override { return _parentPoolService; }
    void SetParentPoolService(Pool* pool) override { _parentPoolService = pool; }
    /// Lets the object end with its last reference.
    void Destroy() override { _isDestroyed = true; }

protected:
    bool IsDestroyed() const { return _isDestroyed; }

private:
    static void EndOfLife(PoolableObject* unreferenced);

    Engine::Handle<Pool> _parentPoolService;
    bool _isDestroyed = false;
};

} // namespace Zavrinto::Core
