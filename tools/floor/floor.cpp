// velmora_floor: the least a program can do that wakes a hundred times a second the way
// Velmora does. A borderless topmost tool window of the panel's size in the bottom-right
// corner, one tray icon, and a 10 ms timer whose tick only samples the cursor. No labels, no
// text, no painting beyond the class background. tools/bench runs it beside velmora.exe: its
// CPU time, memory and size are the floor the program is measured against.
// With the argument "paint" it is the painting floor: the same plus three labels showing the
// coordinates, the travel in pixels and in kilometres, each set only when its text changed: the
// least any panel that shows every sample must paint.
#include <windows.h>
#include <shellapi.h>

#include <cmath>
#include <cwchar>

namespace {

constexpr wchar_t kFloorClass[] = L"Velmora.Floor";
constexpr int kPanelWidth = 133;
constexpr int kPanelHeight = 67;
constexpr int kRightGap = 1;      // pixels between the panel and the screen's right edge
constexpr int kBottomGap = 33;    // about 500 twips above the screen's bottom edge
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTickMs = 10;
constexpr UINT kTrayCallback = WM_APP + 1;
constexpr UINT kTrayId = 0;
constexpr int kLabelCount = 3;
constexpr int kLabelHeight = 15;

bool gPaint = false;
HWND gLabels[kLabelCount] = {};
wchar_t gShown[kLabelCount][64] = {};
POINT gPrevious = {};
bool gHasPrevious = false;
double gTravel = 0;  // pixels

NOTIFYICONDATAW TrayData(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = kTrayId;
  return data;
}

void AddTrayIcon(HWND window) noexcept {
  NOTIFYICONDATAW data = TrayData(window);
  data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  data.uCallbackMessage = kTrayCallback;
  data.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
  lstrcpynW(data.szTip, L"Velmora floor", ARRAYSIZE(data.szTip));
  Shell_NotifyIconW(NIM_ADD, &data);
}

void RemoveTrayIcon(HWND window) noexcept {
  NOTIFYICONDATAW data = TrayData(window);
  Shell_NotifyIconW(NIM_DELETE, &data);
}

void SetLabel(int index, const wchar_t* text) noexcept {
  if (std::wcscmp(gShown[index], text) == 0) return;
  lstrcpynW(gShown[index], text, ARRAYSIZE(gShown[index]));
  SetWindowTextW(gLabels[index], text);
}

// The whole tick: one cursor sample, thrown away; painting, its readouts.
void OnTimer() noexcept {
  POINT cursor;
  if (!GetCursorPos(&cursor) || !gPaint) return;
  if (gHasPrevious) {
    gTravel += std::floor(std::hypot(double(cursor.x - gPrevious.x),
                                     double(cursor.y - gPrevious.y)));
  }
  gPrevious = cursor;
  gHasPrevious = true;
  wchar_t text[64];
  std::swprintf(text, ARRAYSIZE(text), L"%ld x %ld", cursor.x, cursor.y);
  SetLabel(0, text);
  std::swprintf(text, ARRAYSIZE(text), L"%.0f", gTravel);
  SetLabel(1, text);
  std::swprintf(text, ARRAYSIZE(text), L"%.4f", std::floor(gTravel * 0.0035) * 0.0001);
  SetLabel(2, text);
}

void CreateLabels(HWND window, HINSTANCE instance) noexcept {
  for (int i = 0; i < kLabelCount; ++i) {
    gLabels[i] = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER, 0,
                                 15 + i * kLabelHeight, kPanelWidth, kLabelHeight, window,
                                 nullptr, instance, nullptr);
  }
}

void OnDestroy(HWND window) noexcept {
  KillTimer(window, kTimerId);
  RemoveTrayIcon(window);
  PostQuitMessage(0);
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER: OnTimer(); return 0;
    case WM_DESTROY: OnDestroy(window); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR arguments, int) {
  gPaint = arguments != nullptr && std::wcscmp(arguments, L"paint") == 0;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = FloorProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  windowClass.lpszClassName = kFloorClass;
  if (!RegisterClassW(&windowClass)) return 1;

  const int x = GetSystemMetrics(SM_CXSCREEN) - kPanelWidth - kRightGap;
  const int y = GetSystemMetrics(SM_CYSCREEN) - kPanelHeight - kBottomGap;
  HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kFloorClass, L"Velmora floor",
                                WS_POPUP, x, y, kPanelWidth, kPanelHeight, nullptr, nullptr,
                                instance, nullptr);
  if (!window) return 1;
  if (gPaint) CreateLabels(window, instance);
  AddTrayIcon(window);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  if (!SetTimer(window, kTimerId, kTickMs, nullptr)) {
    DestroyWindow(window);
    return 1;
  }

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
