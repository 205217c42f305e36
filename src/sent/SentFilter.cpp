#include "sent/SentFilter.h"

#include "text/Cp932.h"

#include <utility>

namespace pelmor {

namespace {

// A character's folded code as two bytes, high first. Fixed-width codes
// make a byte match on an even offset a match on a character.
void AppendCode(std::string& key, unsigned code)
{
    code = FoldLetterCase(code);
    key += static_cast<char>((code >> 8) & 0xFF);
    key += static_cast<char>(code & 0xFF);
}

// The key of a record's field: each of its characters.
void AppendKey(std::string& key, std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();)
        AppendCode(key, NextCharCode(text, pos));
}

// A search's key stops at its first NUL, as the character walk does, so it
// never holds the code 0 that parts a record's fields.
std::string SearchKey(std::string_view search)
{
    std::string key;
    std::size_t pos = 0;
    for (unsigned code; (code = NextCharCode(search, pos)) != 0;)
        AppendCode(key, code);
    return key;
}

bool KeyHolds(std::string_view key, std::string_view searchKey)
{
    for (std::size_t at = key.find(searchKey); at != std::string_view::npos; at = key.find(searchKey, at + 1))
        if (at % 2 == 0)
            return true;
    return false;
}

constexpr std::string_view kFieldBreak{"\0\0", 2};

// The clock label's full-width space before the stamp, which a memo's
// date line and its record keep.
constexpr std::string_view kLabelSpace = "　";

std::string RecordKey(const SentRecord& record)
{
    std::string key;
    key.reserve(2 * (record.caller.size() + record.destName.size() + record.destAddress.size() + record.memo.size()) +
                3 * kFieldBreak.size());
    for (const std::string* field : {&record.caller, &record.destName, &record.destAddress, &record.memo}) {
        AppendKey(key, *field);
        key += kFieldBreak;
    }
    return key;
}

} // namespace

SentRow SentRowOf(const SentRecord& record)
{
    std::string_view sentAt = record.sentAt;
    if (sentAt.substr(0, kLabelSpace.size()) == kLabelSpace)
        sentAt.remove_prefix(kLabelSpace.size());
    return {std::string(sentAt), record.destName.empty() ? record.destAddress : record.destName, record.caller};
}

SentFilter::SentFilter(std::vector<SentRecord> records) : records_(std::move(records))
{
    keys_.reserve(records_.size());
    for (const SentRecord& record : records_)
        keys_.push_back(RecordKey(record));
}

std::vector<std::size_t> SentFilter::Matching(std::string_view search) const
{
    const std::string searchKey = SearchKey(search);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (KeyHolds(keys_[i], searchKey))
            found.push_back(i);
    return found;
}

} // namespace pelmor
