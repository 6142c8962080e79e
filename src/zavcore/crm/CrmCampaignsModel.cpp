/*
 * Keeps the campaigns in memory and mirrors them in a JSON file and a folder of pictures. A
 * campaign enters through Append, whether it comes from the server or the file. StoreImage writes
 * its downloaded picture to disk, and a later Update decodes it and makes the campaign ready to
 * show. It leaves through Remove, which deletes the picture too. Update goes in a fixed order:
 * remove, load, save.
 */
#include "zavcore/crm/CrmCampaignsModel.h"

#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "zavcore/crm/CoreCrmLoggerEnum.h"
#include "zavcore/crm/CrmTime.h"
#include "zavcore/json/JsonRecord.h"
#include "zavcore/logger/CoreLogger.h"

#include <algorithm>
#include <tuple>

namespace Zavrinto::Core {

using namespace Engine;

// The decoded Image is not listed, so a campaign read from the file has no picture in memory, and
// Load sets its state to match.
BOOST_DESCRIBE_STRUCT(CrmInterstitial, (), (ImageUrl, ImagePath, DeviceSize))
BOOST_DESCRIBE_STRUCT(CrmCampaign, (),
                      (_id, _targetId, _interstitial, _callToAction, _isAcceptOnView, DisplayPoints, State, Priority,
                       ActiveStartTimestamp, ActiveEndsTimestamp))

namespace {

// Holds the campaigns by value for the file, while the model shares them by pointer.
struct CampaignsFile {
    std::vector<CrmCampaign> _campaigns;
    std::vector<std::string> _displayPoints;
};
BOOST_DESCRIBE_STRUCT(CampaignsFile, (), (_campaigns, _displayPoints))

std::filesystem::path FilePath()
{
    return Files::PersistentDataPath() / "crm.json";
}

/// Not the stored path, which goes stale when the player's folder moves. In a folder of their own, so that no
/// campaign can name one of the game's files; Append lets in only names that stay in it.
std::filesystem::path ImageFile(const CrmCampaign& campaign)
{
    return Files::PersistentDataPath() / "CrmImages" / (campaign.TargetId() + ".png");
}

bool IsPlainFileName(std::string_view name)
{
    using namespace std::string_view_literals;
    // A name such as "42" passes, while "../crm" fails on its slash. The sv suffix matters:
    // without it the set of characters would end at the \0, and a name with a null character would
    // pass.
    return name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool Lists(const std::vector<std::string>& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

bool Precedes(const CrmCampaign& a, const CrmCampaign& b)
{
    // Priority 1 ending at 500 precedes priority 2 ending at 100. With equal priorities, the one
    // ending at 100 precedes the one ending at 500.
    return std::tie(a.Priority, a.ActiveEndsTimestamp) < std::tie(b.Priority, b.ActiveEndsTimestamp);
}

/// Nothing when its dates are unreadable.
std::optional<CrmCampaign> ToCampaign(const CrmContentPayload& content)
{
    const auto start = CrmTime::ParseTimestamp(content.validFrom);
    const auto end = CrmTime::ParseTimestamp(content.validTo);
    if (!start || !end)
        return std::nullopt;

    // The state keeps its default, NewCampaign, which is what makes the service download the
    // picture.
    CrmCampaign campaign;
    campaign._id = content.id;
    campaign._targetId = content.targetId;
    campaign._interstitial.ImageUrl = content.imageLocation;
    campaign._callToAction = content.cta;
    campaign._isAcceptOnView = content.acceptOnView;
    campaign.DisplayPoints = content.displayPoints;
    campaign.Priority = content.priority;
    campaign.ActiveStartTimestamp = *start;
    campaign.ActiveEndsTimestamp = *end;
    return campaign;
}

void LogProblem(std::string_view pattern, std::string_view detail)
{
    CoreLogger::ErrorFormat(CoreCrmLoggerEnum::Crm_Service, {}, pattern, detail);
}

} // namespace

CrmCampaignsModel CrmCampaignsModel::CreateFromFile()
{
    CrmCampaignsModel model;
    const auto json = Files::Read(FilePath());
    if (!json)
        return model;
    try {
        model.Load(*json);
    } catch (const std::invalid_argument& exception) {
        LogProblem("The stored campaigns are damaged, and will be fetched again. {0}", exception.what());
    }
    // After a damaged file the model is empty, so the save in this update deletes that file.
    model.Update();
    return model;
}

bool CrmCampaignsModel::Contains(const CrmCampaignPtr& campaign) const
{
    // Compares pointers, not target ids. After a wipe, a new campaign with the same id is not
    // mistaken for the one whose download is still running.
    return std::ranges::find(_campaigns, campaign) != _campaigns.end();
}

CrmCampaignPtr CrmCampaignsModel::GetCampaignFor(std::string_view displayPoint, CrmCampaignState state) const
{
    CrmCampaignPtr best;
    for (const CrmCampaignPtr& campaign : _campaigns) {
        if (campaign->State != state || !Lists(campaign->DisplayPoints, displayPoint))
            continue;
        // Only a strictly better campaign replaces the best so far, so on a full tie the earlier
        // arrival stays.
        if (!best || Precedes(*campaign, *best))
            best = campaign;
    }
    return best;
}

void CrmCampaignsModel::Add(const CrmContentPayloadArray& content)
{
    // An item with unreadable dates does not hold up the rest.
    for (const CrmContentPayload& item : content.items) {
        if (auto campaign = ToCampaign(item))
            Append(std::move(*campaign));
        else
            LogProblem("The campaign {0} has unreadable dates, and was skipped.", item.id);
    }
}

void CrmCampaignsModel::StoreImage(CrmCampaign& campaign, std::string_view bytes)
{
    const std::filesystem::path file = ImageFile(campaign);
    // Written first, so that if it throws, the path and state are still those of a campaign
    // without a picture.
    Files::WriteAtomically(file, bytes);
    campaign._interstitial.ImagePath = file.string();
    campaign.State = CrmCampaignState::DownloadedButUncached;
}

void CrmCampaignsModel::ForgetDownloads()
{
    for (const CrmCampaignPtr& campaign : _campaigns) {
        if (campaign->State == CrmCampaignState::Downloading)
            campaign->State = CrmCampaignState::NewCampaign;
    }
}

void CrmCampaignsModel::Update()
{
    // Comes first, so that no picture is decoded for a campaign that is about to go.
    RemoveDeprecated();
    // A campaign listed under two display points is loaded for the first of them. It is then
    // ready, so the second point loads its next best one.
    for (const std::string& displayPoint : _displayPoints) {
        if (const CrmCampaignPtr campaign = GetCampaignFor(displayPoint, CrmCampaignState::DownloadedButUncached))
            CacheImage(campaign);
    }
    Save();
}

void CrmCampaignsModel::Wipe()
{
    // Remove erases from the list, so the loop needs a copy.
    for (const CrmCampaignPtr& campaign : std::vector(_campaigns))
        Remove(campaign);
    Save();
}

std::string CrmCampaignsModel::ToString() const
{
    std::string text = "[CRM] crm campaigns model: ";
    for (const CrmCampaignPtr& campaign : _campaigns)
        text += campaign->ToString();
    return text;
}

void CrmCampaignsModel::Load(std::string_view json)
{
    auto file = Json::Deserialize<CampaignsFile>(json);
    // Taken before the campaigns are appended, so the points keep the order of the earlier run.
    _displayPoints = std::move(file._displayPoints);
    for (CrmCampaign& campaign : file._campaigns) {
        // The decoded picture was lost with the last run, but its file should still be there to
        // load again.
        if (campaign.State == CrmCampaignState::ReadyToShow)
            campaign.State = CrmCampaignState::DownloadedButUncached;
        // Goes through Append, so ids from the file meet the same name and duplicate checks as
        // those from the server.
        Append(std::move(campaign));
    }
    // A download that was running when the file was saved ended with that run, so it has to start
    // anew.
    ForgetDownloads();
}

void CrmCampaignsModel::Append(CrmCampaign campaign)
{
    const auto isSame = [&](const CrmCampaignPtr& stored) { return stored->TargetId() == campaign.TargetId(); };
    if (!IsPlainFileName(campaign.TargetId()) || std::ranges::any_of(_campaigns, isSame))
        return;
    // Must come before the move below, which empties the campaign's own list.
    for (const std::string& displayPoint : campaign.DisplayPoints) {
        if (!Lists(_displayPoints, displayPoint))
            _displayPoints.push_back(displayPoint);
    }
    _campaigns.push_back(std::make_shared<CrmCampaign>(std::move(campaign)));
}

void CrmCampaignsModel::Remove(const CrmCampaignPtr& campaign)
{
    // A popup or a download may still hold the campaign, so the picture is released here and not
    // with the last holder.
    campaign->_interstitial.Image.reset();
    Files::Delete(ImageFile(*campaign));
    // The argument must not refer to an element of this list, as erasing shifts the elements while
    // it is still being compared. Callers pass a pointer of their own.
    std::erase(_campaigns, campaign);
}

void CrmCampaignsModel::RemoveDeprecated()
{
    for (const CrmCampaignPtr& campaign : std::vector(_campaigns)) {
        // A campaign that was only shown is not answered, and stays until its end.
        const bool answered =
            campaign->State == CrmCampaignState::Accepted || campaign->State == CrmCampaignState::Declined;
        // With an end at 1000, it stays at 999 with one second left, and goes at 1000.
        if (answered || CrmTime::GetSecondsUntilTimestamp(campaign->ActiveEndsTimestamp) <= 0)
            Remove(campaign);
    }
}

void CrmCampaignsModel::CacheImage(const CrmCampaignPtr& campaign)
{
    const auto bytes = Files::Read(ImageFile(*campaign));
    if (!bytes) {
        // The picture file is missing, so the service's next Update downloads it again.
        campaign->State = CrmCampaignState::NewCampaign;
        return;
    }
    campaign->_interstitial.Image = Texture::Decode(*bytes);
    if (!campaign->_interstitial.Image) {
        // Downloading it again at once would never end, so it waits for the next fetch.
        LogProblem("The picture of the campaign {0} cannot be read.", campaign->Id());
        Remove(campaign);
        return;
    }
    campaign->State = CrmCampaignState::ReadyToShow;
}

void CrmCampaignsModel::Save() const
{
    // The display points go with the file, but stay in memory for this run.
    if (_campaigns.empty()) {
        Files::Delete(FilePath());
        return;
    }
    CampaignsFile file{._displayPoints = _displayPoints};
    for (const CrmCampaignPtr& campaign : _campaigns)
        file._campaigns.push_back(*campaign);
    try {
        Files::WriteAtomically(FilePath(), Json::Serialize(file));
    } catch (const FileException& exception) {
        // The campaigns in memory are untouched, and the next save tries again.
        LogProblem("The campaigns could not be saved. {0}", exception.what());
    }
}

} // namespace Zavrinto::Core
