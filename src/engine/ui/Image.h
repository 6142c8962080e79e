#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

using SpritePtr = std::shared_ptr<const Sprite>;

enum class ImageType {
    Simple,
    Sliced, ///< keeps the sprite's border unstretched
    Filled, ///< shows only the fill amount; a sprite with a border is sliced first
};

/// Where a filled image begins. The radial ones go round from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// Shows a sprite, or plain colour without one. It prefers the sprite's size, or its border when sliced.
class Image : public Graphic, public ILayoutElement {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    /// Fits an unsliced sprite into the rectangle, around the pivot, instead of stretching it.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// Scales a sliced border, so that one rounded sprite serves every radius.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    const Sprite* MainSprite() const override { return _sprite.get(); }
    float MinSize(int) const override { return 0; }
    float PreferredSize(int axis) const override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    bool IsSliced() const;
    Rect DrawnArea() const;
    void AddSlices(VertexHelper& mesh, const Rect& area, const Rect& visible) const;
    void AddRadialFill(VertexHelper& mesh, const Rect& area) const;

    SpritePtr _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _preserveAspect = false;
};

} // namespace Engine
