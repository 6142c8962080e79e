/*
 * Opens, adopts and closes the OpenGL ES context, and numbers each one so that device objects can
 * tell whether theirs is still there. EnsureOpen falls back on a headless context where none was
 * adopted, and Adopt gives either kind its number and starting state. Close sets the number to 0,
 * which makes every earlier Object read as absent.
 */
#include "engine/render/gl/GlContext.h"

#include "engine/render/Graphics.h"
#include "engine/runtime/Runtime.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace Engine::Gl {

namespace {

/// Counts for the whole process, because a resource can outlive the Runtime that drew it.
int NextContextId()
{
    static int last = 0;
    return ++last;
}

EGLDisplay OpenDisplay()
{
    // The surfaceless platform needs no window system; the default display is tried where it is
    // missing or fails to start.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
        return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) ? display : EGL_NO_DISPLAY;
}

} // namespace

Context::~Context()
{
    Close();
}

Context& Context::Instance()
{
    return Global<Context>();
}

int Context::CurrentId()
{
    const Context* context = TryGlobal<Context>();
    return context ? context->_id : 0;
}

bool Context::EnsureOpen()
{
    if (_id != 0)
        return true;
    if (_headlessFailed || !Graphics::Settings().AllowHeadlessContext)
        return false;
    if (!OpenHeadless()) {
        _headlessFailed = true;
        Log::Warning("No OpenGL ES 3 context could be opened; pictures stay blank.");
        return false;
    }
    Adopt();
    return true;
}

bool Context::OpenHeadless()
{
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API))
        return false;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // The context has neither a config nor a surface, so its pictures have to go to framebuffer
    // objects.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT)
        return false;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        return false;
    }
    _headlessDisplay = display;
    _headlessContext = context;
    return true;
}

void Context::Adopt()
{
    _id = NextContextId();
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Rows of pixels are read without padding: three one-byte pixels take 3 bytes, where the
    // default alignment of 4 would step over a fourth.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Context::Close()
{
    _id = 0;
    // A window's context is only forgotten here, not destroyed.
    if (!_headlessContext)
        return;
    // The display stays initialised: loading the driver again would cost the next context far more than it frees.
    eglMakeCurrent(_headlessDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_headlessDisplay, std::exchange(_headlessContext, nullptr));
}

bool Context::IsSoftware() const
{
    // llvmpipe is Mesa's rasteriser that runs on the processor.
    const auto* renderer = _id != 0 ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
    return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

} // namespace Engine::Gl
