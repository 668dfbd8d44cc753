// velmora_probe: reads and pokes the running program's windows from another process, for the
// end-to-end tests. Forms and controls are named as the program names them, from the table in
// toolkit/control_ids.h: FORM is Form1, Form2 or ff, and NAME one of that form's controls
// (Form1's lableth, Form2's Label1), and ff's menu items by the menu's table in tray/tray_menu.h
// (ff's mnuTrayClose). An unknown form or name is an error
// (exit 2) and never a number, so that a script cannot drift from the program's ids. A window
// of another program is named by its class as class=CLASS (the bench's floor program); it has
// no named controls. Texts are printed as UTF-8, one answer per line; the exit code says
// whether the thing asked for was there (3: the window did not answer in time).
//
//   wait FORM [ms]             a visible-or-hidden top-level window of FORM exists; prints
//                              "present" or "absent" (in a wine virtual desktop the exit code
//                              does not come back: a script judges by the text)
//   gone FORM [ms]             no window of FORM exists any more; prints the same words
//   window FORM                visible, topmost, tool window, rectangle, foreground, iconic,
//                              taskbar (whether the shell gives it a taskbar button), title
//   style FORM NAME            a control's style and extended style, in hexadecimal
//   manifest PATH ID           the manifest resource ID of the program file PATH, as text
//   icon PATH ID               the frames of the icon resource ID of the program file PATH, one
//                              a line: width x height, bits per pixel, bitmap or png, and the
//                              size of the icon Windows makes of the frame (made=0x0: none)
//   text FORM NAME             a control's text
//   caught X Y TOTAL [ms]      waits up to MS (default 10000) for the cursor to arrive at X, Y
//                              (seen elsewhere first), then for the panel to read "X x Y" and
//                              TOTAL pixels, polling every millisecond; prints the milliseconds
//                              from the one to the other (exit 1: not in time, or the cursor
//                              was there already, and what the panel showed)
//   children FORM              every child: name (its id where the table has none), class,
//                              visible, rectangle, text
//   client FORM                the screen rectangle "x y w h" of FORM's client area
//   dpi FORM                   the DPI awareness in effect for FORM's window (awareness=0
//                              unaware, 1 system, 2 per monitor; v2=1 for the second kind of
//                              per-monitor awareness), as Windows has it (a compatibility
//                              setting or Wine's own may override the manifest), the window's
//                              DPI as GetDpiForWindow tells it, and its monitor's
//   captions FORM              every visible static child with a text: name, its client size
//                              and the size its text needs in the design's font (8.25 pt) at
//                              its DPI, at that width, drawn as the static draws it
//                              ("NAME w h needs_w needs_h")
//   click FORM NAME            presses a button (BM_CLICK)
//   settext FORM NAME TEXT     replaces an edit box's text
//   checked FORM NAME          0 or 1
//   syscommand FORM minimize|restore|close
//   move FORM X Y              moves the window's top left corner to X, Y
//   close FORM                 WM_CLOSE, posted
//   moveclose FORM X Y         moves the cursor to X, Y (SetCursorPos: no input announces it)
//                              and posts WM_CLOSE at once: the program takes the close before
//                              any timer of its own can see the move; prints "posted"
//   sendclose FORM [ms]        waits up to MS (default 30000) for a window of FORM, polling
//                              every millisecond, then sends it WM_CLOSE and waits for the
//                              answer: a close that arrives while the program's start-up still
//                              runs, inside the first call in which it takes sent messages
//   endsession FORM            WM_QUERYENDSESSION, then WM_ENDSESSION
//   queryendsession FORM       WM_QUERYENDSESSION alone (a session end that another program
//                              then refuses); prints the answer
//   suspend FORM               WM_POWERBROADCAST with PBT_APMSUSPEND, as before a sleep
//   taskbarcreated FORM        the shell's "TaskbarCreated" message, as after an Explorer restart
//   menu                       whether a pop-up menu is open, and its items (ff's names) where
//                              the system lends another process the menu (Wine does not)
//   menuitems                  the tray menu's items as the program's table builds them, in its
//                              order, one a line as "menu" prints them: name and caption, "-"
//                              for a separator
//   msgbox                     title and texts of an open message box
//   rect FORM|menu|msgbox      the screen rectangle "x y w h" of FORM's window, of the open
//                              pop-up menu or of the open message box (exit 1 when none)
//   pressmsgbox                presses the open message box's OK
//   guiresources FORM          GDI and USER objects of the process owning the window
//   command FORM NAME [COUNT]  posts WM_COMMAND with the control's id (BN_CLICKED) to the window
//                              COUNT times (default 1), as if the button were pressed again and
//                              again; NAME may be a menu item (ff's mnuTrayMove)
//   traydelete FORM            deletes the window's tray icon (id 0), as a shell that restarts
//                              loses every icon
//   lock PATH MS               opens an existing file with no sharing, prints "locked", holds it
//                              for MS milliseconds and closes it (exit 1 if it cannot be opened)
//   repaints FORM              how many times the program has set a label's text since it
//                              started (its answer to the registered "Velmora.RepaintCount")
//   sleepsafter X Y [ms]       the test build: prints "watching" once it has seen the cursor
//                              away from X, Y; waits up to MS (default 20000) for it to arrive
//                              there, then asks Form1's tick count every 5 ms until it has
//                              stood still for a second, and prints the milliseconds from the
//                              cursor's arrival to the last tick (exit 1: not in time)
//   started FORM               whether the program says its start-up is over (its first tick
//                              after the start-up set the window's "Velmora.Started"): prints
//                              "started", or "starting" and exit 1; every build, the shipped
//                              one too, whatever the settings
//   ticks FORM                 the test build's counts since it started: the odometer's ticks
//                              the timer messages and the pointer's raw input its panel took
//                              ("ticks=N wakeups=M inputs=K"), the
//                              answers to the registered "Velmora.TickCount"
//   displaychange FORM         WM_DISPLAYCHANGE with the screen's size, as after a change of
//                              resolution or of monitors
//   workareachange FORM        WM_SETTINGCHANGE with SPI_SETWORKAREA, as when the taskbar moves
//   workarea                   the primary monitor's work area: left top right bottom
//   version PATH               the version resource of a program file as Explorer's properties
//                              show it: the numbers, the first translation, and the texts of
//                              that translation's string block, as NAME=VALUE lines (exit 1
//                              without a version resource)
//   balloon                    the notification balloons on screen (visible tooltip windows with
//                              the balloon style, of any process: Wine's tray shows them), one
//                              a line with its rectangle; "no balloon" and exit 1 when none is
//                              shown
//   hold PATH MS [FORM NAME]   opens an existing file as an antivirus scan or a backup does,
//                              letting others read and write it but not delete or replace it,
//                              and prints "held"; with FORM NAME it then presses that button
//                              (BM_CLICK, posted) and waits until the program has begun to save
//                              (PATH.tmp exists; up to 30 s); it holds the file MS milliseconds
//                              more and closes it
//   session FORM EVENT [other] sends WM_WTSSESSION_CHANGE for this session (with "other", for
//                              another session, as on a terminal server); EVENT is lock,
//                              unlock, consoledisconnect, consoleconnect, remotedisconnect or
//                              remoteconnect
//   fullscreen MS [maximized] [at X Y]
//                              a window of its own over the whole primary monitor (with "at",
//                              the monitor that holds the point X, Y; a borderless popup; with
//                              "maximized", a window with a caption and a frame, maximised
//                              there), brought to the foreground; prints "shown" and its
//                              rectangle, keeps it MS milliseconds, closes it and prints "gone"
//   applydisplay               applies the display settings again (ChangeDisplaySettingsEx with
//                              none), as a control panel does: the system reads the monitors
//                              again and tells every window with WM_DISPLAYCHANGE; prints the
//                              result (exit 1 unless DISP_CHANGE_SUCCESSFUL)
//   monitors                   the monitors as the system sees them, one a line in its order:
//                              the rectangle "x y w h", the work area "x y w h", and primary=1
//                              for the main one (exit 1 when it sees none)
//   zorder                     the shown top-level windows, top first as the system stacks
//                              them, one a line: the form's name (class=CLASS for another
//                              program's window) and whether it is topmost
//   settings-keys              the keys of the settings file as the program knows them, in the
//                              writer's order, one a line: name and kind (count, check or text),
//                              so that the scripts check a written file against the program's
//                              own table
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/settings_keys.h"
#include "system/messages.h"
#include "toolkit/constants.h"
#include "toolkit/control_ids.h"
#include "tray/tray_menu.h"

