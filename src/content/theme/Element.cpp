/*
 * Keeps an Element as a chain of steps and runs them on a scene object when it is built. A
 * modifier goes through Do, which leaves the old Element alone and returns a copy with one more
 * link, so elements can share a beginning. Build makes the child object and ApplyTo runs the
 * chain, oldest step first. Order therefore matters: a later step overrides an earlier one, and a
 * step that edits a component needs it to be there. Steps run again for each build, so they hold
 * their own copies of what they need.
 */
#include "content/theme/Element.h"

#include "content/theme/LayoutHelpers.h"
#include "content/theme/Surface.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/UiAnimated.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "zavcore/localization/LocalizedText.h"
#include <boost/core/demangle.hpp>

namespace Zavrinto::Content {

using namespace Engine;

namespace {

LayoutGroup& GroupOf(SceneObject& object)
{
    return Require(object.GetComponent<LayoutGroup>(), ("The layout group of " + object.Path()).c_str());
}

// Sets both the size the parent's layout works with and the rect's own, which counts where there
// is no layout and which Place reads back.
void FixSize(SceneObject& object, int axis, float size)
{
    object.GetOrAddComponent<LayoutElement>().SetFixedSize(axis, size);
    RectTransform::Of(object).SetSizeWithCurrentAnchors(axis, size);
}

/// Takes it out of its parent's layout. Where its anchors meet, it is as large as it wants to be.
void Place(SceneObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 offset)
{
    object.GetOrAddComponent<LayoutElement>().SetIgnoreLayout(true);
    const bool spansWidth = anchorMin.x != anchorMax.x;
    auto& fitter = object.GetOrAddComponent<ContentSizeFitter>();
    fitter.horizontalFit = spansWidth ? FitMode::Unconstrained : FitMode::PreferredSize;
    fitter.verticalFit = FitMode::PreferredSize;

    RectTransform& rect = RectTransform::Of(object);
    // The size is read before the anchors change, since the size delta is counted from them.
    const Vector2 size = rect.Size();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    // Between spread anchors the delta is what is added to the parent's width: 200 by 60 becomes
    // {0, 60} when docked, and stays {200, 60} when pinned.
    rect.SetSizeDelta({spansWidth ? 0 : size.x, size.y});
    rect.SetAnchoredPosition(offset);
}

void PlayAlways(SceneObject& object, AnimationClip& clip)
{
    object.AddComponent<AnimationPlayer>(clip.Loop());
}

} // namespace

struct Element::Link {
    std::shared_ptr<const Link> Previous;
    Step Apply;

