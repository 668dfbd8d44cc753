// velmora_floor: the least a program can do that wakes a hundred times a second the way
// Velmora does. A borderless topmost tool window of the panel's size in the bottom-right
// corner, one tray icon, and a 10 ms timer whose tick only samples the cursor. No labels, no
// text, no painting beyond the class background. tools/bench runs it beside velmora.exe: its
// CPU time, memory and size are the floor the program is measured against.
#include <windows.h>
#include <shellapi.h>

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

// The whole tick: one cursor sample, thrown away.
void OnTimer() noexcept {
  POINT cursor;
  GetCursorPos(&cursor);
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

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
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
