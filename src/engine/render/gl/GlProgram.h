#pragma once

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/gl/GlObject.h"

#include <string>

namespace Engine::Gl {

/// One compiled variant of a shader, which owns it.
class Program {
public:
    struct Uniform {
        PropertyId Id;
        int Location = -1;
        unsigned Type = 0;
        /// For a sampler.
        int TextureUnit = 0;
        /// What the device holds, so that an unchanged value is not sent again.
        Matrix4x4 Sent{0};

        bool IsSampler() const;
        /// These need the program to be in use.
        void Set(Vector4 value);
        void Set(const Matrix4x4& value);
    };

    /// Logs what the compiler says when it fails.
    Program(const std::string& name, const std::string& defines, const std::string& source);

    bool IsLinked() const { return _linked; }
    /// False once its context has gone.
    bool IsCurrent() const { return bool(_program); }
    void Use() const;
    std::vector<Uniform>& Uniforms() { return _uniforms; }

private:
    void ListUniforms();

    Object _program{Object::Kind::Program};
    bool _linked = false;
    std::vector<Uniform> _uniforms;
};

} // namespace Engine::Gl
