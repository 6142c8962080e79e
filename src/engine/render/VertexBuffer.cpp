#include "engine/render/VertexBuffer.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

/// Counts for the whole process, because a buffer needs no Runtime.
std::uint64_t NextVersion()
{
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

VertexBuffer::VertexBuffer(std::size_t stride, std::vector<VertexAttribute> layout)
    : _stride(stride), _layout(std::move(layout)), _version(NextVersion())
{}

void VertexBuffer::SetBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    _vertices.assign(vertices.begin(), vertices.end());
    if (!std::ranges::equal(indices, _indices)) {
        _indices.assign(indices.begin(), indices.end());
        _indicesSet = true;
    }
    _version = NextVersion();
}

void VertexBuffer::ReplaceBytes(std::size_t offset, std::span<const std::byte> vertices)
{
    if (offset > _vertices.size() || vertices.size() > _vertices.size() - offset)
        throw std::out_of_range("Replaced vertices reach beyond the buffer.");
    std::ranges::copy(vertices, _vertices.begin() + static_cast<std::ptrdiff_t>(offset));
    _version = NextVersion();
}

void VertexBuffer::Bind() const
{
    if (!_vertexArray)
        CreateDeviceCopy();
    glBindVertexArray(_vertexArray.Name());
    if (_uploadedVersion == _version)
        return;

    // Indices that stayed the same are not sent again.
    const bool fresh = _uploadedVersion == 0;
    const GLenum usage = fresh ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, _vertexStore.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size()), _vertices.data(), usage);
    if (fresh || _indicesSet)
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
                     _indices.data(), usage);
    _indicesSet = false;
    _uploadedVersion = _version;
}

void VertexBuffer::CreateDeviceCopy() const
{
    _vertexArray = Gl::Object(Gl::Object::Kind::VertexArray);
    _vertexStore = Gl::Object(Gl::Object::Kind::Buffer);
    _indexStore = Gl::Object(Gl::Object::Kind::Buffer);
    _uploadedVersion = 0;

    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexStore.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexStore.Name());
    for (const VertexAttribute& attribute : _layout) {
        const auto location = static_cast<GLuint>(attribute.Channel);
        const bool packed = attribute.Channel == VertexChannel::Color;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, packed ? 4 : attribute.Components, packed ? GL_UNSIGNED_BYTE : GL_FLOAT, packed,
                              _stride, reinterpret_cast<const void*>(attribute.Offset));
    }
}

} // namespace Engine
