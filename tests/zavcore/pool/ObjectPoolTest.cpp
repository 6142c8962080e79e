/*
 * Compares the three kinds of object pool and shows how poolable objects return to their pool when
 * the last reference is dropped. Both tests use pools of size 1, so taking one object empties the
 * pool and returning it fills the pool again.
 */
#include "zavcore/pool/PoolableObject.h"

#include <gtest/gtest.h>

namespace Zavrinto::Core {

namespace {

using IntPool = ObjectPoolService<std::shared_ptr<int>>;

TEST(ObjectPoolTest, KindsDifferWhenEmptyFullAndDestroyed)
{
    struct Case {
        ObjectPoolType Type;
        // Whether an empty pool makes a new object, a full one accepts another, and a destroyed
        // one can be initialized again.
        bool Makes, Grows, Refills;
    };
    for (const Case& kind :
         {Case{ObjectPoolType::FixedSize, true, false, false}, Case{ObjectPoolType::Dynamic, false, true, true},
          Case{ObjectPoolType::AutoExpand, true, true, true}}) {
        IntPool pool(kind.Type);
        EXPECT_TRUE(pool.Initialize(1));
        EXPECT_FALSE(pool.Initialize(1));
        const auto first = pool.GetObject();
        EXPECT_EQ(pool.GetObject() != nullptr, kind.Makes);
        EXPECT_TRUE(pool.AddObject(first));
        EXPECT_EQ(pool.AddObject(std::make_shared<int>()), kind.Grows);
        // The object added last comes out first, so a pool that accepted the extra one returns
        // that instead of first.
        EXPECT_EQ(pool.GetObject() != first, kind.Grows);
        pool.Destroy();
        EXPECT_FALSE(pool.AddObject(first));
        EXPECT_EQ(pool.Initialize(1), kind.Refills);
    }
}

TEST(ObjectPoolTest, DroppedPoolableObjectsComeBackUntilDestroyed)
{
    PoolableObject::Pool pool(ObjectPoolType::FixedSize);
    pool.Initialize(1);
    auto first = pool.GetObject();
    auto extra = pool.GetObject();
    // A raw address, since a second shared pointer would keep the object from being dropped.
    const PoolableObject* extraAddress = extra.get();
    first->SetParentPoolService(&pool);
    extra->SetParentPoolService(&pool);
    first = nullptr;
    extra = nullptr;
    EXPECT_EQ(pool.Count(), 1);

    pool.GetObject()->Destroy();
    // The pool was full when extra was dropped; extra takes the place once the other object has
    // been destroyed for good.
    EXPECT_EQ(pool.Stack().back().get(), extraAddress);
    pool.GetObject()->Destroy();
    EXPECT_EQ(pool.Count(), 0);
}

} // namespace

} // namespace Zavrinto::Core
