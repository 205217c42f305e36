/*
 * Reads and writes the settings through a profile object that the first read loads and later reads
 * share. Because that copy is mutable, const methods can fill and replace it. SaveSettings works
 * on a fresh load instead, then makes it the shared copy.
 */
#include "settings/Settings.h"

#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace pelmor {

namespace {

std::string_view SectionName()
{
    return res::LoadText(res::IDS_SECTION_SETUP);
}

} // namespace

ProfileFile& Settings::Loaded() const
{
    if (!loaded_)
        loaded_.emplace(file_);
    return *loaded_;
}

std::int32_t Settings::Read(const SettingKey& key) const
{
    return Loaded().ReadInt(SectionName(), key.name, key.defaultValue);
}

std::int32_t Settings::ReadDonationsLink() const
{
    const std::int32_t value = Read(setting::kDonationsLink);
    // Read has already put the default in place of a missing value, so the save writes a real
    // number either way.
    Loaded().WriteInt(SectionName(), setting::kDonationsLink.name, value);
    Loaded().Save();
    return value;
}

SavedRect Settings::ReadSavedRect() const
{
    SavedRect rect;
    rect.left = Read(setting::kLeft);
    rect.top = Read(setting::kTop);
    rect.right = Read(setting::kRight);
    rect.bottom = Read(setting::kBottom);
    return rect;
}

std::int32_t Settings::ReadDeliveryMode() const
{
    return Read(setting::kPelmorJob);
}

std::int32_t Settings::ReadSortByName() const
{
    return Read(setting::kDistSort);
}

std::int32_t Settings::ReadKeepSent() const
{
    const std::int32_t value = Read(setting::kKeepSent);
    // A stored -5 gives 1000 and 20000 gives 10000, while 0 passes through and means that nothing
    // is recorded.
    if (value < 0)
        return setting::kKeepSent.defaultValue;
    return value < setting::kKeepSentMax ? value : setting::kKeepSentMax;
}

void Settings::SaveSettings(const SavedRect& normalRect, std::int32_t deliveryMode, std::int32_t sortByName) const
{
    // The file as it is now: lines edited by hand meanwhile are kept.
    ProfileFile profile(file_);
    const std::pair<const SettingKey&, std::int32_t> values[] = {
        {setting::kLeft, normalRect.left},   {setting::kTop, normalRect.top},
        {setting::kRight, normalRect.right}, {setting::kBottom, normalRect.bottom},
        {setting::kPelmorJob, deliveryMode}, {setting::kDistSort, sortByName},
    };
    for (const auto& [key, value] : values)
        profile.WriteInt(SectionName(), key.name, value);
    profile.Save();
    // Later reads on this object see the values just set, not those from the first load.
    loaded_ = std::move(profile);
}

} // namespace pelmor
