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
    QString text(static_cast<qsizetype>(cp932.size()), Qt::Uninitialized);
    text.truncate(static_cast<qsizetype>(Cp932ToUtf16(cp932, reinterpret_cast<char16_t*>(text.data()))));
    return text;
}

// A character that code page 932 cannot hold (an emoji, say) becomes "?",
// as it does in the Windows program's controls.
inline std::string FromQString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp932(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace pelmor
