// The program keeps its texts in code page 1250 (Central European) and shows them through the
// wide API, so the Czech letters come out right whatever the system's ANSI code page is.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

inline constexpr unsigned kTextCodePage = 1250;

std::wstring WideFromText(std::string_view text);
std::string TextFromWide(std::wstring_view wide);

}  // namespace velmora