    void Run(SceneObject& object) const
    {
        // The recursion gets to the oldest step first; its link has no Previous.
        if (Previous)
            Previous->Run(object);
        Apply(object);
    }
};

// Naming is the first link, so _last is set by the time ApplyTo follows it.
Element::Element(std::string name)
{
    *this = Named(std::move(name));
}

SceneObject& Element::Build(SceneObject& parent) const
{
    // The child hangs under its parent before its steps run, which lets them look at the parent's
    // layout. Its name comes from the chain.
    SceneObject& object = parent.CreateChild("");
    ApplyTo(object);
    return object;
}

void Element::ApplyTo(SceneObject& object) const
{
    RectTransform::Of(object);
    _last->Run(object);
}

void Element::BuildOn(SceneObject& object) const
{
    // A copy, because the chain's naming step is about to overwrite it.
    std::string name = object.Name();
    ApplyTo(object);
    object.SetName(std::move(name));
}

void Element::ThrowLacks(const SceneObject& object, const std::type_info& component)
{
    throw MissingReferenceException(
        fmt::format("{} has no {}.", object.Path(), boost::core::demangle(component.name())));
}

Element Element::Do(Step step) const
{
    Element next = *this;
    next._last = std::make_shared<Link>(Link{_last, std::move(step)});
    return next;
}

Element Element::AddAll(std::vector<Element> children) const
{
    // The children are kept as recipes, so each build of the parent makes new ones.
    return Do([children = std::move(children)](SceneObject& object) {
        for (const Element& child : children)
            child.Build(object);
    });
}

Element Element::AddEach(int count, const std::function<Element(int)>& child) const
{
    // child is called here, not at each build: a count of 3 asks for 0, 1 and 2 once. A count of 0
    // or less adds nothing.
    std::vector<Element> children;
    for (int index = 0; index < count; ++index)
        children.push_back(child(index));
    return AddAll(std::move(children));
}

Element Element::Named(std::string name) const
{
    return Do([name = std::move(name)](SceneObject& object) { object.SetName(name); });
}

Element Element::Hidden() const
{
    return Do([](SceneObject& object) { object.SetActive(false); });
}

Element Element::PassThrough() const
{
    return With<CanvasGroup>([](CanvasGroup& group) { group.SetBlocksRaycasts(false); });
}

Element Element::Touchable(float margin) const
{
    return Do([margin](SceneObject& object) {
        // A HitArea is added only where there is no graphic yet, so a step that brings one should
        // come before this.
        Graphic* graphic = object.GetComponent<Graphic>();
        if (!graphic)
            graphic = &object.AddComponent<HitArea>();
        graphic->SetRaycastTarget(true);
        graphic->SetRaycastMargin(margin);
    });
}

Element Element::Clipped() const
{
    return With<RectMask>();
}

Element Element::Width(float width) const
{
    return Do([width](SceneObject& object) { FixSize(object, 0, width); });
}

Element Element::Height(float height) const
{
    return Do([height](SceneObject& object) { FixSize(object, 1, height); });
}

Element Element::MinWidth(float width) const
{
    return With<LayoutElement>([width](LayoutElement& room) { room.SetMinWidth(width); });
}

Element Element::MinHeight(float height) const
{
    return With<LayoutElement>([height](LayoutElement& room) { room.SetMinHeight(height); });
}

Element Element::MaxWidth(float width) const
{
    return With<SizeLimit>([width](SizeLimit& limit) { limit.maxSize.x = width; });
}

Element Element::MaxHeight(float height) const
{
    return With<SizeLimit>([height](SizeLimit& limit) { limit.maxSize.y = height; });
}

Element Element::Grow(float share) const
{
    return With<LayoutElement>([share](LayoutElement& room) { room.SetFlexibleWidth(share); });
}

Element Element::GrowHeight(float share) const
{
    return With<LayoutElement>([share](LayoutElement& room) { room.SetFlexibleHeight(share); });
}

Element Element::EqualWidth() const
{
    // From a width of 0 the whole row counts as spare room: three tabs in 900, without gaps, get
    // 300 each however long their labels are.
    return Width(0).Grow();
}

Element Element::Pin(Vector2 anchor, Vector2 offset) const
{
    // Anchor and pivot are the same point: at the top right, an offset of {-10, -10} leaves 10 to
    // both edges.
    return Do([=](SceneObject& object) { Place(object, anchor, anchor, anchor, offset); });
}

Element Element::Straddle(Vector2 anchor, Vector2 offset) const
{
    return Do([=](SceneObject& object) { Place(object, anchor, anchor, Anchor::Center, offset); });
}

Element Element::DockTop(float inset) const
{
    return Do([=](SceneObject& object) { Place(object, Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, -inset}); });
}

Element Element::DockBottom(float inset) const
{
    return Do([=](SceneObject& object) {
        Place(object, Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0, inset});
    });
}

Element Element::Fill(float left, float top, float right, float bottom) const
{
    return Do([=](SceneObject& object) {
        object.GetOrAddComponent<LayoutElement>().SetIgnoreLayout(true);
        RectTransform& rect = RectTransform::Of(object);
        rect.Stretch();
        // The offsets are those of the lower left and upper right corners, the latter negated to
        // go inwards: Fill(10, 0, 10, 2) gives {10, 2} and {-10, 0}.
        rect.SetOffsets({left, bottom}, {-right, -top});
    });
}

Element Element::Pivot(Vector2 pivot) const
{
    // Pin, Straddle and the docks set the pivot too, so this has to follow them.
    return With<RectTransform>([pivot](RectTransform& rect) { rect.SetPivot(pivot); });
}

Element Element::Rotated(float degrees) const
{
    return Do([degrees](SceneObject& object) { object.SetLocalRotation(Euler(0, 0, degrees)); });
}

Element Element::Scaled(float scale) const
{
    return Do([scale](SceneObject& object) { object.SetLocalScale(Vector3(scale)); });
}

