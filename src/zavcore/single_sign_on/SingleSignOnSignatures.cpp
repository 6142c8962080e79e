/*
 * Reads the Game Center signature, which has several JSON fields where the other kinds hold a
 * single token.
 */
#include "zavcore/single_sign_on/SingleSignOnSignatures.h"

#include "zavcore/json/JsonRecord.h"

namespace Zavrinto::Core {

BOOST_DESCRIBE_STRUCT(SingleSignOnVerificationSignatureGameCenter, (), (PublicKeyUrl, Signature, Salt, Timestamp))

SingleSignOnVerificationSignatureGameCenter
SingleSignOnVerificationSignatureGameCenter::ParseSignature(std::string_view text)
{
    // Empty text is not valid JSON, so it is answered before parsing.
    if (text.empty())
        return {};
    return Json::Deserialize<SingleSignOnVerificationSignatureGameCenter>(text);
}

} // namespace Zavrinto::Core
