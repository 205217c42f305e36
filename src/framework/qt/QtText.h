#pragma once
// The one place where the program's code page 932 text meets Qt's strings.

#include "text/Codec.h"

#include <QString>
#include <string>
#include <string_view>

namespace pelmor {

// Code page 932 straight to UTF-16, whose units Qt takes as they are (no
// byte order mark is looked for).
inline QString ToQString(std::string_view cp932)
{
    const std::u16string utf16 = Cp932ToUtf16(cp932);
    return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

// A character that code page 932 cannot hold (an emoji, say) becomes "?",
// as it does in the Windows program's controls.
inline std::string FromQString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp932(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace pelmor
