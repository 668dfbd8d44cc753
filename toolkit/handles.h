// Small owners for the handles the windows create: fonts, brushes, menus, helper windows. Each frees its
// handle once, when replaced or destroyed.
#pragma once

#include <windows.h>

#include <utility>

namespace velmora {

// A move-only owner of one handle; Free is built anew for each release and is never handed a null
// handle.
template <typename Handle, typename Free>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  // Moving leaves the source empty, so only one owner ever frees the handle.
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  // The exchange empties the source before reset frees the current handle, so a move onto itself
  // keeps its handle and frees nothing.
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  ~UniqueHandle() { reset(); }

  Handle get() const noexcept { return handle_; }
  explicit operator bool() const noexcept { return handle_ != nullptr; }
  // Frees the held handle, if any, before storing the new one; a null argument just empties the
  // owner.
  void reset(Handle handle = nullptr) noexcept {
    if (handle_ != nullptr) Free{}(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

struct GdiObjectFree {
  void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
struct MenuFree {
  void operator()(HMENU menu) const noexcept { DestroyMenu(menu); }
};

// The window-owning alias destroys the window itself, not just a GDI object.
struct WindowDestroy {
  void operator()(HWND window) const noexcept { DestroyWindow(window); }
};

using UniqueFont = UniqueHandle<HFONT, GdiObjectFree>;
using UniqueBrush = UniqueHandle<HBRUSH, GdiObjectFree>;
using UniqueMenu = UniqueHandle<HMENU, MenuFree>;
using UniqueWindow = UniqueHandle<HWND, WindowDestroy>;

}  // namespace velmora
