#include "platform/FileIo.h"

#include <algorithm>

namespace pelmor {

namespace {

constexpr std::size_t kRandomPartLength = 6;

bool IsLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool IsReplaceTemporaryName(std::string_view candidate, std::string_view fileName)
{
    const std::string_view ending = kReplaceTemporaryEnding;
    if (candidate.size() != fileName.size() + 1 + kRandomPartLength + ending.size() ||
        candidate.substr(0, fileName.size()) != fileName || candidate[fileName.size()] != '.' ||
        candidate.substr(candidate.size() - ending.size()) != ending)
        return false;
    const std::string_view random = candidate.substr(fileName.size() + 1, kRandomPartLength);
    return std::all_of(random.begin(), random.end(), IsLetterOrDigit);
}

} // namespace pelmor
