/*
 * Pins down the generated schema and the helpers around it: how enum values are numbered, which
 * bytes messages encode to, how messages are compared, and how they print as text. The expected
 * bytes and JSON are written out literally, so a changed field number, type or name shows up as a
 * mismatch. Parse, Clone and Equals are tested together on content that the schema does not know.
 */
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "game/network/wire/WireEnum.h"
#include "game/network/wire/WireMessage.h"
#include "schema/city.pb.h"
#include "schema/communication.pb.h"
#include "schema/modules/featureflags.pb.h"
#include "schema/modules/tracking.pb.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Game {
namespace {

using namespace std::string_literals;

// Computes hash = 31 * hash + letter, so "ab" gives 31 * 97 + 98 = 3105. The unsigned type lets
// the sum wrap without undefined behaviour, the cast then reads it as signed, and widening to 64
// bits before std::abs keeps the lowest 32-bit value from overflowing.
std::int64_t DesignNumber(const std::string& name)
{
    std::uint32_t hash = 0;
    for (const unsigned char letter : name)
        hash = 31 * hash + letter;
    return std::abs(std::int64_t{static_cast<std::int32_t>(hash)});
}

TEST(Schema, DesignEnumerationsAreNumberedByTheHashOfTheirNames)
{
    const auto* file = BuildingType_descriptor()->file();
    int checked = 0;
    for (int typeIndex = 0; typeIndex < file->enum_type_count(); ++typeIndex) {
        const auto* type = file->enum_type(typeIndex);
        EXPECT_TRUE(type->value(0)->name().starts_with("PROTO_DEFAULT_")) << type->name();
        // Starts at 1 because value 0 is the default entry checked above, whose number is not a
        // hash.
        for (int index = 1; index < type->value_count(); ++index, ++checked)
            EXPECT_EQ(type->value(index)->number(), DesignNumber(type->value(index)->name()))
                << type->value(index)->name();
    }
    EXPECT_EQ(checked, 54);
}

TEST(Schema, EncodesTheBytesThatServersAndSaveFilesExpect)
{
    IdleNumberDTO number;
    number.set_value(1.5);
    number.set_exp(3);
    // 09 tags field 1 as eight little-endian bytes, here 1.5, and 10 tags field 2 as a varint. The
    // s suffix matters: without it the text would end at the first zero byte.
    EXPECT_EQ(number.SerializeAsString(), "\x09\0\0\0\0\0\0\xF8\x3F\x10\x03"s);

    IdleResourceDTO zero;
    // Touching the submessage marks it as present, so it is written as a tag and a length of zero
    // although it is empty.
    zero.mutable_amount();
    EXPECT_EQ(zero.SerializeAsString(), "\x12\0"s);

    ResourceDataDTO cost;
    cost.set_amount(-5);
    // A negative amount is sign-extended to 64 bits and takes ten varint bytes, so it is not
    // zigzag encoded.
    EXPECT_EQ(cost.SerializeAsString(), "\x10\xFB\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"s);

    CollectIdleProductionRequest collect;
    collect.set_quarter_definition_id("quarter.test_02");
    collect.set_buildingslot(BUILDING_SLOT_1);
    // 0F is the length of the 15-character id. The enum follows as a varint, and 625758693 needs
    // five bytes.
    EXPECT_EQ(collect.SerializeAsString(), "\x0A\x0Fquarter.test_02\x10\xE5\xA3\xB1\xAA\x02"s);

    ProductionDTO production;
    production.mutable_last_collection_time()->set_seconds(1609459200);
    production.set_automated(true);
    EXPECT_EQ(production.SerializeAsString(), "\x0A\x06\x08\x80\xCC\xB9\xFF\x05\x10\x01"s);
}

TEST(Schema, KeepsWhatANewerServerAdds)
{
    // Field 6 holds 9, a state without a name here, and field 7 does not exist in this schema.
    const std::string unknownStateAndField = "\x30\x09\x38\x01";
    const auto quarter = Wire::Parse<QuarterDTO>(unknownStateAndField);

    EXPECT_EQ(Wire::Clone(quarter)->SerializeAsString(), unknownStateAndField);
    EXPECT_TRUE(Wire::Equals(quarter, *Wire::Clone(quarter)));
    // Lacks just field 7, so unknown fields must count in the comparison.
    EXPECT_FALSE(Wire::Equals(quarter, Wire::Parse<QuarterDTO>("\x30\x09")));
    // Both are empty, but messages of different types are never equal.
    EXPECT_FALSE(Wire::Equals(QuarterDTO(), CityDTO()));
}

TEST(Schema, ComparesAmountsAsTheyTravel)
{
    IdleNumberDTO unknown;
    // NaN differs from itself under ==, so this passes only if the encoded form is compared.
    unknown.set_value(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(Wire::Equals(unknown, Wire::Parse<IdleNumberDTO>(unknown.SerializeAsString())));

    IdleNumberDTO negativeZero;
    // Equals 0.0 under ==, yet its sign bit is set, so it is written to the wire while plain zero
    // is left out.
    negativeZero.set_value(-0.0);
    EXPECT_FALSE(Wire::Equals(negativeZero, IdleNumberDTO()));
    EXPECT_TRUE(Wire::Equals(IdleNumberDTO(), Wire::Parse<IdleNumberDTO>("")));
}

TEST(WireEnum, MemberNamesArePascalCaseOrDigits)
{
    EXPECT_EQ(Wire::MemberName(BUSINESS_QUARTER), "BusinessQuarter");
    EXPECT_EQ(Wire::MemberName(BUILDING_SLOT_1), "BuildingSlot1");
    EXPECT_EQ(Wire::MemberName(biz_asset1), "BizAsset1");
    EXPECT_EQ(Wire::MemberName(Slot2), "Slot2");
    EXPECT_EQ(Wire::MemberName(PROTO_DEFAULT_BUILDINGSLOTENUM), "ProtoDefaultBuildingslotenum");
    EXPECT_EQ(Wire::MemberName(ResourceChangesDTO::ALWAYS), "Always");
    // A value without a name falls back to its number.
    EXPECT_EQ(Wire::MemberName(static_cast<ErrorType>(7)), "7");
}

TEST(WireText, FollowsTheJsonMapping)
{
    CityDTO city;
    city.set_entity_id(5);
    city.set_player_id(6);
    city.mutable_last_update()->set_seconds(1609459200);
    city.add_introducedbuildings(res_food);
    city.add_introducedbuildings(static_cast<BuildingType>(3));
    // The JSON mapping quotes 64-bit integers but not 32-bit ones, hence "5" beside 6. An enum
    // value without a name prints as its number.
    EXPECT_EQ(Wire::ToString(city), R"({"entityId":"5","playerId":6,"lastUpdate":"2021-01-01T00:00:00Z",)"
                                    R"("introducedBuildings":["res_food",3]})");

    QuestTaskDTO task;
    task.mutable_value()->set_value(std::numeric_limits<double>::quiet_NaN());
    task.mutable_resourcechanges();
    task.set_dynamicfactor(0.1F);
    // The factor prints as the shortest text that gives the same float, not as the longer digits
    // of its double value.
    EXPECT_EQ(Wire::ToString(task), R"({"value":{"value":"NaN"},"resourceChanges":{},"dynamicFactor":0.1})");

    FeatureFlagsResponse flags;
    (*flags.mutable_features())["ABCOHORT"] = false;
    EXPECT_EQ(Wire::ToString(flags), R"({"features":{"ABCOHORT":false}})");

    TrackingEventDTO event;
    (*event.mutable_payload()->mutable_fields())["state"].set_string_value("City");
    EXPECT_EQ(Wire::ToString(event), R"({"payload":{"state":"City"}})");
}

TEST(WireText, PrintsWhatCannotBeUnpackedOrConverted)
{
    WrappedResponse response;
    response.add_content()->set_type_url("elsewhere/Thing");
    response.mutable_content(0)->set_value("\xFF\0"s);
    // Bytes of an unknown type print as base64: FF 00 becomes "/wA=".
    EXPECT_EQ(Wire::ToString(response), R"({"content":[{"@type":"elsewhere/Thing","@value":"/wA="}]})");

    ProductionDTO production;
    // Lies past the year 9999, the last that the JSON form of a Timestamp can express, so the raw
    // fields are printed instead.
    production.mutable_last_collection_time()->set_seconds(999'999'999'999);
    EXPECT_EQ(Wire::ToString(production), R"({"lastCollectionTime":{"seconds":"999999999999"}})");
}

} // namespace
} // namespace Zavrinto::Game
