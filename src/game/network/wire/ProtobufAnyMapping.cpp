/*
 * A table from type URL to descriptor is filled from the schema files on first use and then kept.
 * Unpack looks up the URL, creates an empty message of that type and parses the bytes into it.
 */
#include "game/network/wire/ProtobufAnyMapping.h"

#include <unordered_map>

#include "game/network/wire/SchemaFiles.h"

namespace Zavrinto::Game {
namespace {

using TypesByUrl = std::unordered_map<std::string, const Wire::MessageType*>;

TypesByUrl CollectTypes()
{
    TypesByUrl types;
    for (const auto* file : SchemaFiles()) {
        for (int index = 0; index < file->message_type_count(); ++index) {
            const Wire::MessageType* type = file->message_type(index);
            // If a URL came up twice, emplace would keep the first type.
            types.emplace(Wire::TypeUrl(*type), type);
        }
    }
    return types;
}

const TypesByUrl& ProtoList()
{
    // Built once, even when several threads ask at the same time, and not changed afterwards.
    static const TypesByUrl protoList = CollectTypes();
    return protoList;
}

} // namespace

const Wire::MessageType* ProtobufAnyMapping::Resolve(const std::string& typeUrl)
{
    const auto found = ProtoList().find(typeUrl);
    return found == ProtoList().end() ? nullptr : found->second;
}

std::unique_ptr<Wire::Message> ProtobufAnyMapping::Unpack(const google::protobuf::Any& any)
{
    const Wire::MessageType* type = Resolve(any.type_url());
    if (!type)
        return nullptr;

    auto message = Create(*type);
    Wire::ParseInto(*message, any.value());
    return message;
}

std::unique_ptr<Wire::Message> ProtobufAnyMapping::Create(const Wire::MessageType& type)
{
    // The generated factory knows only compiled-in types and gives null for others. It keeps the
    // prototype; the caller owns the new message.
    const Wire::Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type);
    return std::unique_ptr<Wire::Message>(prototype->New());
}

void ProtobufValueTypes::FixEnums()
{
    // A file's enumerations and imports are built with its messages.
    ProtoList();
}

} // namespace Zavrinto::Game
