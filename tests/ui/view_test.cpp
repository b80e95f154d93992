// Drawing and geometry: the screen's parts, palettes by screen kind,
// clipping under overlapping views, locked drawing, data records, the caret,
// window moves, resizing, zoom and close, and suspending the screen.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "test_app.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/driver/keys.h"
#include "ui/frame.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace curvana {
namespace {

using testing::TestApp;

// Fills itself with one letter in its colour 1 and counts its draws.
class Fill : public TView {
 public:
  Fill(const TRect& r, char c) : TView(r), letter(c) {}
  // Puts attribute 0x1E into the buffer directly instead of asking MapColor, so the attribute
  // checks do not depend on the owner's palette. One buffered row is enough, because WriteLine
  // repeats it over size.y rows.
  void Draw() override {
    ++draws;
    TDrawBuffer b;
    b.MoveChar(0, letter, 0x1E, size.x);
    WriteLine(0, 0, size.x, size.y, b);
  }
  char letter;
  // Inserting the view already draws it, so a test that counts draws resets this first.
  int draws = 0;
};

TEST(Screen, MenuBarDesktopAndStatusLineRows) {
  struct Case {
    ScreenKind kind;
    std::uint8_t desktop, bars;
  };
  const Case cases[] = {
      {ScreenKind::kColor, 0x71, 0x70},
      {ScreenKind::kBlackWhite, 0x70, 0x70},
      {ScreenKind::kMonochrome, 0x70, 0x70},
  };
  for (const Case& c : cases) {
    TestApp t({}, c.kind);
    // Of the 25 screen rows, row 0 belongs to the menu bar and row 24 to the status line, which
    // leaves 23 rows for the desktop; the lower bound 24 is exclusive.
    EXPECT_EQ(t.app->deskTop->GetBounds(), TRect(0, 1, 80, 24));
    EXPECT_EQ(t.driver.Text(0, 1, 3), "░░░");
    EXPECT_EQ(t.driver.Text(77, 23, 3), "░░░");
    EXPECT_EQ(t.driver.Attr(40, 12), c.desktop);
    EXPECT_EQ(t.driver.Attr(0, 0), c.bars);
    EXPECT_EQ(t.driver.Attr(79, 24), c.bars);
    EXPECT_EQ(t.app->GetPalette().Size(), 127u);
  }
}

// A short terminal leaves out the lowest desktop rows: the desktop ends
// above them, so that a dialog is centred on what shows; a centred view
// taller than the desktop keeps its top row.
TEST(Screen, TheDesktopEndsAboveTheRowsAShortTerminalLeavesOut) {
  struct Case {
    int shownRows;
    int desktopBottom;  // exclusive, in screen rows
    int dialogTop;      // a centred dialog of 9 rows, in screen rows
  };
  // The top is half the spare desktop height, rounded down, plus one for the menu bar. With 25
  // rows the desktop has 23: (23 - 9) / 2 = 7, so row 8. With 24 it has 22: 13 / 2 = 6, so row 7.
  // With 23 it has 21: 12 / 2 = 6, so row 7 again.
  const Case cases[] = {{25, 24, 8}, {24, 23, 7}, {23, 22, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownRows);
    MemoryDriver driver;
    driver.SetShownRows(c.shownRows);
    TApplication app(driver, driver);
    EXPECT_EQ(app.deskTop->GetBounds(), TRect(0, 1, 80, c.desktopBottom));
    EXPECT_EQ(driver.Text(0, c.desktopBottom - 1, 3), "░░░");
    // At 23 shown rows the desktop has 21, and plain centring would put this 23-row dialog at (21
    // - 23) / 2 = -1, hiding its title row; the expected origin is 0 instead.
    auto tall = std::make_unique<TDialog>(TRect(0, 0, 80, 23), "");
    tall->options |= ofCentered;
    EXPECT_EQ(app.InsertWindow(std::move(tall))->origin, (TPoint{0, 0}));
    auto box = std::make_unique<TDialog>(TRect(0, 0, 40, 9), "");
    box->options |= ofCentered;
    // No case expects -1, so the check also fails if the idle callback never ran.
    int top = -1;
    // ExecuteDialog returns only when the dialog ends, so the position has to be read from inside
    // its loop. The callback is therefore set beforehand, and its Esc is what ends the dialog.
    driver.WhenIdle([&] {
      top = TView::modalView->MakeGlobal({0, 0}).y;
      driver.PushKey(kbEsc);
    });
    app.ExecuteDialog(std::move(box), nullptr);
    EXPECT_EQ(top, c.dialogTop);
  }
}

// The desktop follows the terminal while the program runs: a window sized
// to it (the help window) keeps fitting, and the status line stays on the
// last screen row.
TEST(Screen, TheDesktopFollowsATerminalThatChangesItsHeight) {
  TestApp t;
  // A dialog of the desktop's full height keeps its size: what does not
  // show is its lowest rows.
  auto* dialog = t.app->InsertWindow(std::make_unique<TDialog>(TRect(0, 0, 80, 23), ""));
  auto* window = t.app->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 80, 23), "", 1));
  // Starts below the default height and grows back to it, so that the desktop and the window are
  // checked both shrinking and growing.
  for (const int rows : {23, 24, 25}) {
    SCOPED_TRACE(rows);
    t.driver.SetShownRows(rows);
    // No main loop runs in this test: the flush alone has to bring the layout in line with the new
    // height.
    t.app->FlushScreen();
    EXPECT_EQ(t.app->deskTop->size.y, rows - 2);
    EXPECT_EQ(dialog->GetBounds(), TRect(0, 0, 80, 23));
    EXPECT_EQ(window->GetBounds(), TRect(0, 0, 80, rows - 2));
    // The desktop begins at screen row 1 and the window fills its rows - 2 rows, so the window's
    // bottom line is at 1 + (rows - 2) - 1 = rows - 2. The window was inserted after the dialog
    // and so covers it.
    EXPECT_EQ(t.driver.Text(0, rows - 2, 1), "╚");
    EXPECT_EQ(t.app->statusLine->GetBounds(), TRect(0, 24, 80, 25));
  }
}

