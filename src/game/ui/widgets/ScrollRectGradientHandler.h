#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class ScrollView;
} // namespace Engine

namespace Zavrinto::Game {

class ActivatableButton;

/// Lets the list on its object scroll sideways when it holds more than a page.
class ScrollRectGradientHandler : public Engine::Component {
public:
    int scrollPageItems = 0;

    /// After the list has been filled. It goes to its left end.
    virtual void Init(int contentItemCount);

protected:
    void Awake() override;
    virtual void OnScrollRectValueChanged(Engine::Vector2 /*position*/) {}
    Engine::ScrollView& ScrollRect() const;
};

/// Adds two buttons: a tap turns a page, and holding one scrolls on.
class ScrollRectGradientHandlerWithButtons final : public ScrollRectGradientHandler {
public:
    Engine::Handle<ActivatableButton> previousButton;
    Engine::Handle<ActivatableButton> nextButton;
    Engine::Handle<Engine::Image> viewportImage;
    /// The seconds that turning a page takes.
    float scrollButtonClickSpeed = 0.5f;
    /// Lengths of the list a second.
    float scrollButtonPressingSpeed = 2.5f;
    /// The longest press that is still a tap.
    float buttonClickThreshold = 0.2f;

    void Init(int contentItemCount) override;

protected:
    void Awake() override;
    void Update() override;
    void OnScrollRectValueChanged(Engine::Vector2 position) override;

private:
    void Listen(ActivatableButton& button, int direction);
    void TurnPage(int step);
    void ScrollTo(float position);
    int LeftEndIndex() const;

    Engine::Tween _paging;
    /// Counted from the right end, and 0 at first. It follows the taps only: neither drags nor Init move it, so the
    /// first tap after Init pages from the right end.
    int _scrollRectIndex = 0;
    int _pressingDirection = 0;
    double _pointerDownTime = 0;
};

} // namespace Zavrinto::Game
