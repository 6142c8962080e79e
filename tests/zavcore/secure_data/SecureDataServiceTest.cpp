#include "zavcore/secure_data/SecureDataService.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Testing {
namespace {

namespace SecureData = Zavrinto::Core::SecureDataService;
using SecureDataServiceTest = CoreTest;

// The account portal takes a stored empty user name for "no credentials", so an empty text must read as nothing.
TEST_F(SecureDataServiceTest, AnEmptyTextReadsAsNothingAndTheLastSaveSurvivesARestart)
{
    std::string value = "untouched";
    EXPECT_EQ(SecureData::Load("never"), std::nullopt);
    EXPECT_FALSE(SecureData::TryLoad("never", value));
    EXPECT_FALSE(SecureData::Contains("never"));

    SecureData::Save("name", "");
    EXPECT_EQ(SecureData::Load("name"), std::nullopt);
    EXPECT_FALSE(SecureData::TryLoad("name", value));

    SecureData::Save("name", "first");
    SecureData::Save("name", "second");
    Restart();
    EXPECT_EQ(SecureData::Load("name"), "second");
    EXPECT_TRUE(SecureData::TryLoad("name", value));
    EXPECT_EQ(value, "second");

    SecureData::Delete("absent");
    SecureData::Delete("name");
    EXPECT_FALSE(SecureData::Contains("name"));
    EXPECT_EQ(SecureData::Load("name"), std::nullopt);
}

} // namespace
} // namespace Testing
