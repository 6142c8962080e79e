/*
 * Turns balance figures into parts of design messages; Bundle writes soft currency through
 * IdleAmount and other resources as whole numbers.
 */
#include "server/design/DesignWriter.h"

#include "game/design/DesignIds.h"
#include "game/network/converters/IdleNumberDtoConverter.h"

namespace Zavrinto::Server {

void DesignWriter::Append(google::protobuf::RepeatedPtrField<google::protobuf::Any>* list,
                          const google::protobuf::Message& entry)
{
    *list->Add() = Game::Wire::Pack(entry);
}

IdleNumberDTO DesignWriter::IdleAmount(double amount)
{
    return Game::IdleNumberDtoConverter::Convert(Modules::IdleNumber(amount));
}

ResourceChangesDTO DesignWriter::Bundle(const Json& amounts)
{
    ResourceChangesDTO bundle;
    for (const auto& [name, amount] : amounts.items()) {
        // {"Premium": 5, "Special": 0} gives one entry, and so no box below.
        if (amount == 0)
            continue;
        ResourceDataDTO& entry = *bundle.add_resources();
        // Set before the comparison, which reads the id back. For resources other than the soft
        // currency a fraction is cut off: 5.9 becomes 5.
        entry.set_definition_id("resource." + name);
        if (entry.definition_id() == Game::ResourceConstants::SoftCurrency)
            *entry.mutable_idleamount() = IdleAmount(amount.get<double>());
        else
            entry.set_amount(amount.get<std::int64_t>());
    }
    // A bundle of several things is pictured as a box.
    if (bundle.resources_size() > 1)
        bundle.set_asset_id("lootbox.generic");
    return bundle;
}

} // namespace Zavrinto::Server
