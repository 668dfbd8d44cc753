// A thin form toolkit over plain Win32: forms (top-level windows with Show, Hide, Unload and
// their properties in twips), the controls as real child windows of the standard classes, the
// screen, pop-up menus and the message box. Texts are code page 1250 (toolkit/text.h).
//
// What must stay true: nothing here throws (the program is built without exceptions: failures
// are results, and only running out of memory ends the program); a form counts as loaded from
// the creation of its window to WM_NCDESTROY, and the program's message loop ends when the last
// loaded form is gone.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "odometer/colour.h"
#include "toolkit/handles.h"

namespace velmora {

// The screen: size in twips and twips per pixel (1440 / the system's dpi).
namespace Screen {
double TwipsPerPixelX();
double TwipsPerPixelY();
double Width();
double Height();
}  // namespace Screen

// Whether any form is loaded. The message loop runs while one is: it cannot rely on the quit
// message alone, which a modal loop of the system's (a window being moved, a menu) may take.
bool AnyFormLoaded() noexcept;

// Position and size in twips, relative to the parent's client area.
struct Layout {
  double left;
  double top;
  double width;
  double height;
};

// A layout's rectangle in pixels at `dpi`: twips are where a layout starts, and a window's
// contents follow the DPI of its monitor.
RECT PixelsAt(const Layout& layout, int dpi) noexcept;

// What the text of the static control `control` needs drawn in `font` at `width` pixels, as the
// control draws it (DrawText with the flags of its style, DT_CALCRECT): the height of its
// lines, and a width past `width` where a word is longer than that.
SIZE StaticTextNeeds(HWND control, HFONT font, int width) noexcept;

// The program's font at `dpi`: "MS Sans Serif" 8.25 pt, Central European character set; above
// 96 dpi the TrueType face of the same design (see FormFontFace).
UniqueFont CreateFormFont(bool bold, int dpi);
// The font's face at `dpi`: the bitmap "MS Sans Serif" at 96 dpi, where its glyphs are drawn as
// designed; above it, where Windows would scale them into blocky, mis-sized ones, the TrueType
// "Microsoft Sans Serif", when `trueTypeInstalled` finds it (asked only then).
const wchar_t* FormFontFace(int dpi, bool (*trueTypeInstalled)(const wchar_t* face)) noexcept;

// Lets the registered `message` reach `window` from processes of a lower integrity level too:
// a copy run as administrator would otherwise never get it from the shell or from a second start
// by the user. Looked up by name: where the system lacks the call (before Windows 7), nothing
// changes and the program runs on.
void AllowFromLowerProcesses(HWND window, UINT message) noexcept;

// A function of `module` looked up by name, as the pointer type `Proc`: for the calls a Windows
// older than the newest lacks, or a DLL loaded only when needed. Null when the module lacks it.
template <typename Proc>
Proc ProcFrom(HMODULE module, const char* name) noexcept {
  return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Loads a DLL of the system's by its full path in the system folder, never from the program's
// own folder (a Downloads folder may hold a planted one of the same name); null when it cannot.
HMODULE LoadSystemLibrary(const wchar_t* name) noexcept;

// A message box with the given owner, in the look of the common controls 6; returns the button
// pressed.
int MsgBox(HWND owner, std::string_view text, std::string_view title, UINT flags) noexcept;

// While one lives, the controls created get the look of the common controls 6 (themed buttons,
// check boxes, edits). The program's manifest leaves them out of the process, so that the
// panel's plain labels do not load the common controls at start-up; the settings dialog and the
// message boxes are made inside one of these.
class CommonControlsLook {
 public:
  CommonControlsLook() noexcept;
  ~CommonControlsLook();
  CommonControlsLook(const CommonControlsLook&) = delete;
  CommonControlsLook& operator=(const CommonControlsLook&) = delete;

 private:
  ULONG_PTR cookie_ = 0;
  bool active_ = false;
};

class Form;

// A pop-up menu whose item clicks go to the form that owns it.
class Menu {
 public:
  bool Create(Form& owner);
  // Ends the menu first when it is open: a close can unload its form while the system's menu
  // loop shows it.
  void Destroy() noexcept;
  // A caption "-" makes a separator; "&" marks the access key.
  void Append(UINT id, std::string_view caption);
  HMENU Handle() const noexcept { return menu_.get(); }
  void Click(UINT id) const noexcept;

 private:
  UniqueMenu menu_;
  Form* owner_ = nullptr;
};

// A control keeps its state (shown or hidden, text, value) in the object before its window is
// created, and the window starts with it: a form may create its controls' windows only when it
// is first shown.
class Control {
 public:
  HWND hWnd() const noexcept { return hwnd_; }
  bool Visible() const noexcept;
  void SetVisible(bool visible) noexcept;
  // Moves the window to `pixels` (in its parent's client area) and gives it `font` (none for a
  // control without text), as a form laid out again for another DPI does.
  void Place(const RECT& pixels, HFONT font) noexcept;

 protected:
  // Creates the child window at the bottom of its siblings, so that creation order is the
  // stacking order from the top and the tab order. WS_VISIBLE in `style` is dropped while the
  // control is set hidden.
  bool CreateChild(HWND parent, int id, const wchar_t* windowClass, DWORD style, DWORD exStyle,
                   const Layout& layout, std::string_view text, HFONT font) noexcept;
  HWND hwnd_ = nullptr;
  bool visible_ = true;
};

// A label: a STATIC control; its background is the parent's (WM_CTLCOLORSTATIC).
class Label : public Control {
 public:
  // The window starts with `caption`, which may be the label's own Caption().
  bool Create(HWND parent, int id, const Layout& layout, std::string_view caption, DWORD align,
              HFONT font) noexcept;
  const std::string& Caption() const noexcept { return caption_; }
  // Takes the text; its window is given it only when it differs from the one the window shows
  // and the label is not held.
  void SetCaption(std::string_view caption);
  // A held label (on a hidden form) keeps the texts it is given without putting them on its
  // window; let go, its window takes the latest one.
  void Hold(bool held);
  // How many times any label's text has really been set on its window since start.
  static unsigned long Repaints() noexcept { return repaints_; }
  Colour ForeColor() const noexcept { return foreColor_; }
  void SetForeColor(Colour colour) noexcept;

 private:
  void ShowCaption();

  std::string caption_;
  Colour foreColor_ = 0;
  bool held_ = false;
  bool windowBehind_ = false;  // the window shows an older text than caption_
  static inline unsigned long repaints_ = 0;
};

class Button : public Control {
 public:
  bool Create(HWND parent, int id, const Layout& layout, std::string_view caption, bool isDefault,
              HFONT font) noexcept;
};

// A check box with its box on the right of the text.
enum class BoxSide { kLeft, kRight };

class CheckBox : public Control {
 public:
  bool Create(HWND parent, int id, const Layout& layout, std::string_view caption, BoxSide box,
              HFONT font) noexcept;
  int Value() const noexcept;
  void SetValue(int value) noexcept;

 private:
  int value_ = 0;  // until the window exists
};

class TextBox : public Control {
 public:
  bool Create(HWND parent, int id, const Layout& layout, int maxLength, Colour tint,
              HFONT font) noexcept;
  std::string Text() const;
  void SetText(std::string_view text);
  // WM_CTLCOLOREDIT: the tint, and dark text on it.
  HBRUSH Paint(HDC dc) const noexcept;

 private:
  Colour tint_ = 0;
  UniqueBrush brush_;
  std::string text_;  // until the window exists
};

// A frame: a container window holding a group box with the caption; its children are placed
// relative to it and hidden with it. It passes its children's notices on to the form.
class Frame : public Control {
 public:
  static bool Register(HINSTANCE instance);
  bool Create(HWND parent, int id, const Layout& layout, std::string_view caption,
              HFONT font) noexcept;
  // Puts the group box below the children once they are all created.
  void Complete() noexcept;
  // Control::Place, the group box with it.
  void Place(const RECT& pixels, HFONT font) noexcept;

 private:
  HWND groupBox_ = nullptr;
};

// A solid rectangle with a thin black border, filled with the last colour set.
class Shape : public Control {
 public:
  bool Create(HWND parent, int id, const Layout& layout) noexcept;
  void SetFillColor(Colour colour) noexcept;
  HBRUSH Paint() const noexcept { return brush_.get(); }

 private:
  Colour fill_ = 0;
  UniqueBrush brush_;
};

// A vertical or horizontal line, one pixel wide, in a system colour. Its layout is zero across.
class Line : public Control {
 public:
  bool Create(HWND parent, int id, const Layout& layout, int sysColour) noexcept;
  HBRUSH Paint() const noexcept { return GetSysColorBrush(sysColour_); }

 private:
  int sysColour_ = 0;
};

// A form: one top-level window. Derived forms create their window and controls in their Load,
// then run their Form_Load.
class Form {
 public:
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  HWND hWnd() const noexcept { return hwnd_; }
  void Show() noexcept;
  void Hide() noexcept;
  // Raises Form_Unload and destroys the window with its controls.
  void Unload() noexcept;

  bool Visible() const noexcept;
  int WindowState() const noexcept;  // 0 normal, 1 minimised, 2 maximised
  void SetWindowState(int state) noexcept;
  double Left() const noexcept;  // twips, screen coordinates
  double Top() const noexcept;
  double Width() const noexcept;
  double Height() const noexcept;
  void Move(double left, double top) noexcept;  // twips
  const std::string& Caption() const noexcept { return caption_; }
  void SetCaption(std::string caption);
  const std::string& Tag() const noexcept { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Colour BackColor() const noexcept { return backColor_; }
  void SetBackColor(Colour colour) noexcept;
  HICON Icon() const noexcept;
  void SetFocus() noexcept;
  // Shows the menu at the cursor (or at `at`, in screen points) and returns after the choice,
  // its click already handled; false when the menu closed without one.
  bool PopupMenu(const Menu& menu, const POINT* at = nullptr) noexcept;

  virtual void MenuClick(UINT id) noexcept;

  // Registers a form's window class with the program's icon.
  static bool RegisterFormClass(HINSTANCE instance, const wchar_t* name, UINT style,
                                HBRUSH background) noexcept;

 protected:
  ~Form() = default;

  struct Design {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
    double left;  // twips; CW_USEDEFAULT for the system's choice
    double top;
    double clientWidth;
    double clientHeight;
    std::string_view caption;
    HWND owner;
  };
  bool CreateFormWindow(const Design& design) noexcept;

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept = 0;
  virtual void Form_Unload() noexcept {}
  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  // WM_ERASEBKGND in the form's BackColor.
  LRESULT EraseBackground(HDC dc) noexcept;
  HBRUSH BackBrush() const noexcept { return backBrush_.get(); }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Destroyed() noexcept;

  HWND hwnd_ = nullptr;
  std::string caption_;
  std::string tag_;
  Colour backColor_ = 0;
  UniqueBrush backBrush_;
  bool unloading_ = false;
};

}  // namespace velmora