namespace {

using velmora::FormEntry;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

// A code page 1250 text of the program's (a caption of its tray menu) as UTF-8.
std::string Utf8FromCp1250(const char* text) {
  const int size = MultiByteToWideChar(1250, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(size > 0 ? size : 1), L'\0');
  MultiByteToWideChar(1250, 0, text, -1, wide.data(), size);
  wide.resize(wide.size() - 1);
  return Utf8(wide);
}

std::wstring Wide(const char* utf8) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), size);
  out.resize(static_cast<size_t>(size > 0 ? size - 1 : 0));
  return out;
}

// Control characters are shown escaped so that a test can tell "\r" from "\r\n".
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

// Opens an existing file as another program holding it would, and says so (`said`) at once, so
// that a script waits for that line; prints why and gives INVALID_HANDLE_VALUE when it cannot.
HANDLE OpenToHold(const char* path, DWORD access, DWORD sharing, const char* said) {
  HANDLE file = CreateFileW(Wide(path).c_str(), access, sharing, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::printf("cannot open %s (error %lu)\n", path, GetLastError());
  } else {
    std::printf("%s\n", said);
  }
  std::fflush(stdout);
  return file;
}

// Sends a question to another process's window and returns the answer. A window that does not
// answer ends the probe with exit code 3, so that a test can tell a busy program from an empty
// answer and ask again.
DWORD_PTR Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_BLOCK, 2000, &answer)) {
    std::fprintf(stderr, "no answer to message 0x%04X from window %p (error %lu)\n", message,
                 static_cast<void*>(window), GetLastError());
    std::exit(3);
  }
  return answer;
}

