#pragma once

#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A vertex shader's inputs: aPosition, aNormal, aColor, aUv, aUv1, aUv2 and aUv3.
enum class VertexChannel { Position, Normal, Color, Uv, Uv1, Uv2, Uv3 };

/// Where a vertex struct keeps one channel. Color is Color::Packed(); the others are `Components` floats.
struct VertexAttribute {
    VertexChannel Channel;
    int Components;
    std::size_t Offset;
};

/// Triangles of any vertex struct, for geometry that is rebuilt often. It is sent to the device only after a change,
/// and while the number of vertices stays the same, only the range from the first to the last changed byte is.
class VertexBuffer {
public:
    VertexBuffer(std::size_t stride, std::vector<VertexAttribute> layout);

    /// Copies the vertices, which may be any contiguous range, and the indices, three a triangle.
    template <class Vertices>
    void Set(const Vertices& vertices, std::span<const std::uint32_t> indices)
    {
        SetBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// Overwrites vertices from `first` on, keeping the indices. Throws std::out_of_range beyond the end.
    template <class Vertex>
    void Replace(std::size_t first, std::span<const Vertex> vertices)
    {
        ReplaceBytes(first * sizeof(Vertex), std::as_bytes(vertices));
    }

    int IndexCount() const { return static_cast<int>(_indices.size()); }
    /// Differs between any two buffers, and after every change.
    std::uint64_t Version() const { return _version; }

    /// For the drawing code: brings the device's copy up to date and binds it. Gives the number of bytes sent.
    std::size_t Bind() const;
    /// Points the bound vertex array, one of the caller's that reads more than this buffer, at the device's copy, which
    /// Bind made. The vertex array stays right while this buffer lives and the context does.
    void PointVertexArray() const;

private:
    void SetBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void ReplaceBytes(std::size_t offset, std::span<const std::byte> vertices);
    void CreateDeviceCopy() const;
    void MarkChanged(std::size_t from, std::size_t to);

    std::size_t _stride;
    std::vector<VertexAttribute> _layout;
    std::vector<std::byte> _vertices;
    std::vector<std::uint32_t> _indices;
    std::uint64_t _version = 0;
    mutable std::uint64_t _uploadedVersion = 0;
    /// The bytes of the vertex store that differ from the device's copy: [_changedFrom, _changedTo).
    mutable std::size_t _changedFrom = 0;
    mutable std::size_t _changedTo = 0;
    /// The size of the device's vertex store, which a partial upload must fit.
    mutable std::size_t _uploadedSize = 0;
    /// Whether the indices changed since the last upload.
    mutable bool _indicesSet = true;
    mutable Gl::Object _vertexArray;
    mutable Gl::Object _vertexStore;
    mutable Gl::Object _indexStore;
};

} // namespace Engine