TEST(Screen, PaletteChainMapsThroughEveryOwner) {
  TestApp t;
  auto w = std::make_unique<TWindow>(TRect(0, 0, 20, 6), "", wnNoNumber);
  // Has two palette entries, 1 to 6 and 2 to 9, so that index 3 falls just outside.
  struct Probe : TView {
    Probe() : TView(TRect(1, 1, 2, 2)) {}
    const TPalette& GetPalette() const override {
      static const TPalette kProbePalette("\x06\x09");
      return kProbePalette;
    }
  };
  auto* probe = w->Insert(std::make_unique<Probe>());
  TWindow* window = static_cast<TWindow*>(t.app->InsertWindow(std::move(w)));
  // Probe 1 -> window 6 -> application 13 (blue window scroller text).
  EXPECT_EQ(probe->MapColor(1), 0x1E);
  EXPECT_EQ(probe->MapColor(3), kErrorAttr) << "outside the palette";
  // Only the window's palette changes, yet the probe's colour does too: MapColor walks the owners
  // at each call, so nothing may cache its result across such a change.
  window->palette = wpGrayWindow;
  EXPECT_EQ(probe->MapColor(1), 0x70);
}

TEST(Drawing, ViewsInFrontHideWhatLiesBehindAndShadowsDarken) {
  TestApp t;
  // Desktop rows 0..3 are screen rows 1..4.
  auto* back = t.app->deskTop->Insert(std::make_unique<Fill>(TRect(0, 0, 10, 4), 'b'));
  auto* front = t.app->deskTop->Insert(std::make_unique<Fill>(TRect(4, 1, 7, 3), 'f'));
  front->SetState(sfShadow, true);
  back->DrawView();  // drawing the view behind must not cover the one in front
  EXPECT_EQ(t.driver.Text(0, 1, 10), "bbbbbbbbbb");
  EXPECT_EQ(t.driver.Text(0, 2, 10), "bbbbfffbbb");
  EXPECT_EQ(t.driver.Text(0, 3, 10), "bbbbfffbbb");
  EXPECT_EQ(t.driver.Text(0, 4, 10), "bbbbbbbbbb");
  struct Case {
    int x, y;
    std::uint8_t attr;
  };
  // The front view covers columns 4 to 6 of screen rows 2 and 3. Its shadow is the same shape two
  // columns right and one row down, so what shows of it is columns 7 and 8 of row 3 and columns 6
  // to 8 of row 4. The shadow changes the attribute only; the letters behind stay readable, as the
  // text checks above show.
  const Case cells[] = {
      {7, 2, 0x1E},                              // beside the top row: no shadow
      {7, 3, 0x08},                              // right shadow, two columns wide
      {8, 3, 0x08}, {9, 3, 0x1E}, {5, 4, 0x1E},  // the bottom shadow starts two columns in
      {6, 4, 0x08}, {8, 4, 0x08}, {9, 4, 0x1E},
  };
  for (const Case& c : cells) EXPECT_EQ(t.driver.Attr(c.x, c.y), c.attr) << c.x << "," << c.y;
  front->Hide();
  EXPECT_EQ(t.driver.Text(0, 2, 10), "bbbbbbbbbb") << "hiding shows what was behind";
  EXPECT_EQ(t.driver.Attr(7, 3), 0x1E);
  EXPECT_FALSE(front->Exposed());
  EXPECT_TRUE(back->Exposed());
}

