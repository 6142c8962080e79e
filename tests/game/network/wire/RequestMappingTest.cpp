/*
 * Checks the table of server endpoints and the functions that build calls from it. The first test
 * looks at finished calls: identifier, path, method and serialized body. The others walk the
 * table, where each endpoint's name must follow from its path and lead back to the same entry, and
 * then try names that are nearly right.
 */
#include "game/network/wire/RequestMapping.h"

#include <cctype>

#include <gtest/gtest.h>

#include "schema/chest.pb.h"

namespace Zavrinto::Game {
namespace {

// Derives the expected name from a path. Removing "/game" but not the slash after it lets the
// first word get its capital too: "/game/chest/open" becomes "/chest/open" and then "ChestOpen".
std::string NameFromPath(std::string_view path)
{
    if (path.starts_with("/game/"))
        path.remove_prefix(std::string_view("/game").size());

    std::string name;
    bool startsWord = false;
    for (const char letter : path) {
        const bool separates = letter == '/' || letter == '-';
        if (!separates)
            name += startsWord ? static_cast<char>(std::toupper(letter)) : letter;
        startsWord = separates;
    }
    return name;
}

TEST(RequestMapping, MakesANewTypedCallWithItsOwnBody)
{
    OpenChestRequest request;
    request.set_entity_id(7);
    const std::shared_ptr<const NetworkRequest<OpenChestResponse>> call = RequestMapping::ChestOpen(request);
    // Changed after the call was made, so the body must be a copy that still holds 7.
    request.set_entity_id(8);

    EXPECT_EQ(call->Identifier, RequestMapping::Call::ChestOpen);
    EXPECT_EQ(call->Destination, "/game/chest/open");
    EXPECT_EQ(call->Method, RequestMapping::Method::POST);
    // 08 is the tag of field 1 as a varint, and 07 its value.
    EXPECT_EQ(call->Body->SerializeAsString(), "\x08\x07");

    const std::shared_ptr<const NetworkAction> leave = RequestMapping::GuildsLeave();
    EXPECT_FALSE(leave->Body);
    // Compares pointers: a second call must be a new object, not a shared one.
    EXPECT_NE(leave, RequestMapping::GuildsLeave());
    EXPECT_EQ(RequestMapping::Shop()->Method, RequestMapping::Method::GET);
}

TEST(RequestMapping, EveryEndpointIsNamedAfterItsPathAndFoundByBoth)
{
    EXPECT_EQ(RequestMapping::Endpoints().size(), 73U);
    for (const Endpoint& endpoint : RequestMapping::Endpoints()) {
        EXPECT_EQ(RequestMapping::NameOf(endpoint.Identifier), NameFromPath(endpoint.Path));
        EXPECT_EQ(RequestMapping::ParseCall(endpoint.Name), endpoint.Identifier);
        EXPECT_EQ(RequestMapping::ParseMethod(RequestMapping::NameOf(endpoint.Method)), endpoint.Method);
        // Compares addresses, so the lookup has to return the table's own entry and two endpoints
        // cannot share a path.
        EXPECT_EQ(RequestMapping::FindByPath(endpoint.Path), &endpoint);
    }
}

TEST(RequestMapping, NamesAndPathsMustMatchExactly)
{
    EXPECT_EQ(RequestMapping::NameOf(RequestMapping::Method::POST), "POST");
    EXPECT_FALSE(RequestMapping::ParseMethod("post"));
    EXPECT_FALSE(RequestMapping::ParseCall("chestopen"));
    // A number in text form is not accepted in place of a name.
    EXPECT_FALSE(RequestMapping::ParseCall("7"));
    EXPECT_FALSE(RequestMapping::FindByPath("/game/startup"));
}

} // namespace
} // namespace Zavrinto::Game
