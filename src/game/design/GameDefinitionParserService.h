#pragma once

#include "game/design/GameDefinitionModel.h"
#include "game/network/wire/WireMessage.h"

class GameDesignResponse;

namespace Zavrinto::Game {

/// Finds the parser of a design message, and gives the parsers their way into the model.
/// It needs no container and no engine, and runs on whichever thread owns the model.
class GameDefinitionParserService {
public:
    explicit GameDefinitionParserService(GameDefinitionModel& model) : _model(model) {}

    /// Creates or refreshes every definition of a data set. Throws WireFormatError; what was parsed until then stays.
    void ParseContent(const GameDesignResponse& response);

    /// Null for a message that has no parser. An Any is unpacked first.
    const IGameDefinition* Parse(const Wire::Message& message);

    /// The results that are a T; other entries are dropped silently.
    template <class T>
    std::vector<const T*> ParseAny(const google::protobuf::RepeatedPtrField<google::protobuf::Any>& entries)
    {
        return ParseList(entries, [this](const auto& entry) { return dynamic_cast<const T*>(Parse(entry)); });
    }

    /// As ParseAny, but an entry that cannot be decoded or parsed is dropped silently too, and the others are kept.
    /// Nesting beyond the limit still throws.
    template <class T>
    std::vector<const T*> ParseAnyUsable(const google::protobuf::RepeatedPtrField<google::protobuf::Any>& entries)
    {
        return ParseList(entries, [this](const auto& entry) { return dynamic_cast<const T*>(TryParse(entry)); });
    }

    /// The definition, perhaps still a placeholder, that a message of this type and id gives; null for a type that has
    /// no parser. Throws DesignDataError for a type whose definitions have no id.
    const GameDefinition* GetForDtoType(const Wire::MessageType& type, std::string_view definitionId);

    template <class T>
    T* GetOrCreate(std::string_view definitionId)
    {
        return _model.GetOrCreate<T>(definitionId);
    }

    template <class T>
    T* GetOrCreateNullable(std::string_view definitionId)
    {
        return _model.GetOrCreateNullable<T>(definitionId);
    }

    /// Empty ids are reported and left out.
    template <class T>
    std::vector<const T*> GetOrCreateAll(const google::protobuf::RepeatedPtrField<std::string>& definitionIds)
    {
        return ParseList(definitionIds, [this](const std::string& id) -> const T* { return GetOrCreate<T>(id); });
    }

    template <class T>
    T& CreateUnkeyed()
    {
        return _model.CreateUnkeyed<T>();
    }

    /// The definitions that `parse` makes of the entries. Null results are left out, so no list of a definition holds
    /// one.
    template <class Entry, class Conversion>
    static auto ParseList(const google::protobuf::RepeatedPtrField<Entry>& entries, Conversion parse)
    {
        std::vector<std::invoke_result_t<Conversion, const Entry&>> definitions;
        for (const Entry& entry : entries) {
            if (const auto* definition = parse(entry))
                definitions.push_back(definition);
        }
        return definitions;
    }

    GameDefinitionModel& Model() const { return _model; }

private:
    /// Null also for a message that cannot be decoded or parsed.
    const IGameDefinition* TryParse(const Wire::Message& message);

    GameDefinitionModel& _model;
    int _depth = 0;
};

/// A data set as a model of its own, for tools and servers. `onError` hears of flaws that do not stop the parse.
/// Throws WireFormatError.
std::unique_ptr<GameDefinitionModel> ParseGameDesign(const GameDesignResponse& response, DesignLog::Handler onError);

} // namespace Zavrinto::Game
