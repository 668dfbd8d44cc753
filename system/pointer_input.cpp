// The pointer's raw input, which wakes the sleeping tick. See pointer_input.h.
#include "system/pointer_input.h"

#include "system/panel_timers.h"

namespace velmora {

namespace {

// HID usages: the generic desktop's mouse, the digitizer page's pen and touch screen. Not the
// whole digitizer page: a precision touchpad (0x0D, 5) already arrives as mouse input.
constexpr USHORT kGenericDesktopPage = 0x01;
constexpr USHORT kMouseUsage = 0x02;
constexpr USHORT kDigitizerPage = 0x0D;
constexpr USHORT kPenUsage = 0x02;
constexpr USHORT kTouchScreenUsage = 0x04;

constexpr struct {
  USHORT page;
  USHORT usage;
} kDevices[] = {
    {kGenericDesktopPage, kMouseUsage},
    {kDigitizerPage, kPenUsage},
    {kDigitizerPage, kTouchScreenUsage},
};
constexpr UINT kDeviceCount = sizeof kDevices / sizeof kDevices[0];

}  // namespace

// The first `count` devices, for `window` with `flags`.
bool PointerInput::RegisterDevices(UINT count, DWORD flags, HWND window) noexcept {
  RAWINPUTDEVICE devices[kDeviceCount] = {};
  for (UINT i = 0; i < count; ++i) devices[i] = {kDevices[i].page, kDevices[i].usage, flags, window};
  return register_(devices, count, sizeof devices[0]) != FALSE;
}

bool PointerInput::Listen(HWND window) noexcept {
  if (listening_) return true;
  // A system that refuses the digitizers still has the mouse.
  const UINT tries[] = {kDeviceCount, 1};
  for (const UINT count : tries) {
    if (RegisterDevices(count, RIDEV_INPUTSINK, window)) {
      devices_ = count;
      listening_ = true;
      return true;
    }
  }
  return false;
}

void PointerInput::Stop(DWORD now) noexcept {
  // Unsigned difference: right across the clock's wrap.
  if (refused_ && now - refusedAt_ < kTimer1Interval) return;
  Stop();
  if (refused_) refusedAt_ = now;
}

void PointerInput::Stop() noexcept {
  if (!listening_) return;
  // A removal names no window, or the call fails.
  refused_ = !RegisterDevices(devices_, RIDEV_REMOVE, nullptr);
  if (refused_) return;
  listening_ = false;
  devices_ = 0;
}

}  // namespace velmora
