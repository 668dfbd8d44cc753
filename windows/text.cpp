/*
 * Converts between the program's code page 1250 texts and wide text, each with one call that
 * measures the result and a second that fills it.
 */
#include "windows/text.h"

#include <windows.h>

namespace velmora {

std::wstring WideFromText(std::string_view text) {
  std::wstring wide;
  // An empty input, or one the system cannot convert (a length of zero or less), gives an empty
  // result.
  if (text.empty()) return wide;
  const int length = MultiByteToWideChar(kTextCodePage, 0, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
  if (length <= 0) return wide;
  // Because the input size is passed explicitly, the measured length counts no terminating NUL;
  // three bytes give three wide characters.
  wide.resize(static_cast<size_t>(length));
  MultiByteToWideChar(kTextCodePage, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                      length);
  return wide;
}

std::string TextFromWide(std::wstring_view wide) {
  std::string text;
  if (wide.empty()) return text;
  // Characters with no form in code page 1250 come out as its default character, since no default
  // or flags are passed.
  const int length = WideCharToMultiByte(kTextCodePage, 0, wide.data(),
                                         static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  if (length <= 0) return text;
  text.resize(static_cast<size_t>(length));
  WideCharToMultiByte(kTextCodePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                      length, nullptr, nullptr);
  return text;
}

}  // namespace velmora
