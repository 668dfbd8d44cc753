// Control identifiers and window class names, in one place: the program creates its windows
// with them and the test probe finds them by them.
#pragma once

namespace velmora {

// Window classes of the three forms.
inline constexpr wchar_t kForm1Class[] = L"Velmora.Form1";
inline constexpr wchar_t kForm2Class[] = L"Velmora.Form2";
inline constexpr wchar_t kFfClass[] = L"Velmora.ff";

enum ControlId : int {
  // Form1, the panel.
  kIdLabel1 = 101,   // title "Velmora v1.4"
  kIdEr = 102,       // coordinates
  kIdLableth = 103,  // total in pixels
  kIdLabelkm = 104,  // total in kilometres

  // Form2, the settings dialog. Ok and Storno answer Enter and Esc.
  kIdCommand1 = 1,   // "Ok" (IDOK)
  kIdCommand2 = 2,   // "Storno" (IDCANCEL)
  kIdCommand3 = 203, // page "Nastavení"
  kIdCommand4 = 204, // page "Informace"
  kIdCommand5 = 205, // page "Hodnoty"
  kIdCommand6 = 206, // "Vynuloavat"
  kIdCommand7 = 207, // "<>"
  kIdFrame1 = 211,
  kIdFrame2 = 212,
  kIdFrame3 = 213,
  kIdCheck1 = 221,
  kIdCheck2 = 222,
  kIdText1 = 231,    // Text1 .. Text6 are 231 .. 236
  kIdText2 = 232,
  kIdText3 = 233,
  kIdText4 = 234,
  kIdText5 = 235,
  kIdText6 = 236,
  kIdShape1 = 241,
  kIdShape2 = 242,
  kIdLine1 = 243,
  kIdLine2 = 244,
  kIdForm2Label1 = 251,  // "Barva pozadí"; Label1 .. Label8 of the dialog are 251 .. 258
  kIdForm2Label8 = 258,
  kIdHodnotapx = 261,
  kIdHodnotakm = 262,

  // ff's tray menu items.
  kIdMnuTrayMove = 301,      // "&Info"
  kIdMnuTraysetup = 302,     // "&Nastevení"
  kIdMnuTrayMinimize = 303,  // "&Hide"
  kIdMnuTrayMaximize = 304,  // "&Show"
  kIdMnuTrayClose = 305,     // "&Close"
};

}  // namespace velmora
