/*
 * Decides, when the last reference to a pooled object is dropped, whether the object is deleted or
 * goes back to its pool.
 */
#include "zavcore/pool/PoolableObject.h"

namespace Zavrinto::Core {

void PoolableObject::EndOfLife(PoolableObject* unreferenced)
{
    std::unique_ptr<PoolableObject> object(unreferenced);
    Pool* pool = object->ParentPoolService();
    if (object->_isDestroyed || !pool || pool->IsDestroyed()) {
        object->SetParentPoolService(nullptr);
        return;
    }
    // The new reference carries the same deleter, so the object comes back here after its next use
    // too.
    pool->AddObjectWhenThereIsRoom({object.release(), &EndOfLife});
}

} // namespace Zavrinto::Core
