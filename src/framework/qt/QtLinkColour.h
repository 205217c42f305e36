#pragma once
// A link label's colour: the template's blue where it reads on the
// window's background, else a colour that does (a contrast of 4.5:1), kept
// so when the palette changes.

class QLabel;

namespace pelmor {

void KeepLinkColourReadable(QLabel& label);

} // namespace pelmor
