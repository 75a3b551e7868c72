// The one owner of a window that carries a pointer to its object: when the
// object goes, so does the window. The link to the object is cut first, so
// that none of the messages the destruction sends (and no message that a
// later message loop could still find for the window) reaches an object that
// is being destroyed. Children go with their parent.
#pragma once

#include <windows.h>

#include <utility>

namespace tavernix::win32 {

class OwnedWindow {
 public:
  OwnedWindow() = default;
  explicit OwnedWindow(HWND window) : window_(window) {}
  ~OwnedWindow() { Reset(); }
  OwnedWindow(OwnedWindow&& other) noexcept : window_(std::exchange(other.window_, nullptr)) {}
  OwnedWindow& operator=(OwnedWindow&& other) noexcept {
    if (this != &other) {
      Reset();
      window_ = std::exchange(other.window_, nullptr);
    }
    return *this;
  }
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;

  HWND Get() const { return window_; }

  void Reset() {
    HWND window = std::exchange(window_, nullptr);
    if (window == nullptr) return;
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    // Nothing useful is left to do if it fails: the window belongs to this
    // thread, so the only failure is a window that is already gone.
    DestroyWindow(window);
  }

 private:
  HWND window_ = nullptr;
};

}  // namespace tavernix::win32
