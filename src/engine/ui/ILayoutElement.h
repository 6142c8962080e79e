#pragma once

namespace Engine {

/// A component that tells layout groups and fitters how much room its object wants. Axis 0 is the width and 1 the
/// height; widths are settled first, so a height may depend on the width. A negative answer means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int /*axis*/) const { return -1; }
    /// Its share of the room that is left over.
    virtual float FlexibleSize(int /*axis*/) const { return -1; }
    /// Of several on one object, the highest that has an opinion counts.
    virtual int LayoutPriority() const { return 0; }
};

} // namespace Engine
