#pragma once

#include "modules/helpers/ComponentWithMessageHub.h"
#include "modules/touch/ITouchableObject.h"

namespace Zavrinto::Game {

class StructureView;

/// Publishes the taps on the StructureView beside it.
class StructureTapHandler final : public Modules::ComponentWithMessageHub, public Modules::ITouchableObjectTap {
public:
    void OnTouchObjectTap() override;

protected:
    void Awake() override;

private:
    Engine::Handle<StructureView> _structureView;
};

} // namespace Zavrinto::Game
