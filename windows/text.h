// The program keeps its texts in code page 1250 (Central European) and shows them through the
// wide API, so the Czech letters come out right whatever the system's ANSI code page is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr unsigned kTextCodePage = 1250;

// A wide text with its terminating NUL, for the wide API. (A vector rather than std::wstring:
// the library's ready-made wide string would add tens of kilobytes to the program.)
class WideText {
 public:
  const wchar_t* c_str() const noexcept { return chars_.data(); }
  std::wstring_view view() const noexcept { return {chars_.data(), chars_.size() - 1}; }

 private:
  friend WideText WideFromText(std::string_view text);
  std::vector<wchar_t> chars_ = std::vector<wchar_t>(1, L'\0');
};

WideText WideFromText(std::string_view text);
std::string TextFromWide(std::wstring_view wide);

}  // namespace velmora
