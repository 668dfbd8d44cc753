// The form toolkit over Win32: forms, controls, menus, the message box. See toolkit.h.
#include "toolkit/toolkit.h"

#include <windowsx.h>

#include <vector>

#include "toolkit/constants.h"
#include "toolkit/geometry.h"
#include "toolkit/text.h"

namespace velmora {

namespace {

// Forms whose window exists; the message loop ends when the last one goes.
int gLoadedForms = 0;

// The menu that PopupMenu shows at the moment, if any.
const Menu* gOpenMenu = nullptr;

// The activation context of the common controls 6; null until first asked for.
HANDLE gCommonControlsContext = nullptr;

// The class of the container window behind each Frame; Frame::Register registers it with
// FrameProcedure, and Frame::Create needs it registered first.
const wchar_t kFrameClass[] = L"Velmora.Frame";

// The screen's dpi across and down: the system DPI, which does not change while the program
// runs, so each is asked for once (twips are turned into pixels on every move of the panel).
// Screen positions convert by it alone; sizes inside a window follow its monitor (PixelsAt).
int gScreenDpiX = 0;
int gScreenDpiY = 0;

// Any index other than LOGPIXELSX reads and fills the vertical cache; a device that answers 0
// leaves the cache empty, so the next call asks again.
int ScreenDpi(int index) {
  int& cached = index == LOGPIXELSX ? gScreenDpiX : gScreenDpiY;
  if (cached != 0) return cached;
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return 96;  // asked again next time
  cached = GetDeviceCaps(screen, index);
  ReleaseDC(nullptr, screen);
  return cached;
}

int Px(double twips, double twipsPerPixel) { return PixelsFromTwips(twips, twipsPerPixel); }

// The executable's own module, used for every class and window the toolkit creates.
HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

}  // namespace

// True from the first form's WM_NCCREATE, where Procedure counts it, until Destroyed has uncounted
// the last one.
bool AnyFormLoaded() noexcept { return gLoadedForms > 0; }

// --- Screen ----------------------------------------------------------------------------------

namespace Screen {
double TwipsPerPixelX() { return TwipsPerPixelFromDpi(ScreenDpi(LOGPIXELSX)); }
double TwipsPerPixelY() { return TwipsPerPixelFromDpi(ScreenDpi(LOGPIXELSY)); }
// The primary screen's size in twips: 1920 pixels at 96 dpi is 28800 twips.
double Width() { return GetSystemMetrics(SM_CXSCREEN) * TwipsPerPixelX(); }
double Height() { return GetSystemMetrics(SM_CYSCREEN) * TwipsPerPixelY(); }
}  // namespace Screen

namespace {

// Called once for each font of the family; returning 0 ends the enumeration at the first TrueType
// one after marking the bool passed through found.
int CALLBACK NoteTrueTypeFace(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found) {
  if ((type & TRUETYPE_FONTTYPE) == 0) return 1;  // look on
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// Whether a TrueType font of the face with Central European characters is installed.
bool TrueTypeFaceInstalled(const wchar_t* face) noexcept {
  // Only the character set and the face name narrow the enumeration; a face longer than
  // LF_FACESIZE would be cut to fit with its NUL.
  LOGFONTW wanted = {};
  wanted.lfCharSet = kCentralEuropeanCharset;
  lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
  HDC screen = GetDC(nullptr);
  // Without a screen DC the face counts as missing, and the form falls back to the bitmap face.
  if (screen == nullptr) return false;
  bool found = false;
  EnumFontFamiliesExW(screen, &wanted, NoteTrueTypeFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

}  // namespace

// At 96 dpi or below the probe is not even called; above it the TrueType face is used only when
// the probe finds it, e.g. 120 dpi with it installed gives the TrueType face.
const wchar_t* FormFontFace(int dpi, bool (*trueTypeInstalled)(const wchar_t* face)) noexcept {
  if (dpi <= kBitmapFontDpi || !trueTypeInstalled(kTrueTypeFontFace)) return kFontFace;
  return kTrueTypeFontFace;
}

// Right and bottom come from the far edge in twips, not from left plus a rounded width: at 15
// twips a pixel, left 1000 and width 1000 give 67 and 133, where adding two rounded 67s would give
// 134 and overlap a neighbour that starts at 2000 twips.
RECT PixelsAt(const Layout& layout, int dpi) noexcept {
  const double tpp = TwipsPerPixelFromDpi(dpi);
  // The edges, each rounded once: controls that touch in twips touch in pixels.
  return {Px(layout.left, tpp), Px(layout.top, tpp), Px(layout.left + layout.width, tpp),
          Px(layout.top + layout.height, tpp)};
}

// Measures the control's own text in the given font for a fixed width, translating its static
// style into DrawText flags so the size matches how the control wraps, aligns and shows
// ampersands; it returns {0, 0} when no DC can be had.
SIZE StaticTextNeeds(HWND control, HFONT font, int width) noexcept {
  const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
  const LONG_PTR type = style & SS_TYPEMASK;
  UINT flags = DT_CALCRECT | DT_EXPANDTABS;
  // Only the left-no-wrap and simple types keep to one line; every other type wraps at word
  // breaks, so the returned height grows with the text.
  if (type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE) flags |= DT_WORDBREAK;
  if (type == SS_CENTER) flags |= DT_CENTER;
  if (type == SS_RIGHT) flags |= DT_RIGHT;
  if (style & SS_NOPREFIX) flags |= DT_NOPREFIX;
  const int length = GetWindowTextLengthW(control);
  std::vector<wchar_t> text(static_cast<size_t>(length) + 1, L'\0');
  // A zero or failed copy is measured as an empty text.
  const int copied = GetWindowTextW(control, text.data(), length + 1);
  RECT needs = {0, 0, width, 0};
  HDC dc = GetDC(control);
  if (dc == nullptr) return {0, 0};
  // The font is selected only for the measurement and the DC's own object is put back before the
  // DC is released.
  HGDIOBJ before = SelectObject(dc, font);
  DrawTextW(dc, text.data(), copied > 0 ? copied : 0, &needs, flags);
  SelectObject(dc, before);
  ReleaseDC(control, dc);
  return {needs.right - needs.left, needs.bottom - needs.top};
}

// A negative height asks GDI for the character height in pixels: MulDiv(825, 96, 7200) is 11 at 96
// dpi, and 13.75 rounds to 14 at 120 dpi.
UniqueFont CreateFormFont(bool bold, int dpi) {
  const int height = -MulDiv(kFontSizeHundredthsPt, dpi, 7200);
  return UniqueFont(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                kCentralEuropeanCharset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                FormFontFace(dpi, TrueTypeFaceInstalled)));
}

// Lets the message reach this window from processes of lower integrity; a null window or message 0
// does nothing.
void AllowFromLowerProcesses(HWND window, UINT message) noexcept {
  if (window == nullptr || message == 0) return;
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return;
  using FilterProc = BOOL(WINAPI*)(HWND, UINT, DWORD, PCHANGEFILTERSTRUCT);
  // The filter function is found by name at run time, so where user32 lacks it the call quietly
  // does nothing.
  const auto allow = ProcFrom<FilterProc>(user32, "ChangeWindowMessageFilterEx");
  if (allow != nullptr) allow(window, message, MSGFLT_ALLOW, nullptr);
}

// Loads a DLL by its full path in the system directory rather than by the search order; null when
// the directory is unknown or the path with its separator and NUL would not fit MAX_PATH.
HMODULE LoadSystemLibrary(const wchar_t* name) noexcept {
  wchar_t path[MAX_PATH];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  const size_t nameLength = static_cast<size_t>(lstrlenW(name));
  if (length == 0 || length + 1 + nameLength >= MAX_PATH) return nullptr;
  path[length] = L'\\';
  // The count left after the directory and the backslash, so the name and its NUL fit exactly
  // within path.
  lstrcpynW(path + length + 1, name, static_cast<int>(MAX_PATH - length - 1));
  return LoadLibraryW(path);
}

// The common controls look is active for the box's whole life; both WideText temporaries live
// until the end of the call, so their pointers stay valid while the box is up.
int MsgBox(HWND owner, std::string_view text, std::string_view title, UINT flags) noexcept {
  const CommonControlsLook look;
  return MessageBoxW(owner, WideFromText(text).c_str(), WideFromText(title).c_str(), flags);
}

// --- CommonControlsLook ----------------------------------------------------------------------

namespace {

// The activation context of the program's second manifest (the common controls 6), made the
// first time it is needed; INVALID_HANDLE_VALUE when it cannot be had, and the controls then
// keep the system's plain look.
HANDLE CommonControlsContext() noexcept {
  // INVALID_HANDLE_VALUE is not null, so a failed creation is remembered too and never tried
  // again.
  if (gCommonControlsContext != nullptr) return gCommonControlsContext;
  wchar_t program[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
  ACTCTXW context = {};
  context.cbSize = sizeof context;
  context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
  // The program's path goes in only when it fit the buffer; a name cut at MAX_PATH is not passed
  // on.
  context.lpSource = length > 0 && length < MAX_PATH ? program : nullptr;
  context.hModule = Instance();
  context.lpResourceName = MAKEINTRESOURCEW(kCommonControlsManifestId);
  gCommonControlsContext = CreateActCtxW(&context);
  return gCommonControlsContext;
}

}  // namespace

// active_ is set only when the context exists and its activation succeeded, and the destructor
// deactivates with that cookie only then; activation contexts form a stack, so nested looks must
// end in the reverse order they began.
CommonControlsLook::CommonControlsLook() noexcept {
  HANDLE context = CommonControlsContext();
  active_ = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie_);
}

CommonControlsLook::~CommonControlsLook() {
  if (active_) DeactivateActCtx(0, cookie_);
}

// --- Menu ------------------------------------------------------------------------------------

bool Menu::Create(Form& owner) {
  // The owner is kept for Click; a second Create frees the previous menu through reset.
  owner_ = &owner;
  menu_.reset(CreatePopupMenu());
  return static_cast<bool>(menu_);
}

// A menu being tracked by PopupMenu is closed first, ending its loop, before its handle is
// destroyed.
void Menu::Destroy() noexcept {
  if (gOpenMenu == this) EndMenu();
  menu_.reset();
}

void Menu::Append(UINT id, std::string_view caption) {
  // The caption "-" makes a separator and the id is ignored.
  if (caption == "-") {
    AppendMenuW(menu_.get(), MF_SEPARATOR, 0, nullptr);
  } else {
    AppendMenuW(menu_.get(), MF_STRING, id, WideFromText(caption).c_str());
  }
}

// Before Create there is no owner and the click is dropped.
void Menu::Click(UINT id) const noexcept {
  if (owner_ != nullptr) owner_->MenuClick(id);
}

// --- Controls --------------------------------------------------------------------------------

bool Control::Visible() const noexcept { return hwnd_ != nullptr && IsWindowVisible(hwnd_); }

// The wish is kept even without a window, so CreateChild can leave WS_VISIBLE out when the control
// is made later.
void Control::SetVisible(bool visible) noexcept {
  visible_ = visible;
  if (hwnd_ != nullptr) ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}

// The font goes in without a redraw, then the single invalidate with erase repaints the control
// once at its new place and size.
void Control::Place(const RECT& pixels, HFONT font) noexcept {
  if (hwnd_ == nullptr) return;
  if (font != nullptr) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowPos(hwnd_, nullptr, pixels.left, pixels.top, pixels.right - pixels.left,
               pixels.bottom - pixels.top, SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

// Position and size are each converted on their own at the screen dpi, not edge by edge as
// PixelsAt does; the id travels in the menu argument, as child windows take their id there.
bool Control::CreateChild(HWND parent, int id, const wchar_t* windowClass, DWORD style,
                          DWORD exStyle, const Layout& layout, std::string_view text,
                          HFONT font) noexcept {
  const double tx = Screen::TwipsPerPixelX();
  const double ty = Screen::TwipsPerPixelY();
  if (!visible_) style &= ~WS_VISIBLE;
  hwnd_ = CreateWindowExW(exStyle, windowClass, WideFromText(text).c_str(),
                          style | WS_CHILD | WS_CLIPSIBLINGS, Px(layout.left, tx),
                          Px(layout.top, ty), Px(layout.width, tx), Px(layout.height, ty), parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
  if (hwnd_ == nullptr) return false;
  // Each new child goes beneath the siblings already made, so earlier controls stay on top where
  // they overlap.
  SetWindowPos(hwnd_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (font != nullptr) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return true;
}

bool Label::Create(HWND parent, int id, const Layout& layout, std::string_view caption,
                   DWORD align, HFONT font) noexcept {
  caption_.assign(caption);  // safe also when `caption` is caption_ itself
  // The window is created with the current caption, so nothing is pending.
  windowBehind_ = false;
  return CreateChild(parent, id, L"STATIC", WS_VISIBLE | align | SS_NOPREFIX, 0, layout,
                     caption_, font);
}

// An unchanged caption costs nothing; a changed one waits while the label is held and reaches the
// window once Hold(false) comes.
void Label::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_.assign(caption);
  windowBehind_ = true;
  if (!held_) ShowCaption();
}

// However many captions were set while held, releasing sends at most one text to the window.
void Label::Hold(bool held) {
  held_ = held;
  if (!held_) ShowCaption();
}

// With no window yet the caption stays pending; repaints_ counts the texts actually sent to the
// window.
void Label::ShowCaption() {
  if (!windowBehind_ || hwnd_ == nullptr) return;
  windowBehind_ = false;
  ++repaints_;
  SetWindowTextW(hwnd_, WideFromText(caption_).c_str());
}

// Repaints only when the colour really changes.
void Label::SetForeColor(Colour colour) noexcept {
  if (colour == foreColor_) return;
  foreColor_ = colour;
  if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, TRUE);
}

bool Button::Create(HWND parent, int id, const Layout& layout, std::string_view caption,
                    bool isDefault, HFONT font) noexcept {
  return CreateChild(parent, id, L"BUTTON",
                     WS_VISIBLE | WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0,
                     layout, caption, font);
}

// With the box on the right the text sits left of it; a value set before creation is pushed into
// the new window.
bool CheckBox::Create(HWND parent, int id, const Layout& layout, std::string_view caption,
                      BoxSide box, HFONT font) noexcept {
  const DWORD side = box == BoxSide::kRight ? BS_LEFTTEXT : 0;
  if (!CreateChild(parent, id, L"BUTTON",
                   WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE | side, 0, layout,
                   caption, font)) {
    return false;
  }
  SetValue(value_);
  return true;
}

// Once the window exists its check state is the value, since the automatic box changes it on each
// click.
int CheckBox::Value() const noexcept {
  if (hwnd_ == nullptr) return value_;
  return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void CheckBox::SetValue(int value) noexcept {
  // Any nonzero value stores 1.
  value_ = value != 0 ? 1 : 0;
  if (hwnd_ != nullptr) SendMessageW(hwnd_, BM_SETCHECK, value_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The brush and tint are set before the window exists, and text_ set before Create becomes the
// box's first text.
bool TextBox::Create(HWND parent, int id, const Layout& layout, int maxLength, Colour tint,
                     HFONT font) noexcept {
  tint_ = tint;
  brush_.reset(CreateSolidBrush(tint));
  if (!CreateChild(parent, id, L"EDIT", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                   WS_EX_CLIENTEDGE, layout, text_, font)) {
    return false;
  }
  text_.clear();  // the window holds the text from now on
  // Limits typing only: the settings load may put a longer text in.
  SendMessageW(hwnd_, EM_LIMITTEXT, static_cast<WPARAM>(maxLength), 0);
  return true;
}

// Characters that have no code page 1250 form come back as the system's default character.
std::string TextBox::Text() const {
  if (hwnd_ == nullptr) return text_;
  const int length = GetWindowTextLengthW(hwnd_);
  std::vector<wchar_t> wide(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd_, wide.data(), length + 1);
  return TextFromWide({wide.data(), static_cast<size_t>(copied > 0 ? copied : 0)});
}

// Before the window exists the text waits in text_ for Create.
void TextBox::SetText(std::string_view text) {
  if (hwnd_ == nullptr) {
    text_.assign(text);
    return;
  }
  SetWindowTextW(hwnd_, WideFromText(text).c_str());
}

// Paints on the tint with black digits and hands back the tint's brush for the rest of the box.
HBRUSH TextBox::Paint(HDC dc) const noexcept {
  SetBkColor(dc, tint_);
  SetTextColor(dc, kTintTextColor);
  return brush_.get();
}

namespace {

// A frame passes on what its children tell their parent, so the form handles it.
LRESULT CALLBACK FrameProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The parent's answer is returned unchanged, which matters for the colour messages, whose answer
  // is the brush to paint with.
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return SendMessageW(GetParent(hwnd), message, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

// Must run before any Frame::Create; the background is a system colour index plus one, as window
// classes expect.
bool Frame::Register(HINSTANCE instance) {
  WNDCLASSEXW frameClass = {};
  frameClass.cbSize = sizeof frameClass;
  frameClass.lpfnWndProc = FrameProcedure;
  frameClass.hInstance = instance;
  frameClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  frameClass.lpszClassName = kFrameClass;
  return RegisterClassExW(&frameClass) != 0;
}

// WS_EX_CONTROLPARENT lets Tab move into the frame's children; the group box that draws the
// caption and border fills the frame's client area.
bool Frame::Create(HWND parent, int id, const Layout& layout, std::string_view caption,
                   HFONT font) noexcept {
  if (!CreateChild(parent, id, kFrameClass, WS_VISIBLE, WS_EX_CONTROLPARENT, layout, "", font)) {
    return false;
  }
  RECT inside = {};
  GetClientRect(hwnd_, &inside);
  groupBox_ = CreateWindowExW(0, L"BUTTON", WideFromText(caption).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, 0, 0,
                              inside.right, inside.bottom, hwnd_, nullptr, Instance(), nullptr);
  // A failed group box still leaves the frame window made.
  if (groupBox_ == nullptr) return false;
  SendMessageW(groupBox_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return true;
}

// To call after the frame's controls are made: CreateChild put each one beneath the group box, and
// this moves the group box beneath them all.
void Frame::Complete() noexcept {
  SetWindowPos(groupBox_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The group box stays at 0, 0 inside the frame and takes its full new size.
void Frame::Place(const RECT& pixels, HFONT font) noexcept {
  Control::Place(pixels, font);
  if (groupBox_ == nullptr) return;
  if (font != nullptr) SendMessageW(groupBox_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowPos(groupBox_, nullptr, 0, 0, pixels.right - pixels.left, pixels.bottom - pixels.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  InvalidateRect(groupBox_, nullptr, TRUE);
}

// A bordered static whose fill is the brush set by SetFillColor.
bool Shape::Create(HWND parent, int id, const Layout& layout) noexcept {
  return CreateChild(parent, id, L"STATIC", WS_VISIBLE | WS_BORDER, 0, layout, "", nullptr);
}

void Shape::SetFillColor(Colour colour) noexcept {
  // The first call always makes a brush, even when the colour equals the stored one.
  if (colour == fill_ && brush_) return;
  fill_ = colour;
  brush_.reset(CreateSolidBrush(colour));
  if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, TRUE);
}

bool Line::Create(HWND parent, int id, const Layout& layout, int sysColour) noexcept {
  sysColour_ = sysColour;
  // One pixel across.
  Layout drawn = layout;
  // At 96 dpi this is 15 twips, which Px turns into exactly 1 pixel.
  if (drawn.width == 0) drawn.width = Screen::TwipsPerPixelX();
  if (drawn.height == 0) drawn.height = Screen::TwipsPerPixelY();
  return CreateChild(parent, id, L"STATIC", WS_VISIBLE, 0, drawn, "", nullptr);
}

// --- Form ------------------------------------------------------------------------------------

bool Form::RegisterFormClass(HINSTANCE instance, const wchar_t* name, UINT style,
                             HBRUSH background) noexcept {
  // Every form class shares Procedure; the icons from resource 1 are loaded shared, at the
  // system's large and small sizes, so the system owns them and nothing frees them.
  WNDCLASSEXW formClass = {};
  formClass.cbSize = sizeof formClass;
  formClass.style = style;
  formClass.lpfnWndProc = Procedure;
  formClass.hInstance = instance;
  formClass.hIcon = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(kIconResourceId), IMAGE_ICON,
                 GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_SHARED));
  formClass.hIconSm = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(kIconResourceId), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  formClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  formClass.hbrBackground = background;
  formClass.lpszClassName = name;
  return RegisterClassExW(&formClass) != 0;
}

// The client size in twips becomes pixels and is grown to the window size the style needs, e.g.
// 4800 by 3600 twips at 15 gives a 320 by 240 client; CW_USEDEFAULT passes through unconverted,
// and this travels as the creation parameter.
bool Form::CreateFormWindow(const Design& design) noexcept {
  const double tx = Screen::TwipsPerPixelX();
  const double ty = Screen::TwipsPerPixelY();
  RECT frame = {0, 0, Px(design.clientWidth, tx), Px(design.clientHeight, ty)};
  AdjustWindowRectEx(&frame, design.style, FALSE, design.exStyle);
  const int left = design.left == CW_USEDEFAULT ? CW_USEDEFAULT : Px(design.left, tx);
  const int top = design.top == CW_USEDEFAULT ? CW_USEDEFAULT : Px(design.top, ty);
  caption_.assign(design.caption);
  CreateWindowExW(design.exStyle, design.windowClass, WideFromText(design.caption).c_str(),
                  design.style, left, top, frame.right - frame.left, frame.bottom - frame.top,
                  design.owner, nullptr, Instance(), this);
  // WM_NCCREATE has set hwnd_ and counted the form.
  return hwnd_ != nullptr;
}

// Ties each window to its Form through GWLP_USERDATA at WM_NCCREATE; any message before that finds
// no form and gets the default handling.
LRESULT CALLBACK Form::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Form* form = nullptr;
  if (message == WM_NCCREATE) {
    form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    form->hwnd_ = hwnd;
    ++gLoadedForms;
  } else {
    form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  }
  if (form == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  // WM_NCDESTROY is the window's last message: Destroyed unlinks the form, so anything later finds
  // none.
  if (message == WM_NCDESTROY) {
    form->Destroyed();
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return form->WindowProc(message, wParam, lParam);
}

// The last form to go posts WM_QUIT with code 0, which ends the message loop; unloading_ is
// cleared so the form can be loaded and unloaded again.
void Form::Destroyed() noexcept {
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  hwnd_ = nullptr;
  unloading_ = false;
  if (--gLoadedForms == 0) PostQuitMessage(0);
}

LRESULT Form::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

// Returning 1 tells the system the background is erased.
LRESULT Form::EraseBackground(HDC dc) noexcept {
  RECT client = {};
  GetClientRect(hwnd_, &client);
  FillRect(dc, &client, backBrush_.get());
  return 1;
}

void Form::Show() noexcept {
  if (hwnd_ != nullptr) ShowWindow(hwnd_, SW_SHOW);
}

void Form::Hide() noexcept {
  if (hwnd_ != nullptr) ShowWindow(hwnd_, SW_HIDE);
}

// unloading_ turns away a second Unload made from Form_Unload or during the destroy; Form_Unload
// runs while the window still exists.
void Form::Unload() noexcept {
  if (hwnd_ == nullptr || unloading_) return;
  unloading_ = true;
  Form_Unload();
  DestroyWindow(hwnd_);
}

bool Form::Visible() const noexcept { return hwnd_ != nullptr && IsWindowVisible(hwnd_); }

// Minimised is tested first, so a maximised window that is minimised reports minimised.
int Form::WindowState() const noexcept {
  if (hwnd_ == nullptr) return kStateNormal;
  if (IsIconic(hwnd_)) return kStateMinimized;
  if (IsZoomed(hwnd_)) return kStateMaximized;
  return kStateNormal;
}

// Any state other than minimised or maximised restores the window.
void Form::SetWindowState(int state) noexcept {
  if (hwnd_ == nullptr || state == WindowState()) return;
  ShowWindow(hwnd_, state == kStateMinimized   ? SW_MINIMIZE
                    : state == kStateMaximized ? SW_MAXIMIZE
                                               : SW_RESTORE);
}

// The outer window rectangle in screen pixels, turned into twips at the screen dpi; with no window
// the zeroed rectangle gives 0.
double Form::Left() const noexcept {
  RECT r = {};
  GetWindowRect(hwnd_, &r);
  return r.left * Screen::TwipsPerPixelX();
}

double Form::Top() const noexcept {
  RECT r = {};
  GetWindowRect(hwnd_, &r);
  return r.top * Screen::TwipsPerPixelY();
}

double Form::Width() const noexcept {
  RECT r = {};
  GetWindowRect(hwnd_, &r);
  return (r.right - r.left) * Screen::TwipsPerPixelX();
}

double Form::Height() const noexcept {
  RECT r = {};
  GetWindowRect(hwnd_, &r);
  return (r.bottom - r.top) * Screen::TwipsPerPixelY();
}

// Moves only: size, z-order and activation are left as they are.
void Form::Move(double left, double top) noexcept {
  SetWindowPos(hwnd_, nullptr, Px(left, Screen::TwipsPerPixelX()),
               Px(top, Screen::TwipsPerPixelY()), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  SetWindowTextW(hwnd_, WideFromText(caption_).c_str());
}

// The new brush is made before anything changes, so a failure keeps the old colour and brush; the
// children are redrawn as well so they repaint against the new colour.
void Form::SetBackColor(Colour colour) noexcept {
  if (colour == backColor_ && backBrush_) return;
  HBRUSH brush = CreateSolidBrush(colour);
  if (brush == nullptr) return;
  backColor_ = colour;
  backBrush_.reset(brush);
  if (hwnd_ != nullptr) {
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

// The small icon of the form's class, as RegisterFormClass loaded it; null without a window.
HICON Form::Icon() const noexcept {
  return hwnd_ != nullptr ? reinterpret_cast<HICON>(GetClassLongPtrW(hwnd_, GCLP_HICONSM))
                          : nullptr;
}

// Brings the form to the foreground, then gives its window the keyboard focus.
void Form::SetFocus() noexcept {
  if (hwnd_ == nullptr) return;
  SetForegroundWindow(hwnd_);
  ::SetFocus(hwnd_);
}

// Shows the menu at the given point or at the cursor; TPM_RETURNCMD makes the call return the
// chosen id, 0 when dismissed, instead of sending a command.
bool Form::PopupMenu(const Menu& menu, const POINT* place) noexcept {
  if (hwnd_ == nullptr || menu.Handle() == nullptr) return false;
  POINT at = {};
  if (place != nullptr) {
    at = *place;
  } else {
    GetCursorPos(&at);
  }
  // The menu closes on a click elsewhere only when our window is in the foreground, and the
  // posted null message lets it close properly the next time.
  SetForegroundWindow(hwnd_);
  // Marks the menu as open so Menu::Destroy can end it while it is tracked.
  gOpenMenu = &menu;
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu.Handle(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0,
                     hwnd_, nullptr));
  gOpenMenu = nullptr;
  // The menu's loop dispatches other messages: a close may have unloaded the form meanwhile.
  if (hwnd_ == nullptr) return chosen != 0;
  PostMessageW(hwnd_, WM_NULL, 0, 0);
  // The choice reaches the menu's owner only after the menu has closed.
  if (chosen != 0) menu.Click(chosen);
  return chosen != 0;
}

// The toolkit's form ignores menu choices.
void Form::MenuClick(UINT) noexcept {}

}  // namespace velmora
