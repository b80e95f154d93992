// Framebuffer: the graphics screen as a 640 x 480 raster of colour numbers
// 0..15 (see base/vga_palette.h), drawn through the GraphDevice operations. It is the
// source of truth of a picture; presenters read it once it is complete.
//
// Clipping: every operation accepts any int coordinates and draws only the
// pixels that fall on the screen; lines are clipped arithmetically, so their
// cost depends on the visible part only.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "plot/graph_device.h"

namespace curvana {

// Memory from calloc, whose bytes are already zero: value-initialised
// elements are left as they come, so a raster not yet drawn on is never
// touched (start-up builds two, the graphics test's and the graphics
// mode's, and the kernel gives their pages only when they are drawn).
template <typename T>
struct ZeroedAllocator {
  static_assert(std::is_trivial_v<T>);
  using value_type = T;
  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(std::size_t n) {
    void* bytes = std::calloc(n, sizeof(T));
    if (!bytes) throw std::bad_alloc();
    return static_cast<T*>(bytes);
  }
  void deallocate(T* bytes, std::size_t) { std::free(bytes); }
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(ZeroedAllocator, ZeroedAllocator) { return true; }
};

class Framebuffer : public GraphDevice {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  // adapterPresent false stands for a screen that cannot show the graphics
  // mode: InitGraph then fails with grNotDetected and the extent is 0.
  explicit Framebuffer(bool adapterPresent = true);

  void SetAdapterPresent(bool present) { adapterPresent_ = present; }

  // Raster access, row by row from the top; At is 0 outside the screen.
  std::uint8_t At(int x, int y) const;
  const std::uint8_t* Pixels() const { return pixels_.data(); }
  void Clear(std::uint8_t color = 0);

  int RegisterBGIdriver(int driver) override;
  void InitGraph(int& driver, int& mode, std::string_view path) override;
  // Gives the code of the last failure and resets it to grOk, as the classic
  // library does.
  int GraphResult() override;
  std::string GraphErrorMsg(int code) override;
  int GetMaxX() override;
  int GetMaxY() override;
  void CloseGraph() override;

  void SetColor(int color) override;
  void SetLineStyle(int style, unsigned pattern, int thickness) override;
  void SetFillStyle(int pattern, int color) override;
  void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void PutPixel(int x, int y, int color) override;
  // No operation here draws from the current position, so it is not kept.
  void MoveTo(int x, int y) override;
  void SetTextStyle(int font, int direction, int size) override;
  int TextHeight(std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void OutTextXY(int x, int y, std::string_view text) override;

 private:
  void ResetState();
  void Plot(std::int64_t x, std::int64_t y, std::uint8_t color);
  void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  void FillArea(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                std::uint8_t color);

  std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>> pixels_;
  bool blank_ = true;  // nothing drawn since the raster was made or cleared to 0
  bool adapterPresent_;
  int result_ = grOk;
  std::uint8_t color_ = MaxColorIndex();
  int thickness_ = kNormWidth;
  int fillPattern_ = kSolidFill;
  std::uint8_t fillColor_ = MaxColorIndex();
  int textSize_ = 1;
  int textDirection_ = kHorizDir;

  static constexpr std::uint8_t MaxColorIndex() { return 15; }
};

}  // namespace curvana
