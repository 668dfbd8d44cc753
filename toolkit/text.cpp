// Code page 1250 texts to the wide API and back. See text.h.
#include "toolkit/text.h"

#include <windows.h>

namespace velmora {

// An empty text gives an empty WideText of length 0 whose c_str() points at the zeroed inline
// buffer.
WideText WideFromText(std::string_view text) {
  WideText wide;
  if (text.empty()) return wide;
  const int size = static_cast<int>(text.size());
  // Code page 1250 gives one wide character a byte, so a short text goes straight in.
  if (text.size() <= WideText::kShortLength) {
    const int length = MultiByteToWideChar(kTextCodePage, 0, text.data(), size, wide.short_,
                                           static_cast<int>(WideText::kShortLength));
    // A failed short conversion falls through to the sized path below rather than returning empty.
    if (length > 0) {
      wide.short_[length] = L'\0';
      wide.length_ = static_cast<std::size_t>(length);
      return wide;
    }
  }
  // Asks for the size first; a conversion the system refuses leaves the result empty.
  const int length = MultiByteToWideChar(kTextCodePage, 0, text.data(), size, nullptr, 0);
  if (length <= 0) return wide;
  // One slot more than the characters, zero-filled, so the heap copy is NUL-terminated for
  // c_str().
  wide.long_.resize(static_cast<size_t>(length) + 1, L'\0');
  MultiByteToWideChar(kTextCodePage, 0, text.data(), size, wide.long_.data(), length);
  wide.length_ = static_cast<std::size_t>(length);
  return wide;
}

// Same two passes as WideFromText; std::string needs no extra slot for a terminator, and a failure
// gives an empty text.
std::string TextFromWide(std::wstring_view wide) {
  std::string text;
  if (wide.empty()) return text;
  const int length = WideCharToMultiByte(kTextCodePage, 0, wide.data(),
                                         static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  if (length <= 0) return text;
  text.resize(static_cast<size_t>(length));
  WideCharToMultiByte(kTextCodePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                      length, nullptr, nullptr);
  return text;
}

}  // namespace velmora
