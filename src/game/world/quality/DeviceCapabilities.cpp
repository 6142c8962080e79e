/*
 * Turns the hardware's memory and feature flags, and two lists of phone models, into level caps
 * for each quality setting. The constructor asks one provider function per less simple setting and
 * stores the answers in a map, so later lookups do no work. The providers see the device only
 * through its three yes-or-no queries, which read the global GraphicsHardware; the overall cap
 * also reads the memory sizes itself. That data must therefore be filled in before the first use.
 */
#include "game/world/quality/DeviceCapabilities.h"

#include "engine/core/Strings.h"
#include "engine/device/DeviceStatus.h"
#include "engine/device/SystemInfo.h"
#include "engine/runtime/Runtime.h"

namespace Zavrinto::Game {

using namespace Engine;
using enum QualitySettingValue;

namespace {

// The comparison is strict: 1023 megabytes is low memory, 1024 is not.
constexpr int LowMemoryMegabytes = 1024;
constexpr int HighQualityMemoryMegabytes = 3000;
constexpr int HighQualityGraphicsMegabytes = 1024;

// Phones whose memory promises more than they can draw.
constexpr std::string_view MidQualityModels[] = {
    "samsung sm-g890a",  "samsung sm-g925f",  "samsung sm-g925i",  "samsung sm-g925k",  "samsung sm-g925l",
    "samsung sm-g925p",  "samsung sm-g925r4", "samsung sm-g925r7", "samsung sm-g925s",  "samsung sm-g925t",
    "samsung sm-g925v",  "samsung sm-g9250",  "samsung sm-g9287",  "samsung sm-g9287c", "samsung sm-g928c",
    "samsung sm-g928g",  "samsung sm-g928t",  "samsung sc-05g",    "samsung sm-g920f",  "samsung sm-g920i",
    "samsung sm-g920k",  "samsung sm-g920l",  "samsung sm-g920p",  "samsung sm-g920s",  "samsung sm-g920t",
    "samsung sm-g920v",  "samsung sm-g920w8", "samsung sm-s907vl", "samsung sm-a205f",  "samsung sm-a205fn",
    "samsung sm-a205g",  "samsung sm-a205gn", "samsung sm-a205u",  "samsung sm-a205w",  "samsung sm-a205yn",
    "samsung sm-a202f",  "samsung sm-a207f",  "samsung sm-a207m",  "samsung sm-a2070",  "samsung sm-a105f",
    "samsung sm-a105fn", "samsung sm-a105g",  "samsung sm-a105m",  "samsung sm-a105n",  "samsung sm-a102u",
    "samsung sm-a107f",  "samsung sm-a107m",  "samsung sm-a805f",  "samsung sm-a8050"};
constexpr std::string_view LowQualityModels[] = {"xt1922-1",  "xt1922-2", "xt1922-3", "xt1922-4", "xt1922-5",
                                                 "xt1922-10", "LM-Q720",  "LMQ730TM", "LM-Q730TM"};

// Compares whole names without regard to case, so each variant of a phone needs its own entry.
bool ListsThisDevice(std::span<const std::string_view> models)
{
    return std::ranges::any_of(models, [](std::string_view model) {
        return Strings::EqualsIgnoreCase(model, SystemInfo::Instance().DeviceModel);
    });
}

// One cap for both cases: with Mid, a wish for High becomes Mid whether or not the player has ever
// chosen.
RenderingOptionCapability Capped(QualitySettingValue level)
{
    return {level, level};
}

// High needs both floating point textures and enough memory; lacking either gives Mid.
RenderingOptionCapability ShadowCapabilityProvider(const IDeviceCapabilities& device)
{
    return Capped(device.SupportsFloatingPointTextures() && !device.IsLowMemory() ? High : Mid);
}

RenderingOptionCapability MicroVegetationCapabilityProvider(const IDeviceCapabilities& device)
{
    // Instancing is checked first, since without it even ample memory gives no more than Low.
    if (!device.SupportsInstancing())
        return Capped(Low);
    return Capped(device.IsLowMemory() ? Mid : High);
}

RenderingOptionCapability TrafficSimulationCapabilityProvider(const IDeviceCapabilities& device)
{
    return device.IsLowMemory() ? RenderingOptionCapability{Mid, Low} : RenderingOptionCapability{High, Mid};
}

// The first value only limits a player who has never chosen; Ultra stays open to a deliberate
// choice on every device.
RenderingOptionCapability OverallCapabilityProvider(const IDeviceCapabilities& device)
{
    // The lists come before the memory check, so a listed phone with 4000 megabytes still starts
    // at Mid.
    if (ListsThisDevice(MidQualityModels))
        return {Mid, Ultra};
    if (ListsThisDevice(LowQualityModels) || !device.SupportsInstancing())
        return {Low, Ultra};
    const auto& hardware = Global<GraphicsHardware>();
    // Both kinds of memory must suffice: 4000 megabytes of system memory with 512 for graphics
    // starts at Mid.
    const bool ample = hardware.SystemMemoryMegabytes >= HighQualityMemoryMegabytes &&
                       hardware.GraphicsMemoryMegabytes >= HighQualityGraphicsMegabytes;
    return {ample ? High : Mid, Ultra};
}

} // namespace

// The providers get this object while its map is still being built, so they may call the three
// hardware queries but not GetRenderingOptionCapability. A setting type without an entry here
// makes that lookup throw.
DeviceCapabilities::DeviceCapabilities()
    : _capabilityLookup{
          {QualitySettingType::Shadows, ShadowCapabilityProvider(*this)},
          {QualitySettingType::Vegetation, MicroVegetationCapabilityProvider(*this)},
          {QualitySettingType::Models, Capped(Ultra)},
          {QualitySettingType::AmbientOcclusion, Capped(SupportsFloatingPointTextures() ? High : Low)},
          {QualitySettingType::FPS, {Mid, Ultra}},
          {QualitySettingType::TargetResolution, Capped(IsLowMemory() ? Low : High)},
          {QualitySettingType::TrafficSimulation, TrafficSimulationCapabilityProvider(*this)},
          {QualitySettingType::Overall, OverallCapabilityProvider(*this)},
      }
{}

DeviceCapabilities& DeviceCapabilities::Instance()
{
    return Global<DeviceCapabilities>();
}

bool DeviceCapabilities::SupportsFloatingPointTextures() const
{
    // Support for half float render targets stands for floating point textures in general.
    return Global<GraphicsHardware>().SupportsHalfFloatTargets;
}

bool DeviceCapabilities::SupportsInstancing() const
{
    return Global<GraphicsHardware>().SupportsInstancing;
}

bool DeviceCapabilities::IsLowMemory() const
{
    return Global<GraphicsHardware>().SystemMemoryMegabytes < LowMemoryMegabytes;
}

} // namespace Zavrinto::Game
