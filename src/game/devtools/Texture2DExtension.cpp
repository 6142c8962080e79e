/*
 * Reads an uncompressed true-colour TGA picture into a new texture. The file is read strictly
 * forwards: header, identification field, then pixels, which are reordered for the texture.
 * Failure shows in two ways: a format that is not supported is logged and returns false, while a
 * file that cannot be opened or ends early throws, so callers must be ready for both.
 */
#include "game/devtools/Texture2DExtension.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <fstream>

namespace Zavrinto::Game {

namespace {

/// The header's image types; the others are colour-mapped, grey or run-length compressed.
constexpr std::uint8_t UncompressedTrueColour = 2;
constexpr std::size_t HeaderSize = 18;

class TgaReader {
public:
    explicit TgaReader(const std::filesystem::path& fileName) : _file(fileName, std::ios::binary)
    {
        if (!_file)
            throw std::runtime_error("The picture " + fileName.string() + " cannot be opened.");
    }

    // Reads the full span or throws, so callers need not check how much arrived.
    void Read(std::span<char> bytes)
    {
        if (!_file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            throw std::runtime_error("The picture ends too soon.");
    }

    // Reads the bytes instead of seeking past them, so a file that ends here is noticed at once. A
    // count of 0 is fine.
    void Skip(std::size_t count)
    {
        std::vector<char> skipped(count);
        Read(skipped);
    }

private:
    std::ifstream _file;
};

// The low byte comes first: 0x00, 0x02 gives 512. From 0x8000 up the result is negative, which the
// size check below rejects.
std::int16_t LittleEndian16(const std::uint8_t* bytes)
{
    return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

} // namespace

bool Texture2DExtension::LoadTGAImage(Engine::TexturePtr& texture, const std::filesystem::path& fileName)
{
    TgaReader reader(fileName);
    std::array<std::uint8_t, HeaderSize> header{};
    reader.Read({reinterpret_cast<char*>(header.data()), header.size()});

    const std::uint8_t idLength = header[0];
    const std::uint8_t colourMapType = header[1];
    const std::uint8_t imageType = header[2];
    const int width = LittleEndian16(&header[12]);
    const int height = LittleEndian16(&header[14]);
    const int depth = header[16];

    if (colourMapType != 0 || imageType != UncompressedTrueColour) {
        Engine::Log::Error("TGA texture is compressed or colour-mapped, which is not read.");
        return false;
    }
    // Also bounds the buffers allocated below, since their size comes from the file.
    if (width <= 0 || height <= 0 || width > Engine::Texture::MaxSide || height > Engine::Texture::MaxSide) {
        Engine::Log::Error("TGA texture has no valid size.");
        return false;
    }
    // The identification field lies between header and pixels, and its length may be 0. No colour
    // map follows it, as that was ruled out above.
    reader.Skip(idLength);

    texture = Engine::Texture::Create(width, height);
    if (depth != 32 && depth != 24) {
        Engine::Log::Error("TGA texture had non 32/24 bit depth.");
        return false;
    }

    const std::size_t bytesPerPixel = static_cast<std::size_t>(depth / 8);
    const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<char> source(pixelCount * bytesPerPixel);
    reader.Read(source);

    std::vector<std::uint8_t> pixels(pixelCount * 4);
    for (std::size_t index = 0; index < pixelCount; ++index) {
        const auto* from = reinterpret_cast<const std::uint8_t*>(&source[index * bytesPerPixel]);
        std::uint8_t* to = &pixels[index * 4];
        // TGA stores blue, green, red, while the texture takes red first. The bytes 10, 20, 30 of
        // a 24-bit pixel become 30, 20, 10, 255, opaque because the file has no alpha.
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = bytesPerPixel == 4 ? from[3] : 255;
    }
    texture->SetPixels(0, 0, width, height, pixels);
    return true;
}

} // namespace Zavrinto::Game
