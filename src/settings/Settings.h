#pragma once
// The program's settings in the "Setup" section of its settings file: read
// while the main window opens; seven are written when it is destroyed, and
// KeepSent, set by hand only, never is.

#include "platform/FilePath.h"
#include "platform/Profile.h"
#include "settings/WindowPlacement.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace pelmor {

struct SettingKey {
    std::string_view name;
    std::int32_t defaultValue;
};

// The keys and their defaults.
namespace setting {
inline constexpr SettingKey kDonationsLink{"DonationsLink", 1}; // 1: the system menu offers the donation page
inline constexpr SettingKey kLeft{"Left", 0};                   // the main window's normal rectangle
inline constexpr SettingKey kTop{"Top", 0};
inline constexpr SettingKey kRight{"Right", 639};
inline constexpr SettingKey kBottom{"Bottom", 319};
inline constexpr SettingKey kPelmorJob{"PelmorJob", 0}; // the DeliveryMode
inline constexpr SettingKey kDistSort{"DistSort", 1};   // SortByName: 1 by name, else by address
inline constexpr SettingKey kKeepSent{"KeepSent", 1000}; // how many sent memos are kept, 0: none
// The most sent memos kept, whatever KeepSent asks: each send reads the
// whole record, and the record's size bound holds this many of them.
inline constexpr std::int32_t kKeepSentMax = 10000;
} // namespace setting

// The reads take their values from one read of the file, made by the
// first of them: the settings are read once, while the main window opens.
// A missing file, section or key reads as the key's default. Each write
// reads the file afresh and replaces it once; a write that fails is not
// reported and leaves the file as it was.
class Settings {
public:
    explicit Settings(FilePath file) : file_(std::move(file)) {}

    const FilePath& File() const { return file_; }

    // Reads DonationsLink, writes the value just read back under the same
    // key (so a first start creates the file), and returns it.
    std::int32_t ReadDonationsLink() const;

    // Left, Top, Right and Bottom, read in this order.
    SavedRect ReadSavedRect() const;

    // PelmorJob as stored; the caller maps values outside the delivery
    // modes.
    std::int32_t ReadDeliveryMode() const;

    // DistSort as stored.
    std::int32_t ReadSortByName() const;

    // KeepSent: its default when it is negative or no number, at most
    // kKeepSentMax. Read only: the key is never written.
    std::int32_t ReadKeepSent() const;

    // Writes Left, Top, Right, Bottom, PelmorJob and DistSort, in this
    // order, in one replace of the file.
    void SaveSettings(const SavedRect& normalRect, std::int32_t deliveryMode, std::int32_t sortByName) const;

private:
    ProfileFile& Loaded() const;
    std::int32_t Read(const SettingKey& key) const;

    FilePath file_;
    mutable std::optional<ProfileFile> loaded_;
};

} // namespace pelmor
