/*
 * Defines the plain data that passes between the game and the store's billing. Requests carry a
 * configuration, product ids or a purchase out as JSON, and answers bring products, purchases or
 * errors back. The field lists in PaymentJson.h name the members used for this, so a member added
 * here stays out of the JSON until it is listed there too.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zavrinto::Core {

enum class PaymentEnvironment { None = 0, Staging = 1, Production = 2 };

// The values are explicit and have gaps, so a new code needs its own number and must not shift the
// others.
enum class PaymentErrorCode {
    PaymentUnknownError = 0,
    PaymentInvalidConfigurationError = 10,
    PaymentStoreNotReachableError = 20,
    PaymentHasPurchasePendingError = 30,
    PaymentProductUnavailableError = 31,
    PaymentWalletCreateSessionError = 40,
    PaymentWalletReceiptValidationError = 41,
    PaymentJsonSerializationError = 50,
    PaymentJsonConvertingError = 100,
    PaymentProviderApiError = 110,
    PaymentProviderDeveloperError = 111,
    PaymentProviderGeneralError = 112,
    PaymentProviderItemUnavailable = 120,
    PaymentProviderItemAlreadyOwned = 121,
    PaymentProviderItemNotOwned = 122,
    PaymentWalletUpdateSessionError = 130,
    PaymentWalletGetSessionError = 131,
    PaymentProviderUnavailable = 200,
    PaymentRequestProductError = 210,
    PaymentStoreReceiptRequestError = 220,
    PaymentProductNotFoundError = 230,
    PaymentAccountNotAuthorizedError = 231,
    PaymentLibraryNotConnectedError = 232
};
// Repeats the enumerators by hand; a new one has to be added here as well, or the description does
// not know it.
BOOST_DESCRIBE_ENUM(PaymentErrorCode, PaymentUnknownError, PaymentInvalidConfigurationError,
                    PaymentStoreNotReachableError, PaymentHasPurchasePendingError, PaymentProductUnavailableError,
                    PaymentWalletCreateSessionError, PaymentWalletReceiptValidationError, PaymentJsonSerializationError,
                    PaymentJsonConvertingError, PaymentProviderApiError, PaymentProviderDeveloperError,
                    PaymentProviderGeneralError, PaymentProviderItemUnavailable, PaymentProviderItemAlreadyOwned,
                    PaymentProviderItemNotOwned, PaymentWalletUpdateSessionError, PaymentWalletGetSessionError,
                    PaymentProviderUnavailable, PaymentRequestProductError, PaymentStoreReceiptRequestError,
                    PaymentProductNotFoundError, PaymentAccountNotAuthorizedError, PaymentLibraryNotConnectedError)

/// Who is paying, and in which game world.
struct PaymentConfiguration {
    PaymentEnvironment Environment = PaymentEnvironment::None;
    // NativeWrapperMock refuses negative ids and accepts 0.
    int PlayerId = 0;
    // This, Market and WorldId must not be empty, or NativeWrapperMock refuses the configuration.
    std::string GameName;
    std::string Market;
    std::string WorldId;
    std::string UserAgent;
    std::string MarketReferrer;

    std::string ToJson() const;
};

/// A product as the store describes it.
struct PaymentProduct {
    std::string ProductIdentifier;
    std::string Description;
    std::string LocalizedTitle;
    // Text for display, currency sign included; the mock pairs "$1.99" here with 199 in
    // PriceInCents.
    std::string LocalizedPrice;
    int PriceInCents = 0;
    std::string CurrencyCode;

    std::string ToJson() const;
};

// Wraps the list in a record, so that it travels as a named field; NativeReceiver unwraps it
// before the callback.
struct PaymentProductList {
    std::vector<PaymentProduct> ProductList;
};

struct PaymentProductIdList {
    std::vector<std::string> ProductIds;

    std::string ToJson() const;
};

struct PaymentPurchaseSession {
    // 64 bits wide, unlike the int of PlayerId, so do not narrow it when copying.
    std::int64_t SessionId = 0;
    /// Secret: never log it.
    std::string Token;
    std::string State;
};

struct PaymentProviderReceipt {
    std::string TransactionId;
    /// Secret: never log it.
    std::string Token;
};

/// One purchase on its way through the store. Only the native side fills Session and ProviderReceipt.
struct PaymentPurchase {
    PaymentProduct Product;
    std::string DeveloperPayload;
    std::string CRMTrackingId;
    PaymentPurchaseSession Session;
    std::string Locale;
    std::string Signature;
    bool OneTimeBonusApplicable = false;
    int MarketBonusPercental = 0;
    int MarketBonusAbsolute = 0;
    std::string FeatureMainType;
    std::string FeatureSubType;
    PaymentProviderReceipt ProviderReceipt;

    // Contains both tokens, as the native side gets the whole record; for log output use the
    // variant below.
    std::string ToJson() const;
    /// Fit for the log.
    std::string ToJsonWithoutTokens() const;
};

struct PaymentPurchaseList {
    std::vector<PaymentPurchase> PurchaseList;
};

// An error that nobody filled in reads as PaymentUnknownError with an empty message, so the code
// alone does not prove that a failure was reported.
struct PaymentError {
    PaymentErrorCode ErrorCode = PaymentErrorCode::PaymentUnknownError;
    std::string Message;

    std::string ToJson() const;
};

// Carries both arguments of OnPurchaseFailed, because a native message has room for one payload
// only.
struct PaymentPurchaseError {
    PaymentPurchase Purchase;
    PaymentError Error;
};

} // namespace Zavrinto::Core
