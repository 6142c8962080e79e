/*
 * Compiles one shader source into a linked GLES program and keeps a list of its uniforms. The
 * constructor builds a vertex and a fragment text from the same source, links both stages and,
 * only if that succeeds, calls ListUniforms, which records the active uniforms and gives each
 * sampler a texture unit. After that, Use has to come before Uniform::Set, which skips a value the
 * device already holds.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <array>
#include <fmt/format.h>

namespace Engine::Gl {

namespace {

using MessageBuffer = std::array<char, 2048>;

/// Attaches the stage, and returns the compiler's complaint, if any.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Zero-filled, so that a stage that compiles returns an empty string.
    MessageBuffer message{};
    if (!compiled)
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached, so it goes with the
    // program.
    glDeleteShader(shader);
    return message.data();
}

} // namespace

bool Program::Uniform::IsSampler() const
{
    return Type == GL_SAMPLER_2D || Type == GL_SAMPLER_2D_SHADOW;
}

void Program::Uniform::Set(Vector4 value)
{
    // A vector uses only the first column of Sent. Sent starts at zero, as uniforms do after
    // linking, so setting zero first sends nothing.
    if (Sent[0] == value)
        return;
    Sent[0] = value;
    switch (Type) {
    case GL_FLOAT: glUniform1f(Location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(Location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(Location, 1, &value.x); break;
    case GL_FLOAT_VEC4: glUniform4fv(Location, 1, &value.x); break;
    case GL_INT:
    case GL_BOOL: glUniform1i(Location, RoundToInt(value.x)); break;
    default: break;
    }
}

void Program::Uniform::Set(const Matrix4x4& value)
{
    if (Sent == value)
        return;
    Sent = value;
    glUniformMatrix4fv(Location, 1, GL_FALSE, &value[0].x);
}

Program::Program(const std::string& name, const std::string& defines, const std::string& source)
{
    const std::string prelude = Resources::LoadText("shaders/Prelude.glsl").value_or("");
    const auto textFor = [&](std::string_view stage) {
        return fmt::format("#version 300 es\n#define {}\n{}{}\n#line 1\n{}", stage, defines, prelude, source);
    };
    std::string complaints = AttachStage(_program.Name(), GL_VERTEX_SHADER, textFor("VERTEX"));
    complaints += AttachStage(_program.Name(), GL_FRAGMENT_SHADER, textFor("FRAGMENT"));
    glLinkProgram(_program.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    _linked = linked == GL_TRUE;
    if (_linked) {
        ListUniforms();
        return;
    }
    MessageBuffer message{};
    glGetProgramInfoLog(_program.Name(), message.size(), nullptr, message.data());
    Log::Error(fmt::format("Shader {} does not compile: {}{}", name, complaints, message.data()));
}

void Program::Use() const
{
    glUseProgram(_program.Name());
}

void Program::ListUniforms()
{
    // The glUniform1i below acts on the program in use.
    Use();
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        MessageBuffer name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), index, name.size(), nullptr, &size, &type, name.data());
        Uniform uniform{name.data(), glGetUniformLocation(_program.Name(), name.data()), type};
        if (uniform.IsSampler()) {
            // Counts samplers alone: a sampler, a float and another sampler give units 0 and 1.
            uniform.TextureUnit = nextUnit++;
            glUniform1i(uniform.Location, uniform.TextureUnit);
        }
        _uniforms.push_back(uniform);
    }
}

} // namespace Engine::Gl
