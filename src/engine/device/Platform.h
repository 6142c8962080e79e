#pragma once

namespace Engine {

enum class RuntimePlatform { Android, IOS, Editor, Other };

namespace Platform {

/// Android, since the stand-ins play an Android phone.
RuntimePlatform Current();
/// Changes the answer for the rest of this run.
void Override(RuntimePlatform platform);

} // namespace Platform

} // namespace Engine
