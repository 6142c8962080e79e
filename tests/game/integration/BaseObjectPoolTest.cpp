/*
 * Takes one object pool through a destroyed crate, a crate returned twice and a final release. The
 * number of crates made tells whether a later caller was given a crate that was gone or already in
 * use.
 */
#include "game/integration/pool/BaseObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/support/TestEngine.h"

namespace Zavrinto::Game {

namespace {

using Object = Engine::Handle<Engine::SceneObject>;

struct CratePool : BaseObjectPool<Object> {
    // Filling the pool has to wait for this constructor body, because virtual calls made in the
    // base constructor would not reach the overrides below.
    CratePool() : BaseObjectPool(2) { InitializePool(); }

    Object CreatePooledObject() override { return &Engine::SceneObject::Create(std::to_string(++Made)); }
    void Activate(const Object& crate) override { crate->SetActive(true); }
    void Deactivate(const Object& crate) override { crate->SetActive(false); }

    int Made = 0;
};

using BaseObjectPoolTest = Testing::EngineTest;

TEST_F(BaseObjectPoolTest, NeverHandsOutADestroyedOrDoublyReturnedObject)
{
    CratePool pool;
    const Object kept = pool.GetPooledObject();
    pool.GetPooledObject()->DestroyImmediate();
    pool.ReturnAllPooledObjects();
    pool.ReturnPooledObject(kept);
    EXPECT_FALSE(kept->IsActiveSelf());

    for (const Object& crate : pool.GetActiveObjects(3))
        EXPECT_TRUE(crate->IsActiveSelf());
    // Crates 1 and 2 come first, then three are active: kept plus the new crates 3 and 4. Handing
    // out kept twice would leave Made at 3.
    EXPECT_EQ(pool.Made, 4);
    const Object last = *pool.GetActiveObjects(1).begin();
    pool.Release();
    EXPECT_TRUE(last->IsDestroyPending());
    EXPECT_THROW(pool.GetPooledObject(), Engine::InvalidOperationException);
}

} // namespace

} // namespace Zavrinto::Game