TEST(Drawing, WritesAreClippedToTheViewAndItsOwners) {
  TestApp t;
  auto w = std::make_unique<TWindow>(TRect(70, 20, 90, 30), "", wnNoNumber);
  // Sticks out of the window on both sides: it spans screen columns 67 to 99, of which the window
  // and the screen leave 70 to 79. Its row is 20 + 1 on the desktop and thus 22 on the screen.
  auto* fill = w->Insert(std::make_unique<Fill>(TRect(-3, 1, 30, 2), 'x'));
  t.app->InsertWindow(std::move(w));
  fill->DrawView();
  EXPECT_EQ(t.driver.Text(70, 22, 10), "xxxxxxxxxx") << "up to the screen's edge";
  EXPECT_EQ(t.driver.Text(69, 22, 1), "░") << "nothing left of the window";
  // Window row 3 would fall on screen row 24, one row below the desktop's end.
  EXPECT_EQ(t.driver.Text(70, 24, 1), " ") << "the status line is in front of the desktop";
}

TEST(Drawing, LockedGroupDrawsOnceWhenUnlocked) {
  TestApp t;
  auto* a = t.app->deskTop->Insert(std::make_unique<Fill>(TRect(0, 0, 3, 1), 'a'));
  // Forgets the draw made by the insertion.
  a->draws = 0;
  t.app->deskTop->Lock();
  a->letter = 'b';
  for (int i = 0; i < 5; ++i) a->DrawView();
  // Locks nest: this pair brings the count to two and back to one, and the inner Unlock must not
  // draw anything yet.
  t.app->deskTop->Lock();
  t.app->deskTop->Unlock();
  // Kept before the counter is reset, so that draws under the lock and the single draw of the last
  // Unlock are judged separately.
  const int drawsWhileLocked = a->draws;
  EXPECT_EQ(t.driver.Text(0, 1, 3), "aaa") << "nothing reaches the screen while locked";
  a->draws = 0;
  t.app->deskTop->Unlock();
  EXPECT_EQ(a->draws, 1);
  EXPECT_EQ(t.driver.Text(0, 1, 3), "bbb");
  EXPECT_EQ(drawsWhileLocked, 0) << "drawing under a locked owner is put off, not done";
}

TEST(Drawing, SuspendedScreenIsNotDrawnAndResumeRedrawsEverything) {
  TestApp t;
  auto* a = t.app->deskTop->Insert(std::make_unique<Fill>(TRect(0, 0, 3, 1), 'a'));
  t.app->Suspend();
  EXPECT_TRUE(t.driver.DisplaySuspended());
  a->letter = 'z';
  // Changes nothing on the screen: the driver still holds the old letters until Resume draws the
  // whole tree again, which is how 'z' appears without another call to DrawView.
  a->DrawView();
  EXPECT_EQ(t.driver.Text(0, 1, 3), "aaa");
  // Input still flows while suspended.
  t.driver.PushKey('k');
  TEvent e;
  t.app->GetEvent(e);
  EXPECT_EQ(e.what, evKeyDown);
  const int flushes = t.driver.Flushes();
  t.app->Resume();
  EXPECT_FALSE(t.driver.DisplaySuspended());
  EXPECT_EQ(t.driver.Text(0, 1, 3), "zzz");
  EXPECT_GT(t.driver.Flushes(), flushes);
}