std::wstring WindowText(HWND window) {
  wchar_t buffer[1024] = {};
  // WM_GETTEXT works across processes, where GetWindowText would not ask the window.
  Ask(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

std::wstring ClassOf(HWND window) {
  wchar_t buffer[256] = {};
  GetClassNameW(window, buffer, 256);
  return buffer;
}

int Usage() {
  std::fputs("usage: velmora_probe COMMAND [FORM [NAME]] ...: FORM is Form1, Form2 or ff, NAME\n"
             "one of its controls in toolkit/control_ids.h or ff's menu items in\n"
             "tray/tray_menu.h (the commands: see the source)\n",
             stderr);
  return 2;
}

// A window argument: one of the program's forms, or class=CLASS for another program's window.
struct Target {
  const FormEntry* form;  // nullptr for class=CLASS
  std::wstring windowClass;
  std::string shown;  // as the script wrote it, for messages
};

Target TargetOf(const char* arg) {
  constexpr char kClassPrefix[] = "class=";
  if (std::strncmp(arg, kClassPrefix, sizeof kClassPrefix - 1) == 0) {
    return {nullptr, Wide(arg + sizeof kClassPrefix - 1), arg};
  }
  const FormEntry* form = velmora::FindForm(arg);
  if (form == nullptr) {
    std::fprintf(stderr, "no form named \"%s\"; the forms are:", arg);
    for (const FormEntry& entry : velmora::kForms) {
      std::fprintf(stderr, " %.*s", static_cast<int>(entry.name.size()), entry.name.data());
    }
    std::fputs(" (or class=CLASS)\n", stderr);
    std::exit(2);
  }
  return {form, form->windowClass, arg};
}

HWND Find(const Target& target) { return FindWindowW(target.windowClass.c_str(), nullptr); }

HWND FindOrFail(const Target& target) {
  HWND window = Find(target);
  if (!window) {
    std::printf("no window of %s\n", target.shown.c_str());
    std::exit(1);
  }
  return window;
}

HWND FormWindow(const char* arg) { return FindOrFail(TargetOf(arg)); }

// The id of the target form's control NAME. A name the table lacks ends the probe with exit
// code 2 and the form's names, as a misspelt command does.
int ControlIdOf(const Target& target, const char* name) {
  const bool isFf = target.form != nullptr && target.form->form == velmora::FormId::kFf;
  const velmora::TrayMenuText* item = isFf ? velmora::FindTrayMenuText(name) : nullptr;
  const int id = item != nullptr          ? item->id
                 : target.form != nullptr ? velmora::FindControlId(target.form->form, name)
                                          : 0;
  if (id == 0) {
    std::fprintf(stderr, "no control named \"%s\" on %s", name, target.shown.c_str());
    if (target.form != nullptr) {
      std::fputs("; its controls are:", stderr);
      for (const velmora::ControlEntry& entry : velmora::kControls) {
        if (entry.form != target.form->form) continue;
        std::fprintf(stderr, " %.*s", static_cast<int>(entry.name.size()), entry.name.data());
      }
      if (isFf) {
        for (const velmora::TrayMenuText& text : velmora::kTrayMenuTexts) {
          std::fprintf(stderr, " %.*s", static_cast<int>(text.name.size()), text.name.data());
        }
      }
    }
    std::fputc('\n', stderr);
    std::exit(2);
  }
  return id;
}

// The control's name in the table, or its id as a number where the table has none.
std::string ControlNameOf(const FormEntry* form, int id) {
  const velmora::TrayMenuText* item = form != nullptr && form->form == velmora::FormId::kFf
                                          ? velmora::FindTrayMenuText(id)
                                          : nullptr;
  const std::string_view name = item != nullptr   ? item->name
                                : form != nullptr ? velmora::FindControlName(form->form, id)
                                                  : std::string_view{};
  return name.empty() ? std::to_string(id) : std::string(name);
}

struct ChildSearch {
  int id;
  HWND found;
};

BOOL CALLBACK MatchId(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<ChildSearch*>(param);
  if (GetDlgCtrlID(child) == search->id) {
    search->found = child;
    return FALSE;
  }
  return TRUE;
}

// The target's control NAME. EnumChildWindows walks nested children too (controls inside the
// dialog's frames).
HWND Control(const Target& target, const char* name) {
  const int id = ControlIdOf(target, name);
  ChildSearch search{id, nullptr};
  EnumChildWindows(FindOrFail(target), MatchId, reinterpret_cast<LPARAM>(&search));
  if (!search.found) {
    std::printf("no control %s (id %d) in the window of %s\n", name, id, target.shown.c_str());
    std::exit(1);
  }
  return search.found;
}

int CALLBACK NoteTrueType(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found) {
  if ((type & TRUETYPE_FONTTYPE) == 0) return 1;
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// The program's font for `control`, made here as the design asks for it at its monitor's DPI (a
// font's handle is the program's own, and Wine does not pass WM_GETFONT between a 32-bit and a
// 64-bit process): 8.25 pt, Central European, the bitmap face at 96 dpi, above it the TrueType
// face where one with those characters is installed.
// The effective DPI of the monitor that holds `window` (shcore's GetDpiForMonitor, by name), else
// the system's. GetDpiForWindow is no help here: Wine answers 96 for another process's window.
int MonitorDpiOf(HWND window) {
  using ForMonitorProc = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  HMODULE shcore = LoadLibraryW(L"shcore.dll");
  const auto forMonitor = shcore == nullptr ? nullptr
                                            : reinterpret_cast<ForMonitorProc>(
                                                  reinterpret_cast<void (*)()>(
                                                      GetProcAddress(shcore, "GetDpiForMonitor")));
  UINT x = 0;
  UINT y = 0;
  if (forMonitor != nullptr &&
      SUCCEEDED(forMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), 0, &x, &y))) {
    return static_cast<int>(y);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

HFONT ProgramFontFor(HWND control) {
  const int dpi = MonitorDpiOf(control);
  HDC screen = GetDC(nullptr);
  LOGFONTW font = {};
  // The design's 8.25 pt, written here rather than taken from the program's constant, so that
  // a program whose font has another size is measured against the design, not against itself.
  constexpr double kDesignPoints = 8.25;
  font.lfHeight = -static_cast<LONG>(std::floor(kDesignPoints * dpi / 72.0 + 0.5));
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = velmora::kCentralEuropeanCharset;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
  lstrcpynW(font.lfFaceName, velmora::kTrueTypeFontFace, LF_FACESIZE);
  bool trueType = false;
  if (dpi > velmora::kBitmapFontDpi) {
    EnumFontFamiliesExW(screen, &font, NoteTrueType, reinterpret_cast<LPARAM>(&trueType), 0);
  }
  ReleaseDC(nullptr, screen);
  if (!trueType) lstrcpynW(font.lfFaceName, velmora::kFontFace, LF_FACESIZE);
  return CreateFontIndirectW(&font);
}

BOOL CALLBACK PrintCaption(HWND child, LPARAM param) {
  const auto* form = reinterpret_cast<const FormEntry*>(param);
  const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
  const LONG_PTR type = style & SS_TYPEMASK;
  const std::wstring text = WindowText(child);
  if (ClassOf(child) != L"Static" || !IsWindowVisible(child) || text.empty() || type > SS_RIGHT) {
    return TRUE;
  }
  HFONT font = ProgramFontFor(child);
  if (font == nullptr) {
    std::printf("%s: no font to measure with\n", ControlNameOf(form, GetDlgCtrlID(child)).c_str());
    return TRUE;
  }
  RECT client{};
  GetClientRect(child, &client);
  // As a static of that style draws its text.
  UINT flags = DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK;
  if (type == SS_CENTER) flags |= DT_CENTER;
  if (type == SS_RIGHT) flags |= DT_RIGHT;
  if (style & SS_NOPREFIX) flags |= DT_NOPREFIX;
  RECT needs = {0, 0, client.right, 0};
  HDC dc = GetDC(nullptr);
  HGDIOBJ before = SelectObject(dc, font);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needs, flags);
  SelectObject(dc, before);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  std::printf("%s %ld %ld %ld %ld\n", ControlNameOf(form, GetDlgCtrlID(child)).c_str(),
              client.right, client.bottom, needs.right - needs.left, needs.bottom - needs.top);
  return TRUE;
}

// The awareness in effect for `window`, asked of user32 by name (Windows 10 1607 and later; Wine).
int PrintDpi(HWND window) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  using ContextProc = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
  using AwarenessProc = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
  using EqualProc = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
  using DpiProc = UINT(WINAPI*)(HWND);
  const auto context = reinterpret_cast<ContextProc>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetWindowDpiAwarenessContext")));
  const auto awareness = reinterpret_cast<AwarenessProc>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
  const auto equal = reinterpret_cast<EqualProc>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, "AreDpiAwarenessContextsEqual")));
  const auto dpi = reinterpret_cast<DpiProc>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetDpiForWindow")));
  if (context == nullptr || awareness == nullptr || equal == nullptr || dpi == nullptr) {
    std::printf("this system cannot tell a window's DPI awareness\n");
    return 1;
  }
  const DPI_AWARENESS_CONTEXT windowContext = context(window);
  std::printf("awareness=%d v2=%d window_dpi=%u monitor_dpi=%d\n",
              static_cast<int>(awareness(windowContext)),
              equal(windowContext, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ? 1 : 0,
              dpi(window), MonitorDpiOf(window));
  return 0;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM param) {
  const auto* form = reinterpret_cast<const FormEntry*>(param);
  RECT r{};
  GetWindowRect(child, &r);
  std::printf("%s\t%s\t%d\t%ld,%ld,%ld,%ld\t%s\n", ControlNameOf(form, GetDlgCtrlID(child)).c_str(),
              Utf8(ClassOf(child)).c_str(), IsWindowVisible(child) ? 1 : 0, r.left, r.top,
              r.right - r.left, r.bottom - r.top, Escaped(Utf8(WindowText(child))).c_str());
  return TRUE;
}

