// The shell's record of the tray icon, as the program passes it: the tray (tray/tray.h) fills
// it, the keeper (tray/icon_keeper.h) hands it to the shell.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstddef>

namespace velmora {

// The shell's NOTIFYICONDATA record in its first, ANSI layout.
struct NotifyIconDataV1 {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  CHAR szTip[64];
};
static_assert(sizeof(NotifyIconDataV1) == NOTIFYICONDATAA_V1_SIZE, "version-1 record");
static_assert(offsetof(NotifyIconDataV1, hIcon) == offsetof(NOTIFYICONDATAA, hIcon), "layout");
static_assert(offsetof(NotifyIconDataV1, szTip) == offsetof(NOTIFYICONDATAA, szTip), "layout");
#ifndef _WIN64
static_assert(sizeof(NotifyIconDataV1) == 88, "88 bytes in the 32-bit program");
#endif

}  // namespace velmora
