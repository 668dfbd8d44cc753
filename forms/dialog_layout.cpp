// The settings dialog's layout at a DPI, from the table kDialogItems. See dialog_layout.h.
#include "forms/dialog_layout.h"

#include "forms/design.h"
#include "toolkit/constants.h"
#include "toolkit/control_ids.h"

namespace velmora {

namespace {

// The group box's border, in pixels at 96 dpi.
constexpr int kPageBorder96 = 2;

bool Overlap(LONG a1, LONG a2, LONG b1, LONG b2) noexcept { return a1 < b2 && b1 < a2; }

// The right edge `rect` may grow to: the page's room, or the nearest sibling to its right that
// shares rows with it (one that its rounded pixels already touch leaves no room).
LONG RoomRight(const RECT& rect, const RECT& room, const PlacedItems& placed,
               size_t self) noexcept {
  LONG limit = room.right;
  for (size_t i = 0; i < placed.size(); ++i) {
    const RECT& other = placed[i].rect;
    if (i == self || placed[i].parent != placed[self].parent) continue;
    if (other.left > rect.left && Overlap(rect.top, rect.bottom, other.top, other.bottom) &&
        other.left < limit) {
      limit = other.left;
    }
  }
  return limit > rect.right ? limit : rect.right;
}

// The bottom edge `rect` may grow to: the page's room, or the nearest sibling below its top that
// shares columns with it (one already overlapping it leaves no room).
LONG RoomBelow(const RECT& rect, const RECT& room, const PlacedItems& placed,
               size_t self) noexcept {
  LONG limit = room.bottom;
  for (size_t i = 0; i < placed.size(); ++i) {
    const RECT& other = placed[i].rect;
    if (i == self || placed[i].parent != placed[self].parent) continue;
    if (other.top > rect.top && Overlap(rect.left, rect.right, other.left, other.right) &&
        other.top < limit) {
      limit = other.top;
    }
  }
  return limit > rect.bottom ? limit : rect.bottom;
}

// The left edge `rect` may grow to: the page's room, or the nearest sibling to its left that
// shares rows with it.
LONG RoomLeft(const RECT& rect, const RECT& room, const PlacedItems& placed, size_t self) noexcept {
  LONG limit = room.left;
  for (size_t i = 0; i < placed.size(); ++i) {
    const RECT& other = placed[i].rect;
    if (i == self || placed[i].parent != placed[self].parent) continue;
    if (other.right < rect.right && Overlap(rect.top, rect.bottom, other.top, other.bottom) &&
        other.right > limit) {
      limit = other.right;
    }
  }
  return limit < rect.left ? limit : rect.left;
}

LONG Width(const RECT& r) noexcept { return r.right - r.left; }
LONG Height(const RECT& r) noexcept { return r.bottom - r.top; }

// The siblings below `self` that would stand in the way of its bottom at `bottom` move down out
// of it where the page has room under them (a caption pushes the one under it down).
void MakeRoomBelow(PlacedItems& placed, size_t self, LONG bottom, const RECT& room) noexcept {
  const RECT rect = placed[self].rect;
  for (size_t i = 0; i < placed.size(); ++i) {
    RECT& other = placed[i].rect;
    if (i == self || placed[i].parent != placed[self].parent) continue;
    if (other.top <= rect.top || other.top >= bottom ||
        !Overlap(rect.left, rect.right, other.left, other.right)) {
      continue;
    }
    const LONG shift = bottom - other.top;
    if (RoomBelow(other, room, placed, i) >= other.bottom + shift) OffsetRect(&other, 0, shift);
  }
}

// A caption that would be cut takes the room it needs: the width first (the whole room to its
// right when it needs more lines, as fewer lines may then do; room to its left too for a word
// longer than that), then the further lines, moving a control under it down where the page has
// room for that.
void GiveRoom(PlacedItems& placed, size_t self, const RECT& room,
              const CaptionMeasure& measure) noexcept {
  RECT& rect = placed[self].rect;
  SIZE needs = measure.Needs(placed[self].id, Width(rect));
  if (needs.cx <= Width(rect) && needs.cy <= Height(rect)) return;
  const LONG right = RoomRight(rect, room, placed, self);
  const LONG wanted = needs.cy > Height(rect) ? right : rect.left + needs.cx;
  if (wanted > rect.right) {
    rect.right = wanted < right ? wanted : right;
    needs = measure.Needs(placed[self].id, Width(rect));
  }
  if (needs.cx > Width(rect)) {
    const LONG left = RoomLeft(rect, room, placed, self);
    const LONG wantedLeft = rect.right - needs.cx;
    rect.left = wantedLeft > left ? wantedLeft : left;
    needs = measure.Needs(placed[self].id, Width(rect));
  }
  if (needs.cy <= Height(rect)) return;
  const LONG tall = rect.top + needs.cy;
  if (RoomBelow(rect, room, placed, self) < tall) {
    MakeRoomBelow(placed, self, tall < room.bottom ? tall : room.bottom, room);
  }
  const LONG bottom = RoomBelow(rect, room, placed, self);
  rect.bottom = tall < bottom ? tall : bottom;
}

}  // namespace

Layout DialogDesign(int id) noexcept {
  for (const DialogItem& item : kDialogItems) {
    if (item.id == id) return item.design;
  }
  return {};
}

SIZE DialogClientSize(int dpi) noexcept {
  const RECT client = PixelsAt({0, 0, kForm2Width, kForm2Height}, dpi);
  return {client.right, client.bottom};
}

RECT PageRoom(SIZE page, int dpi) noexcept {
  const int border = MulDiv(kPageBorder96, dpi, kBitmapFontDpi);
  return {border, border, page.cx - border, page.cy - border};
}

PlacedItems DialogLayout(int dpi, const CaptionMeasure& measure) {
  PlacedItems placed = {};
  for (size_t i = 0; i < placed.size(); ++i) {
    const DialogItem& item = kDialogItems[i];
    RECT rect = PixelsAt(item.design, dpi);
    if (item.kind == DialogItemKind::kLine) {
      if (rect.right == rect.left) rect.right = rect.left + 1;
      if (rect.bottom == rect.top) rect.bottom = rect.top + 1;
    }
    placed[i] = {item.id, item.parent, rect};
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    if (kDialogItems[i].kind != DialogItemKind::kCaption) continue;
    SIZE page = {};
    for (const PlacedItem& parent : placed) {
      if (parent.id == placed[i].parent) page = {Width(parent.rect), Height(parent.rect)};
    }
    GiveRoom(placed, i, PageRoom(page, dpi), measure);
  }
  return placed;
}

}  // namespace velmora