int Wait(const Target& target, int ms, bool present) {
  for (int waited = 0;; waited += 50) {
    const bool found = Find(target) != nullptr;
    if (found == present || waited >= ms) {
      std::printf("%s\n", found ? "present" : "absent");
      return found == present ? 0 : 1;
    }
    Sleep(50);
  }
}

// Waits up to `patience` ms until the cursor, seen away from X, Y first, arrives there, polling
// every millisecond; says "watching" once it has seen it away, when asked to, so that a script
// moves it only then. False, said, when it does not arrive in time.
bool AwaitCursor(long x, long y, DWORD patience, bool sayWatching) {
  const DWORD start = GetTickCount();
  POINT cursor{};
  bool away = false;
  for (;;) {
    const bool sampled = GetCursorPos(&cursor) != FALSE;
    const bool there = sampled && cursor.x == x && cursor.y == y;
    if (there && away) return true;
    if (sampled && !there && !away) {
      away = true;
      if (sayWatching) {
        std::printf("watching\n");
        std::fflush(stdout);
      }
    }
    if (GetTickCount() - start > patience) {
      std::printf("the cursor did not arrive\n");
      return false;
    }
    Sleep(1);
  }
}

struct DialogSearch {
  HWND found;
};

BOOL CALLBACK MatchMessageBox(HWND window, LPARAM param) {
  if (ClassOf(window) == L"#32770" && IsWindowVisible(window)) {
    reinterpret_cast<DialogSearch*>(param)->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND OpenMessageBox() {
  DialogSearch search{nullptr};
  EnumWindows(MatchMessageBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

BOOL CALLBACK PrintStatic(HWND child, LPARAM) {
  const std::wstring cls = ClassOf(child);
  if (_wcsicmp(cls.c_str(), L"Static") != 0) return TRUE;
  const std::wstring text = WindowText(child);
  if (!text.empty()) std::printf("text\t%s\n", Escaped(Utf8(text)).c_str());
  return TRUE;
}

// The shell gives a shown top-level window a taskbar button unless it is a tool window, or it is
// owned and does not ask for one with WS_EX_APPWINDOW.
bool TaskbarButton(HWND window) {
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (!IsWindowVisible(window) || (exStyle & WS_EX_TOOLWINDOW)) return false;
  return GetWindow(window, GW_OWNER) == nullptr || (exStyle & WS_EX_APPWINDOW);
}

// A program file opened for its resources only, without running it (either bitness).
struct ResourceFile {
  explicit ResourceFile(const char* path)
      : module(LoadLibraryExW(Wide(path).c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
    if (module == nullptr) std::printf("cannot open %s (error %lu)\n", path, GetLastError());
  }
  ~ResourceFile() {
    if (module != nullptr) FreeLibrary(module);
  }
  ResourceFile(const ResourceFile&) = delete;
  ResourceFile& operator=(const ResourceFile&) = delete;

  // The bytes of resource ID of TYPE; empty when there is none.
  std::string Read(int id, LPCWSTR type) const {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const char* data = loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    return data != nullptr ? std::string(data, SizeofResource(module, found)) : std::string();
  }

  HMODULE module;
};

int PrintManifest(const char* path, int id) {
  const ResourceFile file(path);
  if (file.module == nullptr) return 1;
  const std::string text = file.Read(id, MAKEINTRESOURCEW(24));  // RT_MANIFEST
  if (text.empty()) {
    std::printf("no manifest %d in %s\n", id, path);
    return 1;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  return 0;
}

// The frames of icon ID as Windows finds them: the group's entries, each frame's own image
// (a bitmap, or PNG from Vista on) and the size of the icon Windows makes of it.
int PrintIcon(const char* path, int id) {
  const ResourceFile file(path);
  if (file.module == nullptr) return 1;
  const std::string group = file.Read(id, MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  // GRPICONDIR: reserved, type, count (WORDs); then one 14-byte GRPICONDIRENTRY a frame.
  constexpr size_t kDirSize = 6, kEntrySize = 14;
  if (group.size() < kDirSize) {
    std::printf("no icon %d in %s\n", id, path);
    return 1;
  }
  auto byte = [&](size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(group[at])); };
  auto word = [&](size_t at) { return byte(at) | byte(at + 1) << 8; };
  const unsigned count = word(4);
  if (group.size() < kDirSize + count * kEntrySize) {
    std::printf("icon %d: a group of %u frames in %zu bytes\n", id, count, group.size());
    return 1;
  }
  for (unsigned i = 0; i < count; ++i) {
    const size_t entry = kDirSize + i * kEntrySize;
    const int width = byte(entry) == 0 ? 256 : static_cast<int>(byte(entry));
    const int height = byte(entry + 1) == 0 ? 256 : static_cast<int>(byte(entry + 1));
    const unsigned bits = word(entry + 6);
    std::string image = file.Read(static_cast<int>(word(entry + 12)), MAKEINTRESOURCEW(3));  // RT_ICON
    const bool png = image.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
    // What Windows makes of the frame: the size of the icon's colour bitmap (0x0: none).
    BITMAP made{};
    HICON icon = image.empty() ? nullptr
                               : CreateIconFromResourceEx(
                                     reinterpret_cast<PBYTE>(image.data()),
                                     static_cast<DWORD>(image.size()), TRUE, 0x00030000, width,
                                     height, LR_DEFAULTCOLOR);
    ICONINFO info{};
    if (icon != nullptr && GetIconInfo(icon, &info)) {
      if (info.hbmColor != nullptr) GetObjectW(info.hbmColor, sizeof made, &made);
      if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
      if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    }
    if (icon != nullptr) DestroyIcon(icon);
    std::printf("%dx%d bits=%u %s made=%ldx%ld\n", width, height, bits, png ? "png" : "bitmap",
                made.bmWidth, made.bmHeight);
  }
  return 0;
}

// The version resource, read by the calls Explorer's properties page makes: the fixed numbers,
// the first translation, and the texts looked up in the string block that translation names.
// A string block whose name differs from the translation shows no texts at all.
int PrintVersion(const char* path) {
  const std::wstring file = Wide(path);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  if (size == 0) {
    std::printf("no version resource in %s (error %lu)\n", path, GetLastError());
    return 1;
  }
  std::string data(size, '\0');
  if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data())) {
    std::printf("cannot read the version resource (error %lu)\n", GetLastError());
    return 1;
  }
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    auto print = [](const char* name, DWORD ms, DWORD ls) {
      std::printf("%s=%u.%u.%u.%u\n", name, static_cast<unsigned>(HIWORD(ms)),
                  static_cast<unsigned>(LOWORD(ms)), static_cast<unsigned>(HIWORD(ls)),
                  static_cast<unsigned>(LOWORD(ls)));
    };
    print("FileVersionNumber", fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    print("ProductVersionNumber", fixed->dwProductVersionMS, fixed->dwProductVersionLS);
  }
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
      length < 2 * sizeof(WORD)) {
    std::printf("no translation\n");
    return 0;
  }
  const auto* translation = static_cast<const WORD*>(value);
  wchar_t block[16] = {};
  std::swprintf(block, 16, L"%04X%04X", translation[0], translation[1]);
  std::printf("Translation=%s\n", Utf8(block).c_str());
  for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                              L"LegalCopyright", L"OriginalFilename", L"ProductName",
                              L"ProductVersion", L"Comments"}) {
    const std::wstring query = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
    if (VerQueryValueW(data.data(), query.c_str(), &value, &length) && length > 0) {
      std::printf("%s=%s\n", Utf8(name).c_str(),
                  Escaped(Utf8(static_cast<const wchar_t*>(value))).c_str());
    }
  }
  return 0;
}

BOOL CALLBACK PrintBalloon(HWND window, LPARAM count) {
  if (_wcsicmp(ClassOf(window).c_str(), TOOLTIPS_CLASSW) != 0 || !IsWindowVisible(window) ||
      (GetWindowLongPtrW(window, GWL_STYLE) & TTS_BALLOON) == 0) {
    return TRUE;
  }
  RECT r{};
  GetWindowRect(window, &r);
  std::printf("balloon\t%ld,%ld,%ld,%ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

constexpr wchar_t kFullScreenClass[] = L"Velmora.Probe.FullScreen";

LRESULT CALLBACK FullScreenProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT r{};
    GetClientRect(window, &r);
    FillRect(reinterpret_cast<HDC>(wParam), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A full-screen program as a video player or a game makes one, held for `ms` while its messages
// are answered.
int ShowFullScreen(int ms, bool maximized, POINT on) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = FullScreenProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kFullScreenClass;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  RegisterClassW(&windowClass);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromPoint(on, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    std::printf("no monitor at %ld, %ld (error %lu)\n", on.x, on.y, GetLastError());
    return 1;
  }
  const RECT& area = monitor.rcMonitor;
  // A maximised window opens on its monitor first: the system maximises it where it stands.
  HWND window = maximized
                    ? CreateWindowExW(0, kFullScreenClass, L"probe", WS_OVERLAPPEDWINDOW,
                                      area.left + 100, area.top + 100, 400, 300, nullptr, nullptr,
                                      windowClass.hInstance, nullptr)
                    : CreateWindowExW(0, kFullScreenClass, L"probe", WS_POPUP, area.left, area.top,
                                      area.right - area.left, area.bottom - area.top, nullptr,
                                      nullptr, windowClass.hInstance, nullptr);
  if (window == nullptr) {
    std::printf("no window (error %lu)\n", GetLastError());
    return 1;
  }
  ShowWindow(window, maximized ? SW_SHOWMAXIMIZED : SW_SHOW);
  SetForegroundWindow(window);
  RECT r{};
  GetWindowRect(window, &r);
  std::printf("shown %ld %ld %ld %ld zoomed=%d\n", r.left, r.top, r.right - r.left,
              r.bottom - r.top, IsZoomed(window) ? 1 : 0);
  std::fflush(stdout);
  const DWORD started = GetTickCount();
  for (;;) {
    const DWORD waited = GetTickCount() - started;
    if (waited >= static_cast<DWORD>(ms)) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(ms) - waited, QS_ALLINPUT);
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  DestroyWindow(window);
  std::printf("gone\n");
  return 0;
}

BOOL CALLBACK PrintMonitor(HMONITOR handle, HDC, LPRECT, LPARAM count) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(handle, &info)) return TRUE;
  const RECT& r = info.rcMonitor;
  const RECT& w = info.rcWork;
  std::printf("%ld %ld %ld %ld %ld %ld %ld %ld primary=%d\n", r.left, r.top, r.right - r.left,
              r.bottom - r.top, w.left, w.top, w.right - w.left, w.bottom - w.top,
              (info.dwFlags & MONITORINFOF_PRIMARY) ? 1 : 0);
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK PrintStacked(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) return TRUE;
  const std::wstring windowClass = ClassOf(window);
  std::string name = "class=" + Utf8(windowClass);
  for (const FormEntry& entry : velmora::kForms) {
    if (windowClass == entry.windowClass) name = std::string(entry.name);
  }
  std::printf("%s\t%d\n", name.c_str(),
              (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0);
  return TRUE;
}

}  // namespace

// Per-monitor aware, as the program is: rectangles, DPIs and fonts as the program has them, not
// as they would be scaled for a program that knows nothing of DPI.
void BeAwareOfDpi() {
  using SetProc = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  const auto set = reinterpret_cast<SetProc>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
  if (set == nullptr || !set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) SetProcessDPIAware();
}

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  BeAwareOfDpi();
  const std::string command = argv[1];
  auto arg = [&](int i) -> const char* {
    if (i >= argc) std::exit(Usage());
    return argv[i];
  };

  if (command == "wait" || command == "gone") {
    return Wait(TargetOf(arg(2)), argc > 3 ? std::atoi(argv[3]) : 10000, command == "wait");
  }

  if (command == "window") {
    HWND window = FormWindow(arg(2));
    RECT r{};
    GetWindowRect(window, &r);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    std::printf("visible=%d topmost=%d toolwindow=%d x=%ld y=%ld w=%ld h=%ld foreground=%d iconic=%d taskbar=%d title=%s\n",
                IsWindowVisible(window) ? 1 : 0, (exStyle & WS_EX_TOPMOST) ? 1 : 0,
                (exStyle & WS_EX_TOOLWINDOW) ? 1 : 0, r.left, r.top, r.right - r.left,
                r.bottom - r.top, GetForegroundWindow() == window ? 1 : 0,
                IsIconic(window) ? 1 : 0, TaskbarButton(window) ? 1 : 0,
                Utf8(WindowText(window)).c_str());
    return 0;
  }
  if (command == "style") {
    HWND control = Control(TargetOf(arg(2)), arg(3));
    std::printf("style=0x%08lx exstyle=0x%08lx\n",
                static_cast<unsigned long>(GetWindowLongPtrW(control, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongPtrW(control, GWL_EXSTYLE)));
    return 0;
  }
  if (command == "manifest") return PrintManifest(arg(2), std::atoi(arg(3)));
  if (command == "icon") return PrintIcon(arg(2), std::atoi(arg(3)));
  if (command == "text") {
    HWND control = Control(TargetOf(arg(2)), arg(3));
    std::printf("%s\n", Escaped(Utf8(WindowText(control))).c_str());
    return 0;
  }
  if (command == "caught") {
    const long x = std::atol(arg(2));
    const long y = std::atol(arg(3));
    const std::wstring total = Wide(arg(4));
    const DWORD patience = argc > 5 ? static_cast<DWORD>(std::atol(argv[5])) : 10000;
    const Target panel = TargetOf("Form1");
    HWND coordinates = Control(panel, "er");
    HWND pixels = Control(panel, "lableth");
    const std::wstring shown = Wide((std::to_string(x) + " x " + std::to_string(y)).c_str());
    if (!AwaitCursor(x, y, patience, false)) return 1;
    const DWORD arrived = GetTickCount();
    while (WindowText(coordinates) != shown || WindowText(pixels) != total) {
      if (GetTickCount() - arrived > patience) {
        std::printf("shows %s, %s\n", Utf8(WindowText(coordinates)).c_str(),
                    Utf8(WindowText(pixels)).c_str());
        return 1;
      }
      Sleep(1);
    }
    std::printf("%lu\n", static_cast<unsigned long>(GetTickCount() - arrived));
    return 0;
  }
  if (command == "children") {
    const Target target = TargetOf(arg(2));
    EnumChildWindows(FindOrFail(target), PrintChild, reinterpret_cast<LPARAM>(target.form));
    return 0;
  }
  if (command == "client") {
    HWND window = FormWindow(arg(2));
    RECT r{};
    GetClientRect(window, &r);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
  }
  if (command == "dpi") return PrintDpi(FormWindow(arg(2)));
  if (command == "captions") {
    const Target target = TargetOf(arg(2));
    EnumChildWindows(FindOrFail(target), PrintCaption, reinterpret_cast<LPARAM>(target.form));
    return 0;
  }
  if (command == "click") {
    HWND control = Control(TargetOf(arg(2)), arg(3));
    // Posted, so that a message box the click opens does not block the probe.
    PostMessageW(control, BM_CLICK, 0, 0);
    return 0;
  }
  if (command == "settext") {
    HWND control = Control(TargetOf(arg(2)), arg(3));
    const std::wstring text = Wide(arg(4));
    SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_BLOCK,
                        2000, nullptr);
    return 0;
  }
  if (command == "checked") {
    HWND control = Control(TargetOf(arg(2)), arg(3));
    std::printf("%d\n", Ask(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
    return 0;
  }
  if (command == "syscommand") {
    HWND window = FormWindow(arg(2));
    const std::string what = arg(3);
    const WPARAM code = what == "minimize" ? SC_MINIMIZE : what == "restore" ? SC_RESTORE : SC_CLOSE;
    PostMessageW(window, WM_SYSCOMMAND, code, 0);
    return 0;
  }
  if (command == "command") {
    const Target target = TargetOf(arg(2));
    const int id = ControlIdOf(target, arg(3));
    HWND window = FindOrFail(target);
    const int count = argc > 4 ? std::atoi(argv[4]) : 1;
    // The control's handle goes with the message when the window has such a control, as a
    // real click sends it; the window's own handler looks only at the id.
    ChildSearch search{id, nullptr};
    EnumChildWindows(window, MatchId, reinterpret_cast<LPARAM>(&search));
    int posted = 0;
    for (int i = 0; i < count; ++i) {
      if (!PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                        reinterpret_cast<LPARAM>(search.found))) {
        break;
      }
      ++posted;
    }
    std::printf("posted=%d\n", posted);
    return posted == count ? 0 : 1;
  }
  if (command == "traydelete") {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = FormWindow(arg(2));
    data.uID = 0;
    const BOOL deleted = Shell_NotifyIconW(NIM_DELETE, &data);
    std::printf("deleted=%d\n", deleted ? 1 : 0);
    return deleted ? 0 : 1;
  }
  if (command == "lock") {
    const DWORD ms = static_cast<DWORD>(std::atol(arg(3)));
    HANDLE file = OpenToHold(arg(2), GENERIC_READ | GENERIC_WRITE, 0 /* no sharing */, "locked");
    if (file == INVALID_HANDLE_VALUE) return 1;
    Sleep(ms);
    CloseHandle(file);
    return 0;
  }
  if (command == "move") {
    SetWindowPos(FormWindow(arg(2)), nullptr, std::atoi(arg(3)), std::atoi(arg(4)), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
  }
  if (command == "close") {
    PostMessageW(FormWindow(arg(2)), WM_CLOSE, 0, 0);
    return 0;
  }
  if (command == "moveclose") {
    HWND window = FormWindow(arg(2));
    const int x = std::atoi(arg(3));
    const int y = std::atoi(arg(4));
    // Back to back: the close is queued before any timer message the program could take.
    if (!SetCursorPos(x, y) || !PostMessageW(window, WM_CLOSE, 0, 0)) {
      std::printf("not posted (error %lu)\n", GetLastError());
      return 1;
    }
    std::printf("posted\n");
    return 0;
  }
  if (command == "sendclose") {
    const Target target = TargetOf(arg(2));
    const int ms = argc > 3 ? std::atoi(argv[3]) : 30000;
    HWND window = nullptr;
    for (int waited = 0; (window = Find(target)) == nullptr; ++waited) {
      if (waited >= ms) {
        std::printf("no window of %s\n", target.shown.c_str());
        return 1;
      }
      Sleep(1);
    }
    DWORD_PTR answer = 0;
    const bool answered =
        SendMessageTimeoutW(window, WM_CLOSE, 0, 0, SMTO_NORMAL, 30000, &answer) != 0;
    std::printf("answered=%d\n", answered ? 1 : 0);
    return 0;
  }
  if (command == "endsession") {
    HWND window = FormWindow(arg(2));
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &answer);
    std::printf("queryendsession=%d\n", static_cast<int>(answer));
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, nullptr);
    return 0;
  }
  if (command == "queryendsession") {
    const DWORD_PTR answer = Ask(FormWindow(arg(2)), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    std::printf("queryendsession=%d\n", static_cast<int>(answer));
    return 0;
  }
  if (command == "suspend") {
    const DWORD_PTR answer = Ask(FormWindow(arg(2)), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    std::printf("powerbroadcast=%d\n", static_cast<int>(answer));
    return 0;
  }
  if (command == "taskbarcreated") {
    const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    PostMessageW(FormWindow(arg(2)), message, 0, 0);
    return 0;
  }
  if (command == "menu") {
    HWND popup = FindWindowW(L"#32768", nullptr);  // the pop-up menus' class
    if (!popup || !IsWindowVisible(popup)) {
      std::printf("no menu open\n");
      return 1;
    }
    HMENU menu = reinterpret_cast<HMENU>(Ask(popup, 0x01E1 /* MN_GETHMENU */, 0, 0));
    const FormEntry* trayMenu = velmora::FindForm("ff");  // the only menu the program opens
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
      wchar_t buffer[256] = {};
      MENUITEMINFOW info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID;
      info.dwTypeData = buffer;
      info.cch = 256;
      GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
      if (info.fType & MFT_SEPARATOR) {
        std::printf("-\n");
      } else {
        std::printf("%s\t%s\n", ControlNameOf(trayMenu, static_cast<int>(info.wID)).c_str(),
                    Utf8(buffer).c_str());
      }
    }
    return 0;
  }
  if (command == "menuitems") {
    for (const velmora::TrayMenuText& item : velmora::kTrayMenuTexts) {
      if (item.separatorBefore) std::printf("-\n");
      std::printf("%.*s\t%s\n", static_cast<int>(item.name.size()), item.name.data(),
                  Utf8FromCp1250(item.caption.text).c_str());
    }
    return 0;
  }
  if (command == "msgbox") {
    HWND box = OpenMessageBox();
    if (!box) {
      std::printf("no message box\n");
      return 1;
    }
    std::printf("title\t%s\n", Utf8(WindowText(box)).c_str());
    EnumChildWindows(box, PrintStatic, 0);
    return 0;
  }
  if (command == "rect") {
    const std::string what = arg(2);
    HWND window = what == "menu"     ? FindWindowW(L"#32768", nullptr)
                  : what == "msgbox" ? OpenMessageBox()
                                     : FormWindow(what.c_str());
    RECT r{};
    if (!window || !IsWindowVisible(window) || !GetWindowRect(window, &r)) return 1;
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
  }
  if (command == "pressmsgbox") {
    HWND box = OpenMessageBox();
    if (!box) return 1;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return 0;
  }
  if (command == "guiresources") {
    DWORD pid = 0;
    GetWindowThreadProcessId(FormWindow(arg(2)), &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid);
    if (!process) return 1;
    std::printf("gdi=%lu user=%lu\n", GetGuiResources(process, GR_GDIOBJECTS),
                GetGuiResources(process, GR_USEROBJECTS));
    CloseHandle(process);
    return 0;
  }
  if (command == "started") {
    const bool started = GetPropW(FormWindow(arg(2)), velmora::kStartedPropertyName) != nullptr;
    std::printf(started ? "started\n" : "starting\n");
    return started ? 0 : 1;
  }
  if (command == "repaints") {
    // The program counts the label texts it has really changed; unchanged texts are not set.
    const UINT message = RegisterWindowMessageW(velmora::kRepaintCountMessageName);
    DWORD_PTR count = 0;
    if (!SendMessageTimeoutW(FormWindow(arg(2)), message, 0, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG,
                             2000, &count)) {
      std::printf("no answer\n");
      return 1;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(count));
    return 0;
  }
  if (command == "sleepsafter") {
    const long x = std::atol(arg(2));
    const long y = std::atol(arg(3));
    const DWORD patience = argc > 4 ? static_cast<DWORD>(std::atol(argv[4])) : 20000;
    constexpr DWORD kStillFor = 1000;  // ms without a tick: asleep
    const UINT message = RegisterWindowMessageW(velmora::kTickCountMessageName);
    HWND window = FormWindow("Form1");
    const auto ticks = [window, message]() -> DWORD_PTR {
      DWORD_PTR count = 0;
      if (!SendMessageTimeoutW(window, message, velmora::kTickCount, 0,
                               SMTO_BLOCK | SMTO_ABORTIFHUNG, 2000, &count)) {
        std::printf("no answer\n");
        std::exit(1);
      }
      return count;
    };
    if (!AwaitCursor(x, y, patience, true)) return 1;
    const DWORD arrived = GetTickCount();
    DWORD lastTick = arrived;
    DWORD_PTR count = ticks();
    while (GetTickCount() - lastTick < kStillFor) {
      if (GetTickCount() - arrived > patience) {
        std::printf("still ticking after %lu ms\n", static_cast<unsigned long>(patience));
        return 1;
      }
      Sleep(5);
      const DWORD_PTR now = ticks();
      if (now != count) {
        count = now;
        lastTick = GetTickCount();
      }
    }
    std::printf("%lu\n", static_cast<unsigned long>(lastTick - arrived));
    return 0;
  }
  if (command == "ticks") {
    const UINT message = RegisterWindowMessageW(velmora::kTickCountMessageName);
    HWND window = FormWindow(arg(2));
    DWORD_PTR ticks = 0;
    DWORD_PTR wakeups = 0;
    DWORD_PTR inputs = 0;
    const auto ask = [window, message](WPARAM which, DWORD_PTR& count) {
      return SendMessageTimeoutW(window, message, which, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG, 2000,
                                 &count) != 0;
    };
    if (!ask(velmora::kTickCount, ticks) || !ask(velmora::kTimerWakeupCount, wakeups) ||
        !ask(velmora::kPointerInputCount, inputs)) {
      std::printf("no answer\n");
      return 1;
    }
    std::printf("ticks=%llu wakeups=%llu inputs=%llu\n", static_cast<unsigned long long>(ticks),
                static_cast<unsigned long long>(wakeups), static_cast<unsigned long long>(inputs));
    return 0;
  }
  if (command == "version") return PrintVersion(arg(2));
  if (command == "displaychange") {
    // As the system sends it after a change of resolution: the new bits per pixel and size.
    const LPARAM size = MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    Ask(FormWindow(arg(2)), WM_DISPLAYCHANGE, 32, size);
    return 0;
  }
  if (command == "workareachange") {
    Ask(FormWindow(arg(2)), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    return 0;
  }
  if (command == "workarea") {
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    std::printf("%ld %ld %ld %ld\n", work.left, work.top, work.right, work.bottom);
    return 0;
  }
  if (command == "balloon") {
    int count = 0;
    EnumWindows(PrintBalloon, reinterpret_cast<LPARAM>(&count));
    if (count == 0) std::printf("no balloon\n");
    return count > 0 ? 0 : 1;
  }
  if (command == "hold") {
    const std::wstring path = Wide(arg(2));
    const DWORD ms = static_cast<DWORD>(std::atol(arg(3)));
    HANDLE file = OpenToHold(arg(2), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, "held");
    if (file == INVALID_HANDLE_VALUE) return 1;
    if (argc > 5) {
      PostMessageW(Control(TargetOf(argv[4]), argv[5]), BM_CLICK, 0, 0);
      const std::wstring temporary = path + L".tmp";
      const DWORD started = GetTickCount();
      while (GetFileAttributesW(temporary.c_str()) == INVALID_FILE_ATTRIBUTES &&
             GetTickCount() - started < 30000) {
        Sleep(1);
      }
    }
    Sleep(ms);
    CloseHandle(file);
    return 0;
  }
  if (command == "fullscreen") {
    bool maximized = false;
    POINT on = {0, 0};  // the primary monitor's top left
    for (int i = 3; i < argc; ++i) {
      const std::string word = argv[i];
      if (word == "maximized") {
        maximized = true;
      } else if (word == "at" && i + 2 < argc) {
        on = {std::atoi(argv[i + 1]), std::atoi(argv[i + 2])};
        i += 2;
      } else {
        return Usage();
      }
    }
    return ShowFullScreen(std::atoi(arg(2)), maximized, on);
  }
  if (command == "applydisplay") {
    const LONG result = ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr);
    std::printf("result=%ld\n", result);
    return result == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
  }
  if (command == "monitors") {
    int count = 0;
    EnumDisplayMonitors(nullptr, nullptr, PrintMonitor, reinterpret_cast<LPARAM>(&count));
    return count > 0 ? 0 : 1;
  }
  if (command == "zorder") {
    EnumWindows(PrintStacked, 0);
    return 0;
  }
  if (command == "settings-keys") {
    for (const velmora::SettingsKey& key : velmora::kSettingsKeys) {
      const char* kind = key.kind == velmora::KeyKind::kCount   ? "count"
                         : key.kind == velmora::KeyKind::kCheck ? "check"
                                                                : "text";
      std::printf("%.*s %s\n", static_cast<int>(key.name.size()), key.name.data(), kind);
    }
    return 0;
  }
  if (command == "session") {
    const struct {
      const char* name;
      WPARAM event;
    } events[] = {
        {"lock", WTS_SESSION_LOCK},
        {"unlock", WTS_SESSION_UNLOCK},
        {"consoledisconnect", WTS_CONSOLE_DISCONNECT},
        {"consoleconnect", WTS_CONSOLE_CONNECT},
        {"remotedisconnect", WTS_REMOTE_DISCONNECT},
        {"remoteconnect", WTS_REMOTE_CONNECT},
    };
    HWND window = FormWindow(arg(2));
    const std::string what = arg(3);
    for (const auto& event : events) {
      if (what != event.name) continue;
      DWORD session = 0;
      ProcessIdToSessionId(GetCurrentProcessId(), &session);
      if (argc > 4) {
        if (std::string(argv[4]) != "other") return Usage();
        session += 1;
      }
      // Sent, so that the program has acted on it when the probe ends.
      Ask(window, WM_WTSSESSION_CHANGE, event.event, static_cast<LPARAM>(session));
      return 0;
    }
    return Usage();
  }
  return Usage();
}
