#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Alpha8 has one byte a pixel, and is sampled as white with that alpha.
enum class TextureFormat { Rgba32, Alpha8 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

struct TextureOptions {
    TextureFormat Format = TextureFormat::Rgba32;
    FilterMode Filter = FilterMode::Bilinear;
    WrapMode Wrap = WrapMode::Clamp;
    bool MipMaps = false;
    /// Added to the mip level; negative is sharper. Shaders get it as the uniform `uMipBias` of their "_MainTex".
    float MipMapBias = 0;
    /// Off for a picture that is only ever written in blocks, such as a page of packed sprites: a block then stays in
    /// main memory only until it has reached the device, and the pixels can't be read.
    bool KeepPixels = true;

    bool operator==(const TextureOptions&) const = default;
};

/// A picture in main memory whose row 0 is the bottom one. Changes show at its next draw.
class Texture {
public:
    /// Transparent black. Throws std::invalid_argument for a side below 1 or above MaxSide.
    Texture(int width, int height, TextureOptions options = {});
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;

    static constexpr int MaxSide = 8192;

    static TexturePtr Create(int width, int height, TextureOptions options = {});
    /// The shared 1 x 1 white texture.
    static TexturePtr White();
    /// From the bytes of a PNG or JPEG file; null when they are anything else, or damaged.
    static TexturePtr Decode(std::string_view bytes, TextureOptions options = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    const TextureOptions& Options() const { return _options; }

    /// Rows without padding. Empty for a RenderTexture, which is read with ReadBack, and without KeepPixels.
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// The same bytes, to be changed before the next draw.
    std::span<std::uint8_t> EditPixels();
    /// Replaces a block, given bottom row first; only those rows are sent to the device again.
    void SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    /// Beyond the edge it clamps or repeats, as the texture does.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    /// Takes over the picture of a render target of the same size.
    void ReadPixels(RenderTexture& source);

    std::string EncodeToPng() const;
    std::string EncodeToJpeg(int quality = 85) const;

    /// For the drawing code: brings the device's copy up to date and binds it to the active unit.
    virtual void Bind(int mipLimit);
    /// Without KeepPixels: whether what had reached the device has gone with its graphics context.
    bool LostPixels() const;

protected:
    struct DeviceOnly {};
    Texture(DeviceOnly, int width, int height, TextureOptions options);

    /// Makes the device's copy when there is none, and binds it. True when it is new.
    bool BindOrCreate();
    unsigned DeviceName() const { return _deviceCopy.Name(); }
    void ReleaseDeviceCopy() { _deviceCopy = {}; }

private:
    /// A change that has yet to reach the device, for a texture without KeepPixels.
    struct Block {
        int X, Y, Width, Height;
        std::vector<std::uint8_t> Bytes;
    };

    int BytesPerPixel() const { return _options.Format == TextureFormat::Alpha8 ? 1 : 4; }
    int MipLevels() const;
    void RequirePixels() const;
    void MarkChanged(int firstRow, int endRow);
    void SkipMipLevels(int count);
    void SendBlocks(bool isNew);

    std::string _name;
    int _width;
    int _height;
    TextureOptions _options;
    std::vector<std::uint8_t> _pixels;
    int _firstChangedRow = 0;
    int _endChangedRow = 0;
    int _skippedMipLevels = 0;
    std::vector<Block> _blocks;
    bool _sentBlocks = false;
    bool _lostBlocks = false;
    Gl::Object _deviceCopy;
};

} // namespace Engine
