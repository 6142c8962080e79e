/*
 * Maps a graphic's name to a cell on one of several atlas pages, and stores that mapping as a JSON
 * index while the pages store their own pictures. The constructor restores both, or starts empty
 * if either can't be used. Callers ask TryGetEntry first and, on a miss, render and call
 * AddTexture, which fills a cell and schedules a delayed write. A write that fails deletes the
 * cache files rather than leave an index without matching pages.
 */
#include "game/world/billboards/BillboardAtlas.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "zavcore/json/JsonRecord.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// Serves both as the guid of a graphic without a valid one and as the pattern IsGuid compares
// against.
constexpr char EmptyGuid[] = "00000000-0000-0000-0000-000000000000";

// The settings a stored atlas has to share with the running one. The copy material is not among
// them, so changing it alone doesn't drop the cache.
struct JsonBillboardSettings {
    int RenderWidth, RenderHeight, AtlasWidth, AtlasHeight, BillboardWidth, BillboardHeight;
    float MipMapBias;
    int BillboardCacheVersion;

    bool operator==(const JsonBillboardSettings&) const = default;
};
BOOST_DESCRIBE_STRUCT(JsonBillboardSettings, (),
                      (RenderWidth, RenderHeight, AtlasWidth, AtlasHeight, BillboardWidth, BillboardHeight, MipMapBias,
                       BillboardCacheVersion))

struct JsonVector {
    float x, y, z, w;
};
BOOST_DESCRIBE_STRUCT(JsonVector, (), (x, y, z, w))

struct JsonRect {
    float x, y, width, height;
};
BOOST_DESCRIBE_STRUCT(JsonRect, (), (x, y, width, height))

struct JsonAtlasEntry {
    int AtlasPageIndex = 0;
    int AtlasIndex = 0;
    JsonVector Coords{};
    JsonRect CropRectNormalized{};
    std::string Guid;
};
BOOST_DESCRIBE_STRUCT(JsonAtlasEntry, (), (AtlasPageIndex, AtlasIndex, Coords, CropRectNormalized, Guid))

struct JsonAtlas {
    JsonBillboardSettings BillboardSettings{};
    std::vector<std::string> EntryNames;
    std::vector<JsonAtlasEntry> Entries;
    int NumPages = 0;
};
BOOST_DESCRIBE_STRUCT(JsonAtlas, (), (BillboardSettings, EntryNames, Entries, NumPages))

JsonBillboardSettings ToJson(const BillboardSettings& s)
{
    return {s.RenderWidth,    s.RenderHeight,    s.AtlasWidth, s.AtlasHeight,
            s.BillboardWidth, s.BillboardHeight, s.MipMapBias, s.BillboardCacheVersion};
}

JsonAtlasEntry ToJson(const BillboardAtlasEntry& entry)
{
    const Vector4& cell = entry.Coords;
    const Rect& crop = entry.CropRectNormalized;
    return {entry.AtlasPageIndex,
            entry.AtlasIndex,
            {cell.x, cell.y, cell.z, cell.w},
            {crop.X, crop.Y, crop.Width, crop.Height},
            entry.Guid};
}

// Takes the stored settings by value because it overwrites the bias: a float that differs only by
// rounding after its trip through text must not fail the exact comparison.
bool Matches(JsonBillboardSettings stored, const BillboardSettings& settings)
{
    if (Approximately(stored.MipMapBias, settings.MipMapBias))
        stored.MipMapBias = settings.MipMapBias;
    return stored == ToJson(settings);
}

