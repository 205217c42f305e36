#pragma once
// The one memo record of the main window. Texts are code page 932 bytes;
// the reason flags are 0 or 1.

#include "memo/DeliveryMode.h"

#include <cstdint>
#include <string>

namespace pelmor {

struct MemoForm {
    std::string CallerName;      // caller or visitor; at most 100 bytes when read
    std::int32_t DestIndex = -1; // index into the destination list, -1 for none
    std::int32_t PhoneCalled = 0;
    std::int32_t WillCallAgain = 0;
    std::int32_t PleaseCallBack = 0;
    std::int32_t Visited = 0;
    std::int32_t WillVisitAgain = 0;
    std::int32_t PleaseCome = 0;
    std::string CallAgainWhen;  // detail of WillCallAgain
    std::string CallBackTel;    // detail of PleaseCallBack
    std::string VisitAgainWhen; // detail of WillVisitAgain
    std::string ComePlace;      // detail of PleaseCome
    std::string MatterText;     // several lines, each break CR LF
    std::string StampText;      // what the clock label shows
    std::string BlackName;      // text of the hidden black-list box; never in a memo
    pelmor::DeliveryMode DeliveryMode = pelmor::DeliveryMode::MailerWithBody;
};

} // namespace pelmor
