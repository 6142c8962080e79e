#include "game/assets/CityGroupViewSettingsCatalogue.h"

#include <codecvt>
#include <locale>

namespace Zavrinto::Game {

namespace {

constexpr std::uint32_t HashSeed = 5381;
constexpr std::uint32_t HashStep = 33;
constexpr std::uint32_t HashMix = 1566083941;

/// A negative hash always picks the first.
int PickIndex(std::int32_t hash, std::size_t count)
{
    return std::max(hash % static_cast<int>(count), 0);
}

/// The key's value, or else the one that the hash picks; null when there is nothing to pick from.
template <class Key, class Value>
const Value* TryGetOrTryRandom(const Engine::OrderedMap<Key, Value>* map, Key key, std::int32_t hash)
{
    if (!map || map->empty())
        return nullptr;
    if (const Value* exact = map->TryGet(key))
        return exact;
    return &std::next(map->begin(), PickIndex(hash, map->size()))->second;
}

} // namespace

void CityGroupViewSettingsCatalogue::Initialize()
{
    _categorizedReferences.clear();
    for (const auto& entry : templateReferences)
        _categorizedReferences[entry.Size][entry.Category][entry.PrestigeLevel].push_back(entry.Template);
}

void CityGroupViewSettingsCatalogue::Dispose()
{
    _categorizedReferences.clear();
}

const Engine::AssetReference*
CityGroupViewSettingsCatalogue::GetBackgroundTemplateReference(std::string_view definitionId, QuarterSize size,
                                                               QuarterCategoryEnumDTO category, int prestigeLevel) const
{
    const std::int32_t hash = HashOf(definitionId);
    const ByCategory* byCategory = TryGetOrTryRandom(&_categorizedReferences, size, hash);
    const ByLevel* byLevel = TryGetOrTryRandom(byCategory, category, hash);
    const auto* backgrounds = TryGetOrTryRandom(byLevel, prestigeLevel, hash);
    return backgrounds ? &(*backgrounds)[PickIndex(hash, backgrounds->size())] : nullptr;
}

std::int32_t CityGroupViewSettingsCatalogue::HashOf(std::string_view definitionId)
{
    // Given the two error texts, the converter yields an empty text for malformed input instead of throwing.
    std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t> converter("", u"");
    const std::u16string units = converter.from_bytes(std::string(definitionId));

    std::array lanes{HashSeed, HashSeed};
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        std::uint32_t& lane = lanes[i % lanes.size()];
        lane = (lane * HashStep) ^ units[i];
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * HashMix);
}

} // namespace Zavrinto::Game
