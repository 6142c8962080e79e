/*
 * Keeps vertices and indices in memory and brings a device copy up to date only when it is bound.
 * SetBytes and ReplaceBytes change the memory, widen one pending byte range and take a new
 * version; Bind compares that version with the uploaded one and sends what differs. When the
 * vertex array reads as absent, because it was never made or its context has gone, Bind makes new
 * device objects and sends everything.
 */
#include "engine/render/VertexBuffer.h"

#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <stdexcept>

namespace Engine {

VertexBuffer::VertexBuffer(std::size_t stride, std::vector<VertexAttribute> layout)
    : _stride(stride), _layout(std::move(layout)), _version(Graphics::NewVersion())
{}

void VertexBuffer::MarkChanged(std::size_t from, std::size_t to)
{
    // Equal ends mean that nothing is pending. Otherwise one range covers both changes and the
    // bytes between them: [0, 16) and [64, 80) become [0, 80).
    if (_changedFrom == _changedTo) {
        _changedFrom = from;
        _changedTo = to;
    } else {
        _changedFrom = std::min(_changedFrom, from);
        _changedTo = std::max(_changedTo, to);
    }
    _version = Graphics::NewVersion();
}

void VertexBuffer::SetBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    const bool indicesChanged = !std::ranges::equal(indices, _indices);
    if (indicesChanged) {
        _indices.assign(indices.begin(), indices.end());
        _indicesSet = true;
    }
    if (vertices.size() != _vertices.size()) {
        _vertices.assign(vertices.begin(), vertices.end());
        MarkChanged(0, _vertices.size());
        return;
    }
    // Most frames change a few vertices or none: only the bytes between the first and the last difference are
    // copied and later sent.
    const auto front = std::ranges::mismatch(vertices, _vertices);
    if (front.in1 == vertices.end()) {
        // No vertex range is pending for this, so the new version alone keeps Bind from returning
        // early.
        if (indicesChanged)
            _version = Graphics::NewVersion();
        return;
    }
    const auto from = static_cast<std::size_t>(front.in1 - vertices.begin());
    // The byte at `from` is known to differ, so the scan from the end stops above it at the
    // latest.
    std::size_t to = vertices.size();
    while (to > from && vertices[to - 1] == _vertices[to - 1])
        --to;
    std::copy(vertices.begin() + static_cast<std::ptrdiff_t>(from), vertices.begin() + static_cast<std::ptrdiff_t>(to),
              _vertices.begin() + static_cast<std::ptrdiff_t>(from));
    MarkChanged(from, to);
}

void VertexBuffer::ReplaceBytes(std::size_t offset, std::span<const std::byte> vertices)
{
    // Subtracting, once the offset is known to fit, can't wrap around, whereas adding the offset
    // and the size could.
    if (offset > _vertices.size() || vertices.size() > _vertices.size() - offset)
        throw std::out_of_range("Replaced vertices reach beyond the buffer.");
    std::ranges::copy(vertices, _vertices.begin() + static_cast<std::ptrdiff_t>(offset));
    MarkChanged(offset, offset + vertices.size());
}

std::size_t VertexBuffer::Bind() const
{
    if (!_vertexArray)
        CreateDeviceCopy();
    glBindVertexArray(_vertexArray.Name());
    if (_uploadedVersion == _version)
        return 0;

    // CreateDeviceCopy sets the version to 0 to say that the new stores hold nothing yet.
    const bool fresh = _uploadedVersion == 0;
    const GLenum usage = fresh ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    std::size_t sent = 0;
    glBindBuffer(GL_ARRAY_BUFFER, _vertexStore.Name());
    // A change of size needs a new store. Growing from 80 to 100 bytes and back to 80 between two
    // binds leaves the size equal but the range at [0, 100), so its end is cut to 80.
    if (fresh || _uploadedSize != _vertices.size()) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size()), _vertices.data(), usage);
        _uploadedSize = _vertices.size();
        sent += _vertices.size();
    } else if (const std::size_t to = std::min(_changedTo, _vertices.size()); _changedFrom < to) {
        // The store keeps its size, so only the bytes that differ from the device's copy are sent.
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(_changedFrom),
                        static_cast<GLsizeiptr>(to - _changedFrom), _vertices.data() + _changedFrom);
        sent += to - _changedFrom;
    }
    _changedFrom = _changedTo = 0;
    // Indices that stayed the same are not sent again.
    if (fresh || _indicesSet) {
        const std::size_t bytes = _indices.size() * sizeof(std::uint32_t);
        // The index store needs no bind here, because the vertex array bound above remembers it.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), _indices.data(), usage);
        sent += bytes;
    }
    _indicesSet = false;
    _uploadedVersion = _version;
    return sent;
}

void VertexBuffer::CreateDeviceCopy() const
{
    _vertexArray = Gl::Object(Gl::Object::Kind::VertexArray);
    _vertexStore = Gl::Object(Gl::Object::Kind::Buffer);
    _indexStore = Gl::Object(Gl::Object::Kind::Buffer);
    _uploadedVersion = 0;
    _uploadedSize = 0;

    glBindVertexArray(_vertexArray.Name());
    PointVertexArray();
}

void VertexBuffer::PointVertexArray() const
{
    // Attribute pointers take the buffer that is bound to GL_ARRAY_BUFFER when they are set, and
    // the index binding is kept in the vertex array, so both stores are bound first.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexStore.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexStore.Name());
    for (const VertexAttribute& attribute : _layout) {
        const auto location = static_cast<GLuint>(attribute.Channel);
        // A packed colour is four bytes that the shader reads as 0 to 1, so 255 arrives as 1.
        const bool packed = attribute.Channel == VertexChannel::Color;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, packed ? 4 : attribute.Components, packed ? GL_UNSIGNED_BYTE : GL_FLOAT, packed,
                              _stride, reinterpret_cast<const void*>(attribute.Offset));
    }
}

} // namespace Engine
