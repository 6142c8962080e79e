/*
 * Holds the resource paths and names that the localization code and the translation tools share.
 */
#pragma once

namespace Zavrinto::Core::LocalizationConstants {

// The closing slash matters, because file names are appended to it directly.
inline constexpr char ResourceRelativePath[] = "Localization/";
inline constexpr char SettingsFileName[] = "LocalizationSettings";

// For the translation tools.
inline constexpr char PackageName[] = "Localization";
inline constexpr char MenuName[] = "Core/Localization/";
inline constexpr char ResourceFullPath[] = "/Plugins/ZavCore/Resources/Localization/";
inline constexpr char GeneratedPath[] = "Plugins/ZavCore/Generated/Localization/";

} // namespace Zavrinto::Core::LocalizationConstants
