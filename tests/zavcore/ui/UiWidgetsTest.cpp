#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/TestEngine.h"
#include "zavcore/ui/UiPool.h"
#include "zavcore/ui/widgets/DesaturateShaderGroup.h"
#include "zavcore/ui/widgets/SafeAreaContainer.h"

namespace Zavrinto::Core {
namespace {

using namespace Engine;
using UiWidgetsTest = Testing::EngineTest;

TEST_F(UiWidgetsTest, ThePoolHandsOutWhatCameBackLastAndEachPieceOnce)
{
    auto& pool = SceneObject::Create("Pool").AddComponent<UiPool>();
    SceneObject& list = SceneObject::Create("List");
    const Template row{"Row", [](SceneObject&) {}};
    SceneObject& first = pool.Get(row, list);
    SceneObject& second = pool.Get(row, list);
    SceneObject& third = pool.Get(row, list);

    second.SetActive(false);
    pool.ReturnAllPooledChildren(&list);
    pool.ReturnPooledObject(&second);
    pool.ReturnPooledObject(nullptr);
    EXPECT_EQ(list.ChildCount(), 0);
    EXPECT_FALSE(first.IsActiveSelf());

    third.Destroy();
    EXPECT_EQ(&pool.Get(row, list), &second);
    EXPECT_TRUE(second.IsActiveInHierarchy());
    EXPECT_EQ(&pool.GetPooledTemplate(row), &first);

    const Handle<SceneObject> parked = &second;
    pool.ReturnPooledObject(&list);
    pool.ClearPool();
    Step();
    EXPECT_FALSE(parked);
}

TEST_F(UiWidgetsTest, ThePoolMakesANewPieceWhereItIsWantedAndNotUnderItself)
{
    auto& pool = SceneObject::Create("Pool").AddComponent<UiPool>();
    SceneObject& list = SceneObject::Create("List");
    list.SetLayer(Layers::IgnoreRaycast);
    const Template row{"Row", [](SceneObject& root) { root.CreateChild("Label"); }};

    SceneObject& loose = pool.GetPooledTemplate(row);
    EXPECT_EQ(loose.Parent(), nullptr);
    EXPECT_TRUE(loose.IsActiveInHierarchy());
    SceneObject& listed = pool.Get(row, list);
    EXPECT_EQ(listed.Parent(), &list);
    EXPECT_EQ(listed.Find("Label")->Layer(), Layers::IgnoreRaycast);

    pool.ReturnPooledObject(&loose);
    EXPECT_EQ(&pool.GetPooledTemplate(row), &loose);
    EXPECT_EQ(loose.Parent(), &pool.Object());
    EXPECT_TRUE(loose.IsActiveSelf());
}

TEST_F(UiWidgetsTest, ADesaturationGroupSparesTextsAndNestedGroups)
{
    const Template button{"Button", [](SceneObject& root) {
                              root.AddComponent<Image>();
                              root.AddComponent<DesaturateShaderGroup>().includeChildren = true;
                              root.CreateChild("Icon").AddComponent<Image>();
                              root.CreateChild("Label").AddComponent<Text>();
                              SceneObject& badge = root.CreateChild("Badge");
                              badge.AddComponent<DesaturateShaderGroup>();
                              badge.CreateChild("Dot").AddComponent<Image>();
                          }};
    SceneObject& root = button.Instantiate();
    const auto materialOf = [&](const char* path) { return root.Find(path)->GetComponent<Graphic>()->GetMaterial(); };
    auto& group = *root.GetComponent<DesaturateShaderGroup>();

    group.Desaturate(true);
    group.Highlight(true, 1.7f);
    ASSERT_TRUE(materialOf("Icon"));
    EXPECT_EQ(materialOf("Icon")->GetFloat("_Desaturate"), 1);
    EXPECT_EQ(materialOf("Icon")->GetFloat("_Highlight"), 1);
    EXPECT_FALSE(materialOf("Label"));
    EXPECT_FALSE(materialOf("Badge/Dot"));

    group.Desaturate(false);
    EXPECT_EQ(materialOf("Icon")->GetFloat("_Desaturate"), 0);
}

TEST_F(UiWidgetsTest, ASafeAreaContainerFollowsTheScreen)
{
    Screen::SetSize(1000, 2000);
    Screen::SetSafeArea({20, 100, 960, 1800});
    SafeAreaContainer::Margins().ModLeft = 50;
    auto& container = SceneObject::Create("Panel").AddComponent<SafeAreaContainer>();
    const RectTransform& rect = RectTransform::Of(container.Object());
    Step();
    EXPECT_EQ(rect.AnchorMin(), Vector2(0, 0.05f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.98f, 0.95f));
    EXPECT_EQ(rect.SizeDelta(), Vector2(0, 0));

    container.applyY = false;
    Step();
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.98f, 1));
}

} // namespace
} // namespace Zavrinto::Core
