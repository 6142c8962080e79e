/*
 * Gives the account server's records their JSON form. The descriptions list the fields of each
 * record, the two conversions hand the record to the Json functions, which work from these lists,
 * and the instantiations at the end make the conversions available to other source files. A new
 * record needs both a description and an instantiation here.
 */
#include "zavcore/portal/PortalPayloads.h"

#include "zavcore/json/JsonRecord.h"

namespace Zavrinto::Core {

// A field has to be listed here as well as declared in the struct, because the description knows
// only the listed names. The empty parentheses name no base: PortalPayloadBase has no fields of
// its own to describe.
BOOST_DESCRIBE_STRUCT(PortalMetaPayload, (),
                      (clientVersion, deviceHardware, deviceName, locale, networkType, operatingSystemName,
                       operatingSystemVersion, platform, userAgent, deviceManufacturer))
BOOST_DESCRIBE_STRUCT(PortalDirectPlayPayload, (), (worldId, meta, installKey))
BOOST_DESCRIBE_STRUCT(PortalPlayPayload, (), (network, token, worldId, meta, installKey))
BOOST_DESCRIBE_STRUCT(PortalSocialConnectPayload, (), (authToken, network, newAuthToken, newNetwork, installKey))
BOOST_DESCRIBE_STRUCT(PortalSocialDisconnectPayload, (), (authToken, network, networkToRemove))
BOOST_DESCRIBE_STRUCT(PortalUpdateAccountPayload, (), (authToken, network, email, password, username, installKey))
BOOST_DESCRIBE_STRUCT(PortalPrivacySettings, (),
                      (accepted3rdPartyAds, accepted3rdPartyPixels, acceptedAttributionEvents, acceptedEmailsOption))
BOOST_DESCRIBE_STRUCT(PortalPlayResponsePayload, (),
                      (gameId, marketId, worldId, accountId, name, nickname, password, guest, firstLogin, cdnUrl, url,
                       sessionId, masterLoginToken, privacySettings, socialLogins))
BOOST_DESCRIBE_STRUCT(AccountDetails, (), (worldId, text))
BOOST_DESCRIBE_STRUCT(PortalErrorResponsePayload, (),
                      (errorCode, error, errorText, additionalData, existingAccountWorldDetails,
                       newAccountWorldDetails))
BOOST_DESCRIBE_STRUCT(PortalSocialConnectResponsePayload, (), (error))
BOOST_DESCRIBE_STRUCT(PortalSocialDisconnectResponsePayload, (), ())
BOOST_DESCRIBE_STRUCT(PortalUpdateAccountResponsePayload, (), ())

template <class T>
std::string PortalPayloadBase<T>::ToJson() const
{
    // The base is empty, so it has to be seen as the record that derives from it. This holds only
    // while each record passes itself as T.
    return Json::Serialize(static_cast<const T&>(*this));
}

template <class T>
T PortalPayloadBase<T>::FromJson(std::string_view text)
{
    return Json::Deserialize<T>(text);
}

// The conversions are defined in this file and not in the header, so a record without a line here
// fails to link where it is used. Records that only occur inside others, such as
// PortalMetaPayload, have no conversions and need none.
template struct PortalPayloadBase<PortalDirectPlayPayload>;
template struct PortalPayloadBase<PortalPlayPayload>;
template struct PortalPayloadBase<PortalSocialConnectPayload>;
template struct PortalPayloadBase<PortalSocialDisconnectPayload>;
template struct PortalPayloadBase<PortalUpdateAccountPayload>;
template struct PortalPayloadBase<PortalPlayResponsePayload>;
template struct PortalPayloadBase<PortalErrorResponsePayload>;
template struct PortalPayloadBase<PortalSocialConnectResponsePayload>;
template struct PortalPayloadBase<PortalSocialDisconnectResponsePayload>;
template struct PortalPayloadBase<PortalUpdateAccountResponsePayload>;

} // namespace Zavrinto::Core
