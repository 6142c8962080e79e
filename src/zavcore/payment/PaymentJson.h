#pragma once

#include "zavcore/json/JsonRecord.h"
#include "zavcore/payment/PaymentRecords.h"

namespace Zavrinto::Core {

// The records' form on the bridge. Include this from source files only.
BOOST_DESCRIBE_STRUCT(PaymentConfiguration, (),
                      (Environment, PlayerId, GameName, Market, WorldId, UserAgent, MarketReferrer))
BOOST_DESCRIBE_STRUCT(PaymentProduct, (),
                      (ProductIdentifier, Description, LocalizedTitle, LocalizedPrice, PriceInCents, CurrencyCode))
BOOST_DESCRIBE_STRUCT(PaymentProductList, (), (ProductList))
BOOST_DESCRIBE_STRUCT(PaymentProductIdList, (), (ProductIds))
BOOST_DESCRIBE_STRUCT(PaymentPurchaseSession, (), (SessionId, Token, State))
BOOST_DESCRIBE_STRUCT(PaymentProviderReceipt, (), (TransactionId, Token))
BOOST_DESCRIBE_STRUCT(PaymentPurchase, (),
                      (Product, DeveloperPayload, CRMTrackingId, Session, Locale, Signature, OneTimeBonusApplicable,
                       MarketBonusPercental, MarketBonusAbsolute, FeatureMainType, FeatureSubType, ProviderReceipt))
BOOST_DESCRIBE_STRUCT(PaymentPurchaseList, (), (PurchaseList))
BOOST_DESCRIBE_STRUCT(PaymentError, (), (ErrorCode, Message))
BOOST_DESCRIBE_STRUCT(PaymentPurchaseError, (), (Purchase, Error))

} // namespace Zavrinto::Core
