/*
 * Checks that a city group's id hash picks one of the registered background templates, that a size
 * without templates borrows from another, and that nothing is found after Dispose.
 */
#include "game/assets/CityGroupViewSettingsCatalogue.h"
#include "game/world/layout/QuarterSize.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Zavrinto::Game;
using Catalogue = CityGroupViewSettingsCatalogue;

TEST(CityGroupViewSettingsCatalogueTest, TheIdPicksABackgroundAndWhatIsMissingIsBorrowed)
{
    ASSERT_EQ(Catalogue::HashOf(""), 371857150);
    ASSERT_EQ(Catalogue::HashOf("abc"), 1099313834);
    ASSERT_LT(Catalogue::HashOf("abcd"), 0);

    Catalogue catalogue;
    for (const char* address : {"first", "second", "third"})
        catalogue.templateReferences.push_back({.Size = QuarterSize::S2X2, .Template = {address}});
    const auto pick = [&](std::string_view id, QuarterSize size, int level) {
        const auto* background = catalogue.GetBackgroundTemplateReference(id, size, {}, level);
        return background ? background->Address : "none";
    };

    catalogue.Initialize();
    catalogue.Initialize();
    // Three templates are registered: 371857150 % 3 is 1, the second, and 1099313834 % 3 is 2, the
    // third. The negative hash of "abcd" must still land on a valid entry.
    EXPECT_EQ(pick("", QuarterSize::S2X2, 0), "second");
    EXPECT_EQ(pick("abc", QuarterSize::S3X3, 2), "third");
    EXPECT_EQ(pick("abcd", QuarterSize::S2X2, 0), "first");

    catalogue.Dispose();
    EXPECT_EQ(pick("abc", QuarterSize::S2X2, 0), "none");
}

} // namespace Testing