TEST(Group, DataRecordsFollowTheInsertOrder) {
  // A view with a record of n bytes. GetData and SetData copy exactly DataSize() bytes, which the
  // group relies on to find where the next child's part begins.
  struct Bytes : TView {
    Bytes(int n, char fill) : TView(TRect(0, 0, 1, 1)), data(n, fill) {}
    std::size_t DataSize() const override { return data.size(); }
    void GetData(void* rec) override { std::memcpy(rec, data.data(), data.size()); }
    void SetData(const void* rec) override { std::memcpy(data.data(), rec, data.size()); }
    std::string data;
  };
  TGroup g(TRect(0, 0, 10, 10));
  auto* a = g.Insert(std::make_unique<Bytes>(2, 'a'));
  g.Insert(std::make_unique<TView>(TRect(0, 0, 1, 1)));  // no data
  auto* b = g.Insert(std::make_unique<Bytes>(3, 'b'));
  // The record is 2 + 0 + 3 bytes: a has bytes 0 and 1, the plain view takes no room, and b has
  // bytes 2 to 4. Insert order counts here, although the views' front-to-back order is the
  // reverse.
  EXPECT_EQ(g.DataSize(), 5u);
  char out[5];
  g.GetData(out);
  EXPECT_EQ(std::string(out, 5), "aabbb");
  g.SetData("xyzuv");
  EXPECT_EQ(a->data, "xy");
  EXPECT_EQ(b->data, "zuv");
}

TEST(Group, InsertBeforeAndRemoveKeepBothOrders) {
  TGroup g(TRect(0, 0, 10, 10));
  auto* a = g.Insert(std::make_unique<TView>(TRect(0, 0, 1, 1)));
  auto* c = g.Insert(std::make_unique<TView>(TRect(0, 0, 1, 1)));
  auto* b = g.InsertBefore(std::make_unique<TView>(TRect(0, 0, 1, 1)), c);
  // Children() runs in insert order, while ZOrder() runs from front to back. A new view goes in
  // front, so c lies before a; b was placed before c in both.
  EXPECT_EQ(g.Children(), (std::vector<TView*>{a, b, c}));
  EXPECT_EQ(g.ZOrder(), (std::vector<TView*>{b, c, a})) << "b just in front of c";
  // Moves a in the front-to-back order; NextView and PrevView follow that order, not the insert
  // order.
  a->MakeFirst();
  EXPECT_EQ(g.ZOrder(), (std::vector<TView*>{a, b, c}));
  EXPECT_EQ(b->NextView(), c);
  EXPECT_EQ(b->PrevView(), a);
  // Remove hands the ownership back, so b stays a valid pointer for the checks below as long as
  // removed lives.
  std::unique_ptr<TView> removed = g.Remove(b);
  EXPECT_EQ(removed.get(), b);
  EXPECT_EQ(b->owner, nullptr);
  EXPECT_EQ(g.Children(), (std::vector<TView*>{a, c}));
}

TEST(Caret, FollowsTheFocusedViewAndHidesWhenCovered) {
  TestApp t;
  struct Cursor : TView {
    explicit Cursor(const TRect& r) : TView(r) {
      // The caret belongs to the focused view, so this one has to be selectable to become current
      // when its window is inserted.
      options |= ofSelectable;
      state |= sfCursorVis;
      cursor = {2, 0};
    }
  };
  auto w = std::make_unique<TWindow>(TRect(10, 5, 40, 15), "", wnNoNumber);
  auto* c = w->Insert(std::make_unique<Cursor>(TRect(1, 1, 10, 2)));
  t.app->InsertWindow(std::move(w));
  t.app->FlushScreen();
  EXPECT_TRUE(t.driver.CaretVisible());
  // Adds up the origins: 10 + 1 + 2 = 13 across, and 5 + 1 + 0 down plus one row for the menu bar
  // = 7.
  EXPECT_EQ(t.driver.CaretPos(), (TPoint{13, 7}));
  EXPECT_FALSE(t.driver.CaretBlock());
  c->BlockCursor();
  t.app->FlushScreen();
  EXPECT_TRUE(t.driver.CaretBlock());
  // A view in front of the caret's cell hides it.
  t.app->Insert(std::make_unique<Fill>(TRect(12, 7, 15, 8), 'o'));
  t.app->FlushScreen();
  EXPECT_FALSE(t.driver.CaretVisible());
}

