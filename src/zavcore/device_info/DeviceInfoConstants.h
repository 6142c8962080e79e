/*
 * Holds the words that the device-info code shares: the resource names of the device lists, and
 * the platform and device-type texts that the sources return.
 */
#pragma once

namespace Zavrinto::Core::DeviceInfoConstants {

// The list name is appended as it stands, so the closing slash must stay: "AndroidDevices" becomes
// "DeviceInfo/AndroidDevices".
inline constexpr char ResourceRelativePath[] = "DeviceInfo/";
inline constexpr char AndroidDevicesListFileName[] = "AndroidDevices";
inline constexpr char AppleDevicesListFileName[] = "AppleDevices";
inline constexpr char MockDevicesListFileName[] = "MockDevices";

inline constexpr char PlatformAndroid[] = "android";
inline constexpr char PlatformIos[] = "ios";
inline constexpr char PlatformDesktop[] = "desktop";
// DeviceInfoAndroid chooses between these two by the screen's short side: 600 density-independent
// units make a tablet, 599 a phone.
inline constexpr char DeviceTypeTablet[] = "TABLET";
inline constexpr char DeviceTypePhone[] = "PHONE";

// For the tool that generates the device-name lists.
inline constexpr char MenuName[] = "Core/DeviceInfo/";
inline constexpr char PackageName[] = "DeviceInfo";
inline constexpr char AssetsPath[] = "Assets";
inline constexpr char ResourceFullPath[] = "Plugins/ZavCore/Resources/DeviceInfo";
inline constexpr char EditorResourcesFullPath[] = "Plugins/ZavCore/Editor/Resources/DeviceInfo";
inline constexpr char GeneratedFullPath[] = "Plugins/ZavCore/Generated/DeviceInfo";
inline constexpr char AssetFileExtension[] = ".asset";

} // namespace Zavrinto::Core::DeviceInfoConstants
