/*
 * Checks that device details are read once and kept until a forced read, that the marketing name
 * comes from a bundled list, and that the short side of the screen decides between phone and
 * tablet.
 */
#include "zavcore/device_info/DeviceInfoService.h"
#include "engine/assets/Resources.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/Screen.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto::Core;
using DeviceInfoServiceTest = EngineTest;

TEST_F(DeviceInfoServiceTest, ReadsOnceUnlessForced)
{
    DeviceInfoService service;
    SystemInfo::Instance().DeviceModel = "old";
    service.ReadDeviceInfo(false);
    SystemInfo::Instance().DeviceModel = "new";
    EXPECT_EQ(service.ReadDeviceInfo(false).DeviceModelIdentifier, "old");
    EXPECT_EQ(service.ReadDeviceInfo(true).DeviceModelIdentifier, "new");
}

TEST_F(DeviceInfoServiceTest, NamesTheDeviceOnceTheListCanBeLoaded)
{
    DeviceInfoService service;
    SystemInfo::Instance().DeviceModel = "AB-100";
    // No value stands for a list that cannot be loaded; the name then stays empty.
    Resources::Override("DeviceInfo/AndroidDevices", std::nullopt);
    EXPECT_EQ(service.GetDeviceInfoExtras(false).HumanReadableDeviceName, "");

    Resources::Override(
        "DeviceInfo/AndroidDevices",
        R"({"devices":[{"Model":"ab-100","MarketName":"Wrong"},{"Model":"AB-100","MarketName":"Example One"}]})");
    // Forced, because the empty name was kept. Model names are compared with regard to case, so
    // the "ab-100" entry is passed over.
    EXPECT_EQ(service.GetDeviceInfoExtras(true).HumanReadableDeviceName, "Example One");
    SystemInfo::Instance().DeviceModel = "unlisted";
    // A new service has nothing kept; a model not in the list is named by its identifier.
    EXPECT_EQ(DeviceInfoService().GetDeviceInfoExtras(false).HumanReadableDeviceName, "unlisted");
}

TEST_F(DeviceInfoServiceTest, TellsPhonesFromTabletsByTheShortSide)
{
    // 1080 * 160 / 420 is 411.4, cut to 411. A density of zero gives the largest int instead of a
    // division by zero.
    EXPECT_EQ(ToDensityIndependentUnits(1080, 420), 411);
    EXPECT_EQ(ToDensityIndependentUnits(1080, 0), std::numeric_limits<int>::max());

    // The fewest pixels that reach 600 units: at 420 dpi this would be 1575, while 1574 gives only
    // 599.
    const int tabletPixels = static_cast<int>(std::ceil(600 * Screen::Dpi() / 160));
    Screen::SetSize(4000, tabletPixels - 1);
    EXPECT_EQ(DeviceInfoService().GetDeviceInfoExtras(false).DeviceTypeBaseOnPixelDensity, "PHONE");
    Screen::SetSize(tabletPixels, 4000);
    EXPECT_EQ(DeviceInfoService().GetDeviceInfoExtras(false).DeviceTypeBaseOnPixelDensity, "TABLET");
}

} // namespace
} // namespace Testing