// Opens one active window of 30 x 10 cells at desktop (10, 5), which is screen (10, 6). The
// desktop owns it, so w must not be used once the window has been closed.
struct WindowFixture {
  TestApp t;
  TWindow* w;
  WindowFixture() {
    w = static_cast<TWindow*>(
        t.app->InsertWindow(std::make_unique<TWindow>(TRect(10, 5, 40, 15), "Title", 3)));
  }
  // Screen cell of window cell (x, y).
  TPoint At(int x, int y) const { return w->MakeGlobal({x, y}); }
};

TEST(Window, FrameShowsTitleNumberAndIcons) {
  WindowFixture f;
  // Counted from the window's left edge, the close icon's middle is cell 3 and the zoom icon's is
  // cell 26, the cells that the icon test clicks. The title with its two blanks is 7 wide and
  // starts at (30 - 7) / 2 = 11.
  EXPECT_EQ(f.t.driver.Text(10, 6, 30), "╔═[■]══════ Title ═════3═[↑]═╗");
  EXPECT_EQ(f.t.driver.Text(38, 15, 2), "─┘") << "resize corner";
  EXPECT_EQ(f.t.driver.Text(10, 15, 1), "╚");
}

TEST(Window, InactiveWindowHasASingleFrameWithoutIcons) {
  WindowFixture f;
  f.t.app->InsertWindow(std::make_unique<TWindow>(TRect(50, 5, 70, 10), "Other", 4));
  EXPECT_FALSE(f.w->GetState(sfActive));
  EXPECT_EQ(f.t.driver.Text(10, 6, 5), "┌────");
}

TEST(Window, DragTheTopLineMovesAndTheCornerResizes) {
  WindowFixture f;
  // Cell 8 of the top line is plain frame between the close icon and the title, so pressing there
  // starts a move.
  TPoint grip = f.At(8, 0);
  f.t.driver.PushMouseDown(grip.x, grip.y, mbLeftButton, 0);
  f.t.driver.PushMouseMove(grip.x + 5, grip.y + 2, mbLeftButton, 50);
  f.t.driver.PushMouseUp(grip.x + 5, grip.y + 2, 100);
  f.t.RunInput();
  EXPECT_EQ(f.w->GetBounds(), TRect(15, 7, 45, 17));

  // Taken anew, because the move has shifted the window; cell (29, 9) is the bottom right one of
  // 30 x 10. The pull of -20 and -10 would leave 10 x 0, so both directions run into the smallest
  // size.
  TPoint corner = f.At(29, 9);
  f.t.driver.PushMouseDown(corner.x, corner.y, mbLeftButton, 1000);
  f.t.driver.PushMouseMove(corner.x - 20, corner.y - 10, mbLeftButton, 1050);
  f.t.driver.PushMouseUp(corner.x - 20, corner.y - 10, 1100);
  f.t.RunInput();
  EXPECT_EQ(f.w->size, (TPoint{16, 6})) << "stops at the smallest window";
  EXPECT_EQ(f.w->origin, (TPoint{15, 7}));
}

TEST(Window, KeyboardMoveWithArrowsAndEscRestores) {
  WindowFixture f;
  TEvent resize;
  resize.what = evCommand;
  resize.message.command = cmResize;
  f.t.app->PutEvent(resize);
  // The keys are queued before the loop runs, because the move reads them itself until Enter or
  // Esc. Two steps right and one down take (10, 5) to (12, 6).
  f.t.driver.PushKeys({kbRight, kbRight, kbDown, kbEnter});
  f.t.RunInput();
  EXPECT_EQ(f.w->origin, (TPoint{12, 6}));
  f.t.app->PutEvent(resize);
  // Left goes to column 11 first; Esc then returns to where this move began, not to the window's
  // first position.
  f.t.driver.PushKeys({kbLeft, kbEsc});
  f.t.RunInput();
  EXPECT_EQ(f.w->origin, (TPoint{12, 6}));
}

