#pragma once

namespace Engine {

class NativeBridge;

/// The table of native classes that have a stand-in.
void RegisterStandIns(NativeBridge& bridge);

} // namespace Engine
