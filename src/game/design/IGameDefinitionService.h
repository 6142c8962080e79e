#pragma once

#include <optional>
#include <string>
#include <string_view>

class GameDesignResponse;

namespace Zavrinto::Game {

/// Keeps the server's design data in a file, so that an unchanged set is not downloaded again, and has it parsed.
class IGameDefinitionService {
public:
    virtual ~IGameDefinitionService() = default;

    /// The encoded GameDesignResponse; nothing when there is no file.
    virtual std::optional<std::string> GetCachedData() const = 0;
    /// What the design request carries: "invalid" unless there is a usable cache. A damaged one is logged and deleted.
    virtual std::string GetCachedChecksum() = 0;
    /// A file that cannot be written is logged, and the old cache stays.
    virtual void SaveRawData(std::string_view bytes, const std::string& checksum) = 0;
    virtual void DeleteCachedData() = 0;

    /// Takes the server's answer: caches and parses it, or parses the cache when it is empty, and then publishes
    /// GameDefinitionUpdated. Throws WireFormatError when the data cannot be used; a cache at fault is deleted.
    virtual void UpdateGameDefinitions(const GameDesignResponse& response) = 0;
    /// Parses the cache without asking the server. A failure is logged and gives false.
    virtual bool RestoreGameDefinitions() = 0;
};

} // namespace Zavrinto::Game