TEST(Window, ZoomAndCloseIcons) {
  WindowFixture f;
  TPoint zoom = f.At(26, 0);
  f.t.driver.PushClick(zoom.x, zoom.y);
  f.t.RunInput();
  EXPECT_EQ(f.w->GetBounds(), TRect(0, 0, 80, 23));
  // The same command zooms and unzooms: on a window that fills the desktop it brings back the
  // bounds from before the zoom.
  TEvent unzoom;
  unzoom.what = evCommand;
  unzoom.message.command = cmZoom;
  f.t.app->PutEvent(unzoom);
  f.t.RunInput();
  EXPECT_EQ(f.w->GetBounds(), TRect(10, 5, 40, 15));

  TPoint close = f.At(3, 0);
  f.t.driver.PushClick(close.x, close.y, 5000);
  f.t.RunInput();
  EXPECT_EQ(f.t.app->deskTop->ZOrder().size(), 1u) << "only the background is left";
  EXPECT_EQ(f.t.app->deskTop->current, nullptr);
}

}  // namespace
}  // namespace curvana

namespace curvana {
namespace {

TEST(Geometry, ChildrenFollowTheirGrowModesWhenTheOwnerResizes) {
  struct Case {
    std::uint8_t growMode;
    TRect after;
  };
  // The owner grows from 20 x 10 to 30 x 16; the child starts at (2, 2)-(10, 6).
  const Case cases[] = {
      {0, TRect(2, 2, 10, 6)},
      {gfGrowHiX, TRect(2, 2, 20, 6)},
      {gfGrowHiX | gfGrowHiY, TRect(2, 2, 20, 12)},
      {gfGrowLoX | gfGrowHiX, TRect(12, 2, 20, 6)},
      {gfGrowAll, TRect(12, 8, 20, 12)},
      {gfGrowAll | gfGrowRel, TRect(3, 3, 15, 10)},
  };
  for (const Case& c : cases) {
    TGroup owner(TRect(0, 0, 20, 10));
    auto* child = owner.Insert(std::make_unique<TView>(TRect(2, 2, 10, 6)));
    child->growMode = c.growMode;
    owner.ChangeBounds(TRect(0, 0, 30, 16));
    EXPECT_EQ(child->GetBounds(), c.after) << int(c.growMode);
  }
}

TEST(Events, FirstClickDecidesWhetherTheSelectingClickIsHandledToo) {
  struct Clicks : TView {
    explicit Clicks(const TRect& r) : TView(r) { options |= ofSelectable; }
    // The base class goes first, since it does the selecting. If it uses up the click for that,
    // e.what is no longer evMouseDown and the click is not counted.
    void HandleEvent(TEvent& e) override {
      TView::HandleEvent(e);
      if (e.what == evMouseDown) ++handled;
    }
    int handled = 0;
  };
  for (bool firstClick : {false, true}) {
    testing::TestApp t;
    auto* a = t.app->deskTop->Insert(std::make_unique<Clicks>(TRect(0, 0, 5, 1)));
    auto* b = t.app->deskTop->Insert(std::make_unique<Clicks>(TRect(0, 2, 5, 3)));
    if (firstClick) b->options |= ofFirstClick;
    // Plain Insert leaves the first selectable view current, unlike InsertWindow; without that the
    // first click would not be a selecting one.
    ASSERT_EQ(t.app->deskTop->current, a);
    // Screen row 3 is desktop row 2, where b lies.
    t.driver.PushClick(1, 3, 0);     // selects b
    t.driver.PushClick(1, 3, 1000);  // b is selected now: always handled
    t.RunInput();
    EXPECT_EQ(t.app->deskTop->current, b);
    EXPECT_EQ(b->handled, firstClick ? 2 : 1) << firstClick;
  }
}

TEST(Events, DraggingViewHasTheDraggingHelpContext) {
  testing::TestApp t;
  auto* w = static_cast<TWindow*>(
      t.app->InsertWindow(std::make_unique<TWindow>(TRect(5, 5, 30, 12), "", 0)));
  w->helpCtx = 42;
  std::vector<std::uint16_t> contexts;
  TPoint grip = w->MakeGlobal({8, 0});
  t.driver.PushMouseDown(grip.x, grip.y, mbLeftButton, 0);
  // The button is still down when the input first runs out, so this callback runs in the middle of
  // the drag. It has to push the release itself: a release queued beforehand would end the drag
  // before the context could be read.
  t.driver.WhenIdle([&] {
    contexts.push_back(t.app->GetHelpCtx());
    t.driver.PushMouseUp(grip.x, grip.y, 2000);
  });
  // Runs at the next idle moment, after the release has ended the drag, when the window's own
  // context counts again.
  t.driver.WhenIdle([&] { contexts.push_back(t.app->GetHelpCtx()); });
  t.RunInput();
  EXPECT_EQ(contexts, (std::vector<std::uint16_t>{hcDragging, 42}));
}

}  // namespace
}  // namespace curvana