Element Element::Padding(float left, float top, float right, float bottom) const
{
    // The group's order differs from that of the arguments: Padding(28, 6, 28, 16) is stored as
    // {28, 28, 6, 16}.
    return Do([=](SceneObject& object) { GroupOf(object).padding = {left, right, top, bottom}; });
}

Element Element::Gap(float gap) const
{
    return Do([gap](SceneObject& object) {
        if (auto* grid = object.GetComponent<GridLayoutGroup>())
            grid->spacing = Vector2(gap);
        else
            Find<LinearLayoutGroup>(object).spacing = gap;
    });
}

Element Element::Align(Vector2 anchor) const
{
    // The three alignment enumerations all count from the left and from the top.
    const int column = RoundToInt(2 * anchor.x);
    const int row = RoundToInt(2 * (1 - anchor.y));
    // An anchor of {1, 0.5} is column 2 and row 1, which makes the child alignment 3 * 1 + 2 = 5.
    // Where there is a Text, it is aligned instead of the children.
    return Do([=](SceneObject& object) {
        if (auto* text = object.GetComponent<Text>())
            text->SetAlignment(HorizontalAlignment(column), VerticalAlignment(row));
        else
            GroupOf(object).childAlignment = ChildAlignment(3 * row + column);
    });
}

Element Element::Background(const Theme::SurfaceStyle& style) const
{
    return With<Surface>([style](Surface& surface) { surface.SetStyle(style); });
}

Element Element::Colored(Color color) const
{
    return Edit<Graphic>([color](Graphic& graphic) { graphic.SetColor(color); });
}

Element Element::Opacity(float alpha) const
{
    return With<CanvasGroup>([alpha](CanvasGroup& group) { group.SetAlpha(alpha); });
}

Element Element::Localized(std::string_view key) const
{
    // Without a key no LocalizedTextRichText is added, which leaves the text to code.
    if (key.empty())
        return *this;
    return Edit<Text>([key = std::string(key)](Text& text) {
        text.Object().GetOrAddComponent<Core::LocalizedTextRichText>().SetKey(key);
    });
}

Element Element::Saying(std::string text) const
{
    return Edit<Text>([text = std::move(text)](Text& label) { label.SetText(text); });
}

Element Element::FontSize(float size) const
{
    return Edit<Text>([size](Text& text) {
        text.SetFontSize(size);
        // The smallest size is set along with the size, so a step that sets another, as in
        // TextField, must come later.
        text.SetMinFontSize(size * Theme::TextShrink);
    });
}

Element Element::TextColor(Color color) const
{
    return Edit<Text>([color](Text& text) { text.SetColor(color); });
}

Element Element::Outlined(Color outline) const
{
    // Sets white too, so a TextColor has to come after this to count.
    return TextColor(Theme::White).Edit<Text>([outline](Text& text) { text.SetFontMaterial(Theme::Outline(outline)); });
}

Element Element::Wrapped() const
{
    return Edit<Text>([](Text& text) { text.SetWordWrap(true); });
}

Element Element::Verbatim() const
{
    return Edit<Text>([](Text& text) { text.SetRichText(false); });
}

Element Element::Spinning(float secondsPerTurn) const
{
    return Do([=](SceneObject& object) {
        // A full turn ends at the angle it began with, and linear easing keeps the speed even
        // across the loop.
        PlayAlways(object, AnimationClip("Spin").Track(Animated::Angle(object),
                                                       {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}));
    });
}

Element Element::Pulsing(float scale, float seconds) const
{
    return Do([=](SceneObject& object) {
        // The scale starts from 1 and returns to it, whatever Scaled has set: with 1.1 and 2
        // seconds it peaks after 1.
        PlayAlways(object,
                   AnimationClip("Pulse").Track(Animated::Scale(object), {{0, 1}, {seconds / 2, scale}, {seconds, 1}}));
    });
}

Element Element::Bobbing(float height, float seconds) const
{
    return Do([=](SceneObject& object) {
        RectTransform& rect = RectTransform::Of(object);
        // The resting place is read when this step runs, so Pin has to come before it. From -10, a
        // height of 8 goes to -2 and back.
        const float rest = rect.AnchoredPosition().y;
        PlayAlways(object, AnimationClip("Bob").Track(Animated::AnchoredY(rect),
                                                      {{0, rest}, {seconds / 2, rest + height}, {seconds, rest}}));
    });
}

} // namespace Zavrinto::Content
