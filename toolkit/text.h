// The program keeps its texts in code page 1250 (Central European) and shows them through the
// wide API, so the Czech letters come out right whatever the system's ANSI code page is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr unsigned kTextCodePage = 1250;

// A wide text with its terminating NUL, for the wide API. A short text (every readout of the
// panel) is kept in the object itself, so converting it allocates nothing; a longer one goes to
// the heap. (Not std::wstring: the library's ready-made wide string would add tens of kilobytes
// to the program.)
class WideText {
 public:
  static constexpr std::size_t kShortLength = 63;

  const wchar_t* c_str() const noexcept { return long_.empty() ? short_ : long_.data(); }
  std::wstring_view view() const noexcept { return {c_str(), length_}; }

 private:
  friend WideText WideFromText(std::string_view text);
  wchar_t short_[kShortLength + 1] = {};
  std::vector<wchar_t> long_;
  std::size_t length_ = 0;
};

WideText WideFromText(std::string_view text);
std::string TextFromWide(std::wstring_view wide);

}  // namespace velmora
