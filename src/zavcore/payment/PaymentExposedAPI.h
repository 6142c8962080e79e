/*
 * Holds the texts that tell the native messages apart. NativeWrapperMock sends them, and
 * NativeReceiver compares each incoming name with them, then picks the callback and the type of
 * the payload. A text changed on one side only makes the receiver answer false, and the listener
 * is not called.
 */
#pragma once

#include <string_view>

namespace Zavrinto::Core::PaymentExposedAPI {

// The messages that the native side sends to the payment module's scene object.
inline constexpr std::string_view OnConnectSuccess = "Payment_Engine_OnConnectSuccess";
inline constexpr std::string_view OnConnectFailed = "Payment_Engine_OnConnectFailed";
inline constexpr std::string_view OnDisconnected = "Payment_Engine_OnDisconnected";
inline constexpr std::string_view OnSetConfigurationFailed = "Payment_Engine_OnSetConfigurationFailed";
inline constexpr std::string_view OnProductRequestSuccess = "Payment_Engine_OnProductRequestSuccess";
inline constexpr std::string_view OnProductRequestFailed = "Payment_Engine_OnProductRequestFailed";
inline constexpr std::string_view OnRequestPendingPurchaseSuccess = "Payment_Engine_OnRequestPendingPurchaseSuccess";
inline constexpr std::string_view OnRequestPendingPurchaseFailed = "Payment_Engine_OnRequestPendingPurchaseFailed";
// The constant's name is spelled differently from its text; only the text is compared, so the
// native side has to match that.
inline constexpr std::string_view OnPurchaseSubmitedToWallet = "Payment_Engine_OnPurchaseSubmittedToWallet";
inline constexpr std::string_view OnPurchaseCancelled = "Payment_Engine_OnPurchaseCancelled";
inline constexpr std::string_view OnPurchaseFailed = "Payment_Engine_OnPurchaseFailed";
inline constexpr std::string_view OnPurchaseFinished = "Payment_Engine_OnPurchaseFinished";

} // namespace Zavrinto::Core::PaymentExposedAPI
