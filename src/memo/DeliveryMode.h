#pragma once
// How a composed memo is handed on. Saved in the settings as a plain
// integer, so any value can come back; values outside the three are taken
// as MailerWithBody.

#include <cstdint>

namespace pelmor {

enum class DeliveryMode : std::int32_t {
    MailerWithBody = 0,      // the mail program, the memo as body
    MailerWithClipboard = 1, // the mail program, the memo on the clipboard
    ClipboardOnly = 2,       // only the clipboard
};

constexpr DeliveryMode ToDeliveryMode(std::int32_t value)
{
    return value >= 0 && value <= 2 ? static_cast<DeliveryMode>(value) : DeliveryMode::MailerWithBody;
}

} // namespace pelmor
