#pragma once

#include <memory>
#include <string>

#include "game/network/wire/WireMessage.h"

namespace Zavrinto::Game {

/// Knows every top-level message of the schema by its whole type URL. Unlike Any::UnpackTo it refuses a foreign prefix,
/// and it holds neither map entries nor the runtime's own types.
class ProtobufAnyMapping {
public:
    ProtobufAnyMapping() = delete;

    /// The type that the URL names, or null.
    static const Wire::MessageType* Resolve(const std::string& typeUrl);

    /// Null for an unknown URL. Throws WireFormatError when the URL is known and the bytes are damaged.
    static std::unique_ptr<Wire::Message> Unpack(const google::protobuf::Any& any);

    /// An empty message of a type of the schema.
    static std::unique_ptr<Wire::Message> Create(const Wire::MessageType& type);
};

/// Prepares the schema's reflection.
class ProtobufValueTypes {
public:
    ProtobufValueTypes() = delete;

    /// Builds the descriptors of all enumerations and messages now instead of during the first answer.
    static void FixEnums();
};

} // namespace Zavrinto::Game