namespace curvana {
namespace {

TEST(Window, AltDigitAndNextCycleTheWindows) {
  testing::TestApp t;
  auto* one = t.app->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 30, 8), "one", 1));
  auto* two = t.app->InsertWindow(std::make_unique<TWindow>(TRect(5, 3, 35, 11), "two", 2));
  auto* three = t.app->InsertWindow(std::make_unique<TWindow>(TRect(10, 6, 40, 14), "three", 3));
  TDeskTop* desk = t.app->deskTop;
  // InsertWindow selects what it inserts, so the last window is in front at the start.
  EXPECT_EQ(desk->current, three);
  t.driver.PushKey(0x7800);  // Alt-1
  t.RunInput();
  EXPECT_EQ(desk->current, one);
  EXPECT_EQ(desk->First(), one);
  t.driver.PushKey(0x7900);  // Alt-2
  t.RunInput();
  EXPECT_EQ(desk->current, two);
  t.driver.PushKey(0x7F00);  // Alt-8: no such window
  t.RunInput();
  EXPECT_EQ(desk->current, two);
  TEvent next;
  next.what = evCommand;
  next.message.command = cmNext;
  t.app->PutEvent(next);
  t.RunInput();
  EXPECT_NE(desk->current, two) << "another window comes forward";
  EXPECT_EQ(desk->First(), desk->current);
  // The last place in the order belongs to the desktop's background, so the rearmost window is the
  // one before it.
  EXPECT_EQ(desk->ZOrder()[desk->ZOrder().size() - 2], two)
      << "the old front window goes to the back";
}

}  // namespace
}  // namespace curvana

namespace curvana {
namespace {

TEST(Window, CloseCommandEndsAModalWindowEvenWithoutCloseIcon) {
  for (std::uint8_t flags : {std::uint8_t{wfMove}, std::uint8_t{wfMove | wfClose}}) {
    testing::TestApp t;
    // ExecView takes a plain pointer and does not take ownership. It has to detach the window
    // before it returns, as the owner check shows, because the window is destroyed here at the end
    // of the loop body, before the application.
    TWindow window(TRect(0, 0, 30, 8), "", wnNoNumber);
    window.flags = flags;
    // Sent from inside the modal loop, because ExecView does not return before the window has
    // ended.
    t.driver.WhenIdle([&] {
      TEvent close;
      close.what = evCommand;
      close.message.command = cmClose;
      t.app->PutEvent(close);
    });
    EXPECT_EQ(t.app->deskTop->ExecView(&window), cmCancel) << int(flags);
    EXPECT_EQ(window.owner, nullptr);
  }
}

}  // namespace
}  // namespace curvana

namespace curvana {
namespace {

TEST(Geometry, ClipRectIsThePartTheOwnersLeaveVisible) {
  struct Case {
    TRect child;
    TRect clip;
  };
  // The window (20 x 10) stands at (70, 20) of the desktop (80 x 23): only
  // its 10 x 3 top-left part lies on the desktop.
  const Case cases[] = {
      {TRect(1, 1, 5, 2), TRect(0, 0, 4, 1)},
      {TRect(-2, 0, 4, 1), TRect(2, 0, 6, 1)},
      {TRect(8, 1, 15, 4), TRect(0, 0, 2, 2)},
      {TRect(12, 5, 15, 6), TRect(0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    testing::TestApp t;
    auto w = std::make_unique<TWindow>(TRect(70, 20, 90, 30), "", wnNoNumber);
    auto* v = w->Insert(std::make_unique<TView>(c.child));
    t.app->InsertWindow(std::move(w));
    TRect clip = v->GetClipRect();
    // An empty clip may come with any coordinates, so it is brought to one form before the
    // comparison.
    if (clip.IsEmpty()) clip = TRect(0, 0, 0, 0);
    EXPECT_EQ(clip, c.clip) << c.child.a.x << "," << c.child.a.y;
  }
}

}  // namespace
}  // namespace curvana