// The text must have the pattern's length, dashes in the same places and hexadecimal digits
// elsewhere; a guid in braces fails.
bool IsGuid(std::string_view text)
{
    return std::ranges::equal(text, std::string_view(EmptyGuid), [](char c, char shape) {
        // The cast is needed because isxdigit is undefined for negative char values.
        return shape == '-' ? c == '-' : std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Lower case makes two spellings of one guid equal. A missing holder and a malformed guid both
// give EmptyGuid, so for such graphics a change of art goes unnoticed.
std::string GuidOf(const BillboardGuidHolder* holder)
{
    return holder && IsGuid(holder->Guid) ? Strings::ToLower(holder->Guid) : EmptyGuid;
}

// Needs the pages restored beforehand, since it checks the entry against them and takes their
// texture.
BillboardAtlasEntry FromJson(const JsonAtlasEntry& entry, const std::vector<BillboardAtlasPage>& pages)
{
    const bool hasPage = entry.AtlasPageIndex >= 0 && entry.AtlasPageIndex < std::ssize(pages);
    // Used() is the limit rather than the capacity, as an index beyond it points at a cell that
    // was not filled.
    if (!hasPage || entry.AtlasIndex < 0 || entry.AtlasIndex >= pages[entry.AtlasPageIndex].Used() ||
        !IsGuid(entry.Guid))
        throw FormatException("an entry is damaged");
    const auto [x, y, z, w] = entry.Coords;
    const JsonRect& crop = entry.CropRectNormalized;
    return {entry.AtlasPageIndex,
            entry.AtlasIndex,
            pages[entry.AtlasPageIndex].Texture(),
            {x, y, z, w},
            {crop.x, crop.y, crop.width, crop.height},
            entry.Guid};
}

std::filesystem::path SerializationPath()
{
    // With the version in the name, raising SerializationVersion makes the old index simply not be
    // found.
    return Files::PersistentDataPath() / Format("BillboardAtlas_{0}.json", BillboardAtlas::SerializationVersion);
}

} // namespace

BillboardAtlas::BillboardAtlas(Component& routineHolder, BillboardSettings settings)
    : _routineHolder(routineHolder), _billboardSettings(std::move(settings))
{
    try {
        // A return of false and an exception both lead to Clear, which also discards pages loaded
        // before the failure.
        if (Deserialize())
            return;
    } catch (const std::exception& failure) {
        Log::Warning("Could not deserialize Atlas at " + SerializationPath().string() + ": '" + failure.what() + "'");
    }
    Clear();
}

BillboardAtlas::~BillboardAtlas()
{
    // Encoding every unsaved page here would hold up each quit and reload; losing them costs only render time.
    _pendingWrite.Stop();
}

std::optional<BillboardAtlasEntry> BillboardAtlas::TryGetEntry(const std::string& name,
                                                               const BillboardGuidHolder* holder) const
{
    const BillboardAtlasEntry* entry = _entries.TryGet(name);
    // A differing guid means the art has changed, so the picture counts as absent and the caller
    // renders again.
    return entry && entry->Guid == GuidOf(holder) ? std::optional(*entry) : std::nullopt;
}

BillboardAtlasEntry BillboardAtlas::AddTexture(const std::string& name, const BillboardGuidHolder* holder,
                                               RenderTexture& render)
{
    if (const auto stored = TryGetEntry(name, holder)) {
        Log::Error("AddTexture already contains a texture for game object'" + name +
                   "'. Please check existence of entry before rendering (by HasEntry()/TryGetEntry()). That way, you "
                   "don't need a render texture.");
        return *stored;
    }

    // The name is known but its guid differs. Reusing the cell keeps outdated pictures from
    // filling the pages.
    if (BillboardAtlasEntry* outdated = _entries.TryGet(name)) {
        *outdated = _atlasPages[outdated->AtlasPageIndex].ReplaceEntry(render, GuidOf(holder), outdated->AtlasIndex);
    } else {
        // Checking the last page is enough, because a page is added only when the one before it is
        // full. Its number equals its position in the vector, which entries rely on to find it.
        if (_atlasPages.empty() || !_atlasPages.back().IsFree())
            _atlasPages.emplace_back(_billboardSettings, static_cast<int>(_atlasPages.size()));
        _entries.insert_or_assign(name, _atlasPages.back().AddEntry(render, GuidOf(holder)));
    }
    SetDirty();
    return _entries.at(name);
}

void BillboardAtlas::Clear()
{
    _entries.clear();
    _atlasPages.clear();
    InvalidateCacheFiles();
}

void BillboardAtlas::SetDirty()
{
    _dirty = true;
    // Each change restarts the wait, so a burst ends in one write: additions at 0, 5 and 10
    // seconds are written at 30.
    _pendingWrite.Stop();
    _pendingWrite = _routineHolder.StartCoroutine(SerializeDelayed());
}

Routine BillboardAtlas::SerializeDelayed()
{
    co_yield WaitForSeconds{SerializeDelaySeconds};
    if (!_dirty)
        co_return;
    // After a failure the flag stays set and the files are removed; the next change schedules
    // another attempt.
    if (Serialize())
        _dirty = false;
    else
        InvalidateCacheFiles();
}

bool BillboardAtlas::Serialize()
{
    // Names and entries are separate lists that the loader pairs by position, so both have to
    // follow the order of _entries.
    JsonAtlas index{ToJson(_billboardSettings), _entries.Keys(), {}, static_cast<int>(_atlasPages.size())};
    for (const auto& [name, entry] : _entries)
        index.Entries.push_back(ToJson(entry));
    try {
        // The index is written before the pages. If a page then fails, false makes
        // SerializeDelayed delete the index too.
        Files::WriteAtomically(SerializationPath(), Core::Json::Serialize(index));
    } catch (const FileException& failure) {
        Log::Warning("Could not serialize Atlas at " + SerializationPath().string() + ": '" + failure.what() + "'");
        return false;
    }

    for (std::size_t page = 0; page < _atlasPages.size(); ++page) {
        if (!_atlasPages[page].Serialize()) {
            Log::Warning(Format("Could not serialize Atlas Page Index {0}", page));
            return false;
        }
    }
    return true;
}

bool BillboardAtlas::Deserialize()
{
    const auto text = Files::Read(SerializationPath());
    // A missing file throws here, as malformed JSON does, and the constructor turns it into a
    // warning and an empty atlas.
    const auto index = Core::Json::Deserialize<JsonAtlas>(Require(text, "The file"));
    if (!Matches(index.BillboardSettings, _billboardSettings)) {
        Log::Warning("Billboard settings don't match serialized version, dropping cache");
        return false;
    }
    if (index.EntryNames.size() != index.Entries.size())
        throw FormatException("its names and entries differ in number");

    // Pages come before entries because FromJson looks up their textures and used cells.
    for (int page = 0; page < index.NumPages; ++page) {
        if (!_atlasPages.emplace_back(_billboardSettings, page).Deserialize()) {
            Log::Warning(Format("Could not deserialize Atlas page index {0}, dropping cache", page));
            return false;
        }
    }
    for (std::size_t i = 0; i < index.Entries.size(); ++i)
        _entries.insert_or_assign(index.EntryNames[i], FromJson(index.Entries[i], _atlasPages));
    return true;
}

void BillboardAtlas::InvalidateCacheFiles()
{
    // Without their files, even unchanged pages must be written again.
    for (BillboardAtlasPage& page : _atlasPages)
        page.SetDirty();
    // Failure to delete is logged and not passed on, since the constructor comes through here by
    // way of Clear.
    try {
        // The pattern covers the index of any version as well as the page files, such as
        // BillboardAtlasPage_0 with its extension.
        Files::DeleteMatching(Files::PersistentDataPath(), "BillboardAtlas*.*");
    } catch (const std::exception& failure) {
        Log::Error(std::string("Unexpected error happened during clearing billboard cache: ") + failure.what());
    }
}

} // namespace Zavrinto::Game
