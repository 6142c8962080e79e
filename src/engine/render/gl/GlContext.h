#pragma once

#include "engine/render/gl/GlObject.h"

#include <string>

namespace Engine::Gl {

/// The run's OpenGL ES 3 context: a window's, or a headless one that is opened when a picture is first needed.
/// A Global.
class Context {
public:
    Context() = default;
    ~Context();
    Context(const Context&) = delete;

    static Context& Instance();
    /// Tells the process's contexts apart; 0 while none is open.
    static int CurrentId();

    /// Whether a context is open afterwards. A failure is not tried again.
    bool EnsureOpen();
    /// Starts to use the context that a window has made current.
    void Adopt();
    /// Forgets every device object; resources upload themselves again to the next context.
    void Close();
    bool IsSoftware() const;

private:
    bool OpenHeadless();

    int _id = 0;
    void* _headlessDisplay = nullptr;
    void* _headlessContext = nullptr;
    bool _headlessFailed = false;
};

} // namespace Engine::Gl
