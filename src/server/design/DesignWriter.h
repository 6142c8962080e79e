#pragma once

#include "game/network/wire/WireMessage.h"
#include "schema/gamedesign.pb.h"
#include "schema/resource.pb.h"

#include <nlohmann/json.hpp>

/// What the parts of the sample game share to turn balance tables into design messages.
namespace Zavrinto::Server::DesignWriter {

using Json = nlohmann::ordered_json;

inline constexpr char Timeskip[] = "timeskip.default";

void Append(google::protobuf::RepeatedPtrField<google::protobuf::Any>* list, const google::protobuf::Message& entry);

template <class T>
DefinitionReferenceDTO Reference(const std::string& id)
{
    DefinitionReferenceDTO reference;
    reference.set_type(Game::Wire::TypeUrl<T>());
    reference.set_definition_id(id);
    return reference;
}

/// Throws for a name that the enumeration lacks.
template <class Enum>
Enum EnumNamed(const std::string& name)
{
    const auto* value = google::protobuf::GetEnumDescriptor<Enum>()->FindValueByName(name);
    if (!value)
        throw std::invalid_argument("Unknown name \"" + name + "\".");
    return static_cast<Enum>(value->number());
}

IdleNumberDTO IdleAmount(double amount);

/// From resource names and amounts, such as {"Premium": 5}. Entries of 0 are left out.
ResourceChangesDTO Bundle(const Json& amounts);

} // namespace Zavrinto::Server::DesignWriter
