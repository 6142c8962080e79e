/*
 * Packs messages into protobuf's Any and checks that the mapping brings back the right type from
 * the type URL and the right content from the bytes. AllTypes supplies the message types of the
 * schema for the broad checks, and SomePush a small filled message for the exact ones. Two kinds
 * of failure are kept apart: an unknown URL gives null, while bytes that do not parse throw
 * WireFormatError.
 */
#include "game/network/wire/ProtobufAnyMapping.h"

#include <random>

#include <gtest/gtest.h>

#include "game/network/wire/SchemaFiles.h"
#include "schema/resource.pb.h"

namespace Zavrinto::Game {
namespace {

// Collects top-level messages only, because a file descriptor does not count nested ones such as
// map entries.
std::vector<const Wire::MessageType*> AllTypes()
{
    std::vector<const Wire::MessageType*> types;
    for (const auto* file : SchemaFiles()) {
        for (int index = 0; index < file->message_type_count(); ++index)
            types.push_back(file->message_type(index));
    }
    return types;
}

ResourcePush SomePush()
{
    ResourcePush push;
    ResourceDTO* premium = push.add_resources();
    premium->set_definition_id("resource.Premium");
    premium->set_amount(250);
    return push;
}

TEST(ProtobufAnyMapping, UnpacksEveryMessageThatWasPacked)
{
    const auto push = ProtobufAnyMapping::Unpack(Wire::Pack(SomePush()));
    ASSERT_TRUE(Wire::As<ResourcePush>(push.get()));
    EXPECT_TRUE(Wire::Equals(*push, SomePush()));
    EXPECT_FALSE(Wire::As<ResourceStartPush>(push.get()));

    // The fixed count keeps the loop from passing on an empty or shortened list; it has to change
    // along with the schema.
    EXPECT_EQ(AllTypes().size(), 228U);
    for (const auto* type : AllTypes()) {
        const auto message = ProtobufAnyMapping::Unpack(Wire::Pack(*ProtobufAnyMapping::Create(*type)));
        ASSERT_TRUE(message) << type->name();
        // Descriptors are compared by address, so the mapping must use the same generated types as
        // SchemaFiles.
        EXPECT_EQ(message->GetDescriptor(), type);
    }
}

TEST(ProtobufAnyMapping, KnowsOnlyWholeUrlsOfTopLevelMessages)
{
    EXPECT_EQ(ProtobufAnyMapping::Resolve("type.googleapis.com/ResourcePush"), ResourcePush::descriptor());

    auto any = Wire::Pack(SomePush());
    for (const char* url :
         {"", "ResourcePush", "example.com/ResourcePush", "type.googleapis.com/resourcepush",
          "type.googleapis.com/google.protobuf.Timestamp", "type.googleapis.com/FeatureFlagsResponse.FeaturesEntry"}) {
        // The bytes stay valid throughout, so the URL alone decides the result.
        any.set_type_url(url);
        EXPECT_FALSE(ProtobufAnyMapping::Resolve(url)) << url;
        EXPECT_FALSE(ProtobufAnyMapping::Unpack(any)) << url;
    }
}

TEST(ProtobufAnyMapping, RefusesTruncatedBytes)
{
    auto any = Wire::Pack(SomePush());
    // Stops at one byte because an empty value is a valid empty message. Until then the single
    // resources entry announces more bytes than are left.
    while (any.value().size() > 1) {
        any.mutable_value()->pop_back();
        EXPECT_THROW(ProtobufAnyMapping::Unpack(any), WireFormatError) << any.value().size();
    }
}

TEST(ProtobufAnyMapping, RandomBytesAreRefusedOrGiveAPrintableMessage)
{
    const google::protobuf::LogSilencer quiet;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(1);
    int refused = 0;
    int printed = 0;
    for (const auto* type : AllTypes()) {
        google::protobuf::Any any;
        any.set_type_url(Wire::TypeUrl(*type));
        for (int attempt = 0; attempt < 100; ++attempt) {
            // Small bytes are often real tags and lengths, so some inputs get past the first field.
            const unsigned limit = attempt % 2 == 0 ? 32 : 256;
            any.mutable_value()->resize(1 + random() % 10);
            // As a tag, a byte below 32 names field 3 at most, since 31 >> 3 is 3.
            for (char& byte : *any.mutable_value())
                byte = static_cast<char>(random() % limit);
            try {
                // Adds one when the message prints as more than empty braces. An exception other
                // than WireFormatError leaves the loop and fails the test.
                printed += Wire::ToString(*ProtobufAnyMapping::Unpack(any)) != "{}";
            } catch (const WireFormatError&) {
                ++refused;
            }
        }
    }
    // Both outcomes must occur, or the loop would have exercised just one path.
    EXPECT_GT(refused, 0);
    EXPECT_GT(printed, 0);
}

} // namespace
} // namespace Zavrinto::Game
