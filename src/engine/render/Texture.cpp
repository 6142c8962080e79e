/*
 * Keeps pictures in main memory and brings the device's copy up to date when it is bound. Edits
 * widen a range of changed rows, which Bind uploads before it rebuilds the mip levels. Without
 * KeepPixels, SetPixels queues blocks instead, and Bind sends and then drops them. Decoding and
 * encoding turn the rows over, since files start at the top and textures at the bottom.
 */
#include "engine/render/Texture.h"

#include "engine/core/Exceptions.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Runtime.h"

#include <GLES3/gl3.h>
#include <bit>
#include <cstring>
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {

namespace {

constexpr int Channels = 4;

// Instance is initialised before the constructor's body runs, so Fill has a texture to write to.
struct WhiteTexture {
    WhiteTexture() { Instance->Fill(Colors::White); }

    TexturePtr Instance = Texture::Create(1, 1);
};

// The second remainder brings negative indices into range: for -1 of 4, Repeat gives (-1 + 4) % 4
// = 3, while Clamp gives 0.
int Wrapped(int index, int count, WrapMode wrap)
{
    return wrap == WrapMode::Repeat ? (index % count + count) % count : Clamp(index, 0, count - 1);
}

/// Files store the top row first, and always in colour.
std::vector<std::uint32_t> RowsForFile(const Texture& texture)
{
    std::vector<std::uint32_t> rows;
    rows.reserve(texture.Width() * texture.Height());
    const std::uint8_t* pixels = texture.Pixels().data();
    for (int y = texture.Height() - 1; y >= 0; --y) {
        for (int index = y * texture.Width(); index < (y + 1) * texture.Width(); ++index) {
            std::uint32_t& pixel = rows.emplace_back();
            // An alpha of 0x80 becomes 0x80FFFFFF, which little-endian memory holds as FF FF FF
            // 80: white, then the alpha.
            if (texture.Options().Format == TextureFormat::Alpha8)
                pixel = std::uint32_t{pixels[index]} << 24 | 0xFFFFFF;
            else
                std::memcpy(&pixel, pixels + index * Channels, Channels);
        }
    }
    return rows;
}

// The image writer hands over its output through this callback, possibly in several pieces, so
// each is appended.
void AppendTo(void* file, void* bytes, int count)
{
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

} // namespace

// Checks the sides but leaves _pixels empty, which is how RequirePixels recognises a texture that
// lives on the device.
Texture::Texture(DeviceOnly, int width, int height, TextureOptions options)
    : _width(width), _height(height), _options(options)
{
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSide)
        throw std::invalid_argument(fmt::format("A texture can't be {} x {} pixels.", width, height));
}

// Delegating first means that the sides are checked before any memory is sized by them.
Texture::Texture(int width, int height, TextureOptions options) : Texture(DeviceOnly{}, width, height, options)
{
    if (options.KeepPixels)
        _pixels.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

TexturePtr Texture::Create(int width, int height, TextureOptions options)
{
    return std::make_shared<Texture>(width, height, options);
}

TexturePtr Texture::White()
{
    return Global<WhiteTexture>().Instance;
}

TexturePtr Texture::Decode(std::string_view bytes, TextureOptions options)
{
    // The decoder knows more formats than these, and downloads reach it.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8"))
        return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = SaturatingCast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header alone gives the size, so an oversized picture is refused before its pixels are
    // decoded.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels) || std::max(width, height) > MaxSide)
        return nullptr;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(data, length, &width, &height, &channels, Channels), stbi_image_free);
    if (!rows || std::min(width, height) < 1)
        return nullptr;

    // The decoder was asked for four channels whatever the file holds, so the caller's format is
    // overridden.
    options.Format = TextureFormat::Rgba32;
    TexturePtr texture = Create(width, height, options);
    const std::size_t rowBytes = width * Channels;
    // File row 0 lands in texture row height - 1. Without KeepPixels, each row is queued as a
    // block of its own.
    for (int y = 0; y < height; ++y)
        texture->SetPixels(0, height - 1 - y, width, 1, {rows.get() + y * rowBytes, rowBytes});
    return texture;
}

void Texture::RequirePixels() const
{
    if (!_options.KeepPixels)
        throw InvalidOperationException(fmt::format("The texture \"{}\" keeps no pixels in main memory.", _name));
    if (_pixels.empty())
        throw InvalidOperationException("A render texture has no pixels in main memory; read it back first.");
}

// The range is half open, and equal ends mean that nothing changed. Rows 2 to 4 and then 7 to 9
// merge into 2 to 9, so the untouched rows between are sent too.
void Texture::MarkChanged(int firstRow, int endRow)
{
    _firstChangedRow = _firstChangedRow == _endChangedRow ? firstRow : std::min(_firstChangedRow, firstRow);
    _endChangedRow = std::max(_endChangedRow, endRow);
}

// Writes through the span can't be noticed, so all rows are marked beforehand. Bind clears the
// mark, so a later edit needs a new call.
std::span<std::uint8_t> Texture::EditPixels()
{
    RequirePixels();
    MarkChanged(0, _height);
    return _pixels;
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels)
{
    if (_options.KeepPixels)
        RequirePixels();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
    // Negative values are refused first, and subtracting from the texture's side avoids the
    // overflow that x + width could have. Surplus bytes are accepted and ignored.
    if (std::min({x, y, width, height}) < 0 || width > _width - x || height > _height - y ||
        pixels.size() < rowBytes * height)
        throw std::out_of_range("The block does not fit the texture.");
    if (width == 0 || height == 0)
        return;
    if (!_options.KeepPixels) {
        // The bytes are copied because they are sent only at a later Bind, when the caller's
        // buffer may be gone.
        _blocks.push_back({x, y, width, height, {pixels.begin(), pixels.begin() + rowBytes * height}});
        return;
    }
    for (int row = 0; row < height; ++row)
        std::memcpy(&_pixels[((y + row) * _width + x) * BytesPerPixel()], &pixels[row * rowBytes], rowBytes);
    MarkChanged(y, y + height);
}

void Texture::SetPixel(int x, int y, Color color)
{
    const auto bytes = std::bit_cast<std::array<std::uint8_t, Channels>>(color.Packed());
    // Rgba32 takes all four bytes, Alpha8 only the last one, the alpha.
    SetPixels(x, y, 1, 1, std::span(bytes).last(BytesPerPixel()));
}

void Texture::Fill(Color color)
{
    SetPixel(0, 0, color);
    const std::span<std::uint8_t> pixels = EditPixels();
    // Each pass copies what is already filled, doubling it without overlap. For 12 bytes of
    // Rgba32, 4 grow to 8, and the last pass copies only the remaining 4.
    for (std::size_t filled = BytesPerPixel(); filled < pixels.size(); filled *= 2)
        std::memcpy(&pixels[filled], pixels.data(), std::min(filled, pixels.size() - filled));
}

Color Texture::GetPixel(int x, int y) const
{
    RequirePixels();
    const int index = Wrapped(y, _height, _options.Wrap) * _width + Wrapped(x, _width, _options.Wrap);
    const std::uint8_t* pixel = &_pixels[index * BytesPerPixel()];
    if (_options.Format == TextureFormat::Alpha8)
        return Colors::White.WithAlpha(pixel[0] / 255.0f);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Color Texture::GetPixelBilinear(float u, float v) const
{
    // Pixel centres lie at halves. On a width of 2, u = 0.5 gives 0.5, an even mix of pixels 0 and
    // 1.
    const Vector2 texel = Vector2(u, v) * Size() - 0.5f;
    // The limit keeps x + 1 from overflowing for coordinates far outside the picture.
    const int x = Clamp(FloorToInt(texel.x), -MaxSide * MaxSide, MaxSide * MaxSide);
    const int y = Clamp(FloorToInt(texel.y), -MaxSide * MaxSide, MaxSide * MaxSide);
    const Vector2 weight = glm::fract(texel);
    return Lerp(Lerp(GetPixel(x, y), GetPixel(x + 1, y), weight.x),
                Lerp(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), weight.x), weight.y);
}

void Texture::ReadPixels(RenderTexture& source)
{
    if (source.Size() != Size() || _options.Format != TextureFormat::Rgba32)
        throw std::invalid_argument("Pixels can only be read into a colour texture of the same size.");
    const std::span<std::uint8_t> pixels = EditPixels();
    // A target without a device copy has no picture to read, so the result is transparent black.
    if (!source._deviceCopy) {
        std::ranges::fill(pixels, 0);
        return;
    }
    source.BindAsTarget();
    // OpenGL returns the bottom row first, as the pixels are stored here, so nothing is turned
    // over.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

std::string Texture::EncodeToPng() const
{
    RequirePixels();
    std::string file;
    // The temporary vector of rows lives until the whole call ends, so its data stays valid while
    // the writer runs.
    stbi_write_png_to_func(AppendTo, &file, _width, _height, Channels, RowsForFile(*this).data(), _width * Channels);
    return file;
}

std::string Texture::EncodeToJpeg(int quality) const
{
    RequirePixels();
    std::string file;
    // JPEG has no alpha channel, so transparency is not stored.
    stbi_write_jpg_to_func(AppendTo, &file, _width, _height, Channels, RowsForFile(*this).data(), quality);
    return file;
}

int Texture::MipLevels() const
{
    // Counts the halvings of the longer side down to 1: both 256 and 300 give 9 levels.
    return _options.MipMaps ? std::bit_width(static_cast<unsigned>(std::max(_width, _height))) : 1;
}

bool Texture::BindOrCreate()
{
    const bool isNew = !_deviceCopy;
    if (isNew)
        _deviceCopy = Gl::Object(Gl::Object::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _deviceCopy.Name());
    if (!isNew)
        return false;

    const bool alphaOnly = _options.Format == TextureFormat::Alpha8;
    // This storage is immutable: its size, format and number of levels stay fixed for the life of
    // the device's copy.
    glTexStorage2D(GL_TEXTURE_2D, MipLevels(), alphaOnly ? GL_R8 : GL_RGBA8, _width, _height);
    if (alphaOnly) {
        // The single byte is stored as red. Reading the colours as one and alpha from red makes
        // shaders see white with that alpha.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    const bool smooth = _options.Filter == FilterMode::Bilinear;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipFilter = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = _options.Wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.MipMaps ? mipFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // A new texture object starts at base level 0, so the remembered value must match or
    // SkipMipLevels would omit a needed call.
    _skippedMipLevels = 0;
    return true;
}

void Texture::Bind(int mipLimit)
{
    if (!_options.KeepPixels) {
        SendBlocks(BindOrCreate());
        if (_options.MipMaps)
            SkipMipLevels(Clamp(mipLimit, 0, MipLevels() - 1));
        return;
    }
    // A new copy has undefined contents, so every row must be sent, not just the changed ones.
    if (BindOrCreate())
        MarkChanged(0, _height);
    if (_firstChangedRow != _endChangedRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstChangedRow, _width, _endChangedRow - _firstChangedRow,
                        _options.Format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        &_pixels[_firstChangedRow * _width * BytesPerPixel()]);
        _firstChangedRow = 0;
        _endChangedRow = 0;
        if (_options.MipMaps) {
            // Mip levels are generated from the base level, so it must be 0 again for the new
            // pixels to reach the smaller ones.
            SkipMipLevels(0);
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
    // With 256 x 256 pixels, a limit of 2 makes sampling start at the 64 x 64 level. Clamping
    // keeps at least the smallest level.
    if (_options.MipMaps)
        SkipMipLevels(Clamp(mipLimit, 0, MipLevels() - 1));
}

void Texture::SendBlocks(bool isNew)
{
    const GLenum format = _options.Format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA;
    // Sent blocks are not kept, so a new copy after sending can't be refilled. The flag then stays
    // set.
    _lostBlocks = _lostBlocks || (isNew && _sentBlocks);
    if (isNew) {
        // New storage holds anything; the parts that no block covers must read as transparent.
        constexpr int RowsAtOnce = 64;
        // Clearing in strips bounds the buffer: even 8192 pixels of Rgba32 across need only 2 MiB.
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(_width) * RowsAtOnce * BytesPerPixel());
        for (int y = 0; y < _height; y += RowsAtOnce)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, _width, std::min(RowsAtOnce, _height - y), format, GL_UNSIGNED_BYTE,
                            clear.data());
    }
    // A new copy goes on even without blocks, because its mip levels must be built from the
    // cleared pixels.
    if (_blocks.empty() && !isNew)
        return;
    // Blocks go out in the order they were written, so a later one wins where they overlap.
    for (const Block& block : _blocks)
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.X, block.Y, block.Width, block.Height, format, GL_UNSIGNED_BYTE,
                        block.Bytes.data());
    _blocks.clear();
    _blocks.shrink_to_fit();
    _sentBlocks = true;
    if (_options.MipMaps) {
        SkipMipLevels(0);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

bool Texture::LostPixels() const
{
    // Covers both the time before the lost copy is made again and the time after, when only
    // _lostBlocks still tells.
    return _lostBlocks || (_sentBlocks && !_deviceCopy);
}

// Acts on the texture bound at the moment, so it must follow BindOrCreate. The call is made only
// when the level changes.
void Texture::SkipMipLevels(int count)
{
    if (std::exchange(_skippedMipLevels, count) != count)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, count);
}

} // namespace Engine
