#include "settings/Settings.h"

#include "platform/Profile.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace pelmor {

namespace {

std::string_view SectionName()
{
    return res::LoadText(res::IDS_SECTION_SETUP);
}

} // namespace

std::int32_t Settings::Read(const SettingKey& key) const
{
    return ReadProfileInt(file_, SectionName(), key.name, key.defaultValue);
}

void Settings::Write(const SettingKey& key, std::int32_t value) const
{
    WriteProfileInt(file_, SectionName(), key.name, value);
}

std::int32_t Settings::ReadDonationsLink() const
{
    const std::int32_t value = Read(setting::kDonationsLink);
    Write(setting::kDonationsLink, value);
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

void Settings::SaveSettings(const SavedRect& normalRect, std::int32_t deliveryMode, std::int32_t sortByName) const
{
    Write(setting::kLeft, normalRect.left);
    Write(setting::kTop, normalRect.top);
    Write(setting::kRight, normalRect.right);
    Write(setting::kBottom, normalRect.bottom);
    Write(setting::kPelmorJob, deliveryMode);
    Write(setting::kDistSort, sortByName);
}

} // namespace pelmor
