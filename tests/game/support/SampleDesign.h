#pragma once

#include "schema/gamedesign.pb.h"

#include <string>

namespace Testing {

/// A data set from the text format of its entries, with two shorthands:
///
///     content { Any(CityDefinitionDTO) { definition_id: "city.a" initialQuarter Ref(QuarterDefinitionDTO, quarter.a) }
///     }
///
/// Throws for a malformed text.
GameDesignResponse DesignFromText(const std::string& text);

/// A small but whole game, in round numbers; SampleDesign.cpp has them all. It parses without a logged error.
///
/// - "city.default" starts with "quarter.test_01"; "quarter.test_02" follows it and needs player level 2.
/// - Each quarter has the prestige levels 0 to 4. Each level starts with 10 idle currency, earns for up to an hour
///   offline, and is complete after 2 tasks. Level n then pays (n + 1) × 0.5 "resource.City" a second.
/// - Slot 1 of the first quarter is "building.res_food_01", automated by "manager.test_01"; slot 2 is
///   "building.res_shop_01", automated by "manager.test_02"; slot 3, "building.res_hotel_01", cannot be automated.
///   The second quarter has only "building.biz_asset1_01".
/// - "property.player_home" holds "structure.player_home_01" and, once that stands, "structure.player_home_pool_01".
///
/// An entry that is added with the id of an existing one replaces it: `design.MergeFrom(DesignFromText(…))`.
GameDesignResponse SampleDesign();

} // namespace Testing
