#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Graphic;

/// Rewrites the mesh of the graphic on its object whenever that is rebuilt. Enabled effects run in component order.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

    /// Null when the object has none.
    Graphic* GetGraphic() const;
    /// Has the graphic's mesh rebuilt.
    void SetVerticesDirty() const;

protected:
    // Overrides call these.
    void OnAttached() override;
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

} // namespace Engine
