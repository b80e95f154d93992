#include <gtest/gtest.h>
#include <png.h>
#include <sixel.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/vga_palette.h"
#include "libsixel_reference.h"
#include "plot/framebuffer.h"
#include "plot/screen/cell_presenter.h"
#include "plot/screen/kitty_presenter.h"
#include "plot/screen/pixel_presenter.h"
#include "plot/screen/priority_pool.h"
#include "plot/screen/sixel_presenter.h"
#include "raster_helpers.h"
#include "sixel_decode.h"
#include "terminal/answers.h"
#include "terminal/memory_terminal.h"
#include "terminal/terminal_port.h"
#include "typical_graph.h"

namespace curvana {
namespace {

// Collects what a presenter writes; pictures (sixel and kitty sequences) are
// kept apart too.
class CapturedTerminal : public TerminalPort {
 public:
  void Write(std::string_view bytes) override {
    written += bytes;
    if (bytes.starts_with("\x1bP") || bytes.starts_with("\x1b_G")) pictures.emplace_back(bytes);
  }
  TerminalSize Size() const override { return size; }
  TerminalAnswers Ask(std::string_view) override { return {}; }
  const TerminalFacts& Facts() const override { return facts; }
  std::string written;
  std::vector<std::string> pictures;
  TerminalSize size{};
  TerminalFacts facts;
};

// A presenter's output over a captured terminal.
struct CapturedOutput {
  explicit CapturedOutput(bool tmux = false) : output(terminal, tmux) {}
  operator PictureOutput&() { return output; }
  const std::string& Text() const { return terminal.written; }
  const std::vector<std::string>& Pictures() const { return terminal.pictures; }
  CapturedTerminal terminal;
  PictureOutput output;
};

// What a presenter writes first: its terminal cleared to black.
std::string Cleared(const CapturedOutput& out) {
  return ClearToBlack(out.terminal.Size(), out.terminal.Facts().colors);
}

Framebuffer TypicalGraph() {
  Framebuffer frame;
  test::StartDefault(frame);
  test::DrawTypicalGraph(frame);
  return frame;
}

// Every cell of the terminal gets a black blank at the terminal's depth,
// after an erase; the colours are the default ones after it. Each
// presenter starts with it.
TEST(ClearToBlackTest, EveryCellIsABlackBlank) {
  struct Case {
    ColorDepth depth;
    const char* black;
  };
  const Case cases[] = {
      {ColorDepth::k16, "40"}, {ColorDepth::k256, "48;5;16"}, {ColorDepth::kTrueColor, "48;2;0;0;0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ClearToBlack({3, 2, 0, 0}, c.depth), std::string("\x1b[0m\x1b[2J\x1b[?25l\x1b[") +
                                                       c.black + "m\x1b[1;1H   \x1b[2;1H   \x1b[0m");
  }
  Framebuffer frame = TypicalGraph();
  CellPresenter cells(ColorDepth::kTrueColor);
  SixelPresenter sixel;
  KittyPresenter kitty;
  for (Presenter* presenter : std::initializer_list<Presenter*>{&cells, &sixel, &kitty}) {
    CapturedOutput out;
    out.terminal.size = {100, 30, 1000, 600};
    out.terminal.facts.colors = ColorDepth::kTrueColor;
    presenter->Show(frame, AreaOf(out.terminal.size), out);
    EXPECT_TRUE(out.Text().starts_with(ClearToBlack({100, 30, 1000, 600}, ColorDepth::kTrueColor)));
  }
}

TEST(SixelPresenterTest, SixelDecodesToTheSamePicture) {
  const Framebuffer frame = TypicalGraph();
  const IndexedImage decoded = test::DecodeSixel(test::EncodeSixel(Unscaled(frame)));
  ASSERT_EQ(decoded.width, 640);
  ASSERT_EQ(decoded.height, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(decoded.At(x, y), frame.At(x, y)) << x << ',' << y;
}

// The picture fills the area at 4:3 (within the terminal's limit): larger
// ones by a whole factor while encoding and nearest pixels for the rest,
// smaller ones by pooling; centred. Enlarged, every source pixel is kept.
TEST(SixelPresenterTest, PictureIsFittedAndCentredInTheArea) {
  const Framebuffer frame = TypicalGraph();
  struct Case {
    PictureArea area;
    int width, height, factor, row, col;
  };
  const Case cases[] = {
      {{80, 24, 0, 0, 0, 0}, 640, 480, 1, 0, 0},           // pixel size unknown: as it is
      {{160, 50, 10, 20, 0, 0}, 1332, 998, 2, 0, 13},      // 1600 x 1000: twice, and more
      {{160, 50, 10, 20, 800, 500}, 666, 499, 1, 12, 46},  // the terminal's limit
      {{128, 48, 10, 20, 0, 0}, 1280, 960, 2, 0, 0},       // exactly twice
      {{40, 12, 8, 16, 0, 0}, 256, 192, 1, 0, 4},          // 320 x 192: reduced
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.area.cols << 'x' << c.area.rows);
    CapturedOutput out;
    SixelPresenter().Show(frame, c.area, out);
    ASSERT_EQ(out.Pictures().size(), 1u);
    EXPECT_TRUE(out.Text().starts_with(Cleared(out) + CursorTo(c.row, c.col)));
    const IndexedImage decoded = test::DecodeSixel(out.Pictures()[0]);
    ASSERT_EQ(decoded.width, c.width);
    ASSERT_EQ(decoded.height, c.height);
    const IndexedImage base = Resample(frame, c.width / c.factor, c.height / c.factor);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        ASSERT_EQ(decoded.At(x, y), base.At(x / c.factor, y / c.factor)) << x << ',' << y;
    if (c.width >= 640) {
      // Nearest-pixel enlargement: every source column and row is shown.
      std::vector<bool> columns(640), rows(480);
      for (int x = 0; x < base.width; ++x) columns[static_cast<long>(x) * 640 / base.width] = true;
      for (int y = 0; y < base.height; ++y) rows[static_cast<long>(y) * 480 / base.height] = true;
      EXPECT_EQ(std::count(columns.begin(), columns.end(), false), 0);
      EXPECT_EQ(std::count(rows.begin(), rows.end(), false), 0);
    }
  }
}

// The picture fills the area at 4:3 as the other presenters' do, centred to
// the pixel, in the VGA colours: larger areas get the framebuffer as it is
// (the terminal enlarges it), smaller ones the pooled picture at its shown
// size. Remove takes it off.
TEST(PixelPresenterTest, PictureFillsTheAreaCentredInTheVgaColours) {
  const Framebuffer frame = TypicalGraph();
  struct Case {
    PictureArea area;
    int width, height;  // of the picture given
    int left, top, shownWidth, shownHeight;
  };
  const Case cases[] = {
      {{80, 24, 0, 0, 0, 0}, 640, 480, 0, 0, 640, 480},           // pixel size unknown
      {{64, 20, 10, 24, 0, 0}, 640, 480, 0, 0, 640, 480},         // exactly 640 x 480
      {{100, 29, 10, 24, 0, 0}, 640, 480, 36, 0, 928, 696},       // wider than 4:3
      {{100, 60, 10, 24, 0, 0}, 640, 480, 0, 345, 1000, 750},     // taller than 4:3
      {{400, 120, 10, 24, 0, 0}, 640, 480, 720, 480, 2560, 1920},  // at most 4 times
      {{40, 12, 8, 16, 0, 0}, 256, 192, 32, 0, 256, 192},         // 320 x 192: reduced
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.area.cols << 'x' << c.area.rows);
    MemoryTerminal terminal;
    terminal.size = {c.area.cols, c.area.rows + 1, c.area.cols * c.area.cellWidth,
                     (c.area.rows + 1) * c.area.cellHeight};
    PictureOutput out(terminal, false);
    PixelPresenter presenter;
    presenter.Show(frame, c.area, out);
    EXPECT_EQ(terminal.written, ClearToBlack(terminal.size, terminal.facts.colors));
    ASSERT_EQ(terminal.pixelShows, 1);
    const PixelPicture& shown = terminal.shownPixels;
    EXPECT_EQ(shown.palette, kEgaPalette);
    ASSERT_EQ(shown.width, c.width);
    ASSERT_EQ(shown.height, c.height);
    EXPECT_EQ(shown.left, c.left);
    EXPECT_EQ(shown.top, c.top);
    EXPECT_EQ(shown.shownWidth, c.shownWidth);
    EXPECT_EQ(shown.shownHeight, c.shownHeight);
    const IndexedImage expected = c.width == 640 ? Unscaled(frame) : Resample(frame, c.width, c.height);
    EXPECT_EQ(terminal.pixelData, expected.pixels);
    EXPECT_EQ(terminal.pixelRemoves, 0);
    presenter.Remove(out);
    EXPECT_EQ(terminal.pixelRemoves, 1);
  }
}

std::string Base64Decode(std::string_view text) {
  std::string out;
  unsigned value = 0;
  int bits = 0;
  for (char c : text) {
    int digit = c >= 'A' && c <= 'Z'   ? c - 'A'
                : c >= 'a' && c <= 'z' ? c - 'a' + 26
                : c >= '0' && c <= '9' ? c - '0' + 52
                : c == '+'             ? 62
                : c == '/'             ? 63
                                       : -1;
    if (digit < 0) {
      continue;
    }
    value = value << 6 | static_cast<unsigned>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>(value >> bits & 0xFF);
    }
  }
  return out;
}

TEST(KittyPresenterTest, SequenceCarriesThePictureInChunks) {
  const Framebuffer frame = TypicalGraph();
  CapturedOutput out;
  KittyPresenter().Show(frame, {100, 30, 10, 20, 0, 0}, out);
  ASSERT_GE(out.Pictures().size(), 2u) << "the typical graph needs more than one chunk";
  std::string payload;
  std::map<std::string, std::string> keys;
  for (std::size_t i = 0; i < out.Pictures().size(); ++i) {
    const std::string& chunk = out.Pictures()[i];
    ASSERT_TRUE(chunk.starts_with("\x1b_G"));
    ASSERT_TRUE(chunk.ends_with("\x1b\\"));
    const std::size_t semicolon = chunk.find(';');
    const std::string control = chunk.substr(3, semicolon - 3);
    const std::string data = chunk.substr(semicolon + 1, chunk.size() - semicolon - 3);
    EXPECT_LE(data.size(), KittyPresenter::kChunkSize);
    const bool last = i + 1 == out.Pictures().size();
    EXPECT_TRUE(control.ends_with(last ? "m=0" : "m=1")) << control;
    if (i == 0) {
      std::size_t at = 0;
      while (at < control.size()) {
        const std::size_t comma = std::min(control.find(',', at), control.size());
        const std::string pair = control.substr(at, comma - at);
        keys[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
        at = comma + 1;
      }
    }
    payload += data;
  }
  EXPECT_EQ(keys["a"], "T");
  EXPECT_EQ(keys["f"], "100");
  EXPECT_EQ(keys["q"], "2");
  // 1000 x 600 pixels of area: filled at 800 x 600, shown at its own size
  // (no cell box for the terminal to stretch it to), centred.
  EXPECT_EQ(keys.count("c"), 0u);
  EXPECT_EQ(keys.count("r"), 0u);
  EXPECT_TRUE(out.Text().starts_with(Cleared(out) + CursorTo(0, 10)));

  const std::string file = Base64Decode(payload);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
  ASSERT_EQ(image.width, 800u);
  ASSERT_EQ(image.height, 600u);
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  const IndexedImage expected = Resample(frame, 800, 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      const std::size_t at = 3 * (static_cast<std::size_t>(y) * 800 + x);
      const Rgb pixel{rgb[at], rgb[at + 1], rgb[at + 2]};
      ASSERT_EQ(pixel, kEgaPalette[expected.At(x, y)]) << x << ',' << y;
    }
  }
}

// The PNG read back into colour numbers.
IndexedImage DecodePng(const std::string& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  IndexedImage out;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return out;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  for (std::size_t at = 0; at < rgb.size(); at += 3)
    out.pixels.push_back(
        static_cast<std::uint8_t>(test::NearestEgaColor(rgb[at], rgb[at + 1], rgb[at + 2])));
  return out;
}

std::vector<int> ColumnsWithoutCurve(const IndexedImage& image);

// kitty at 80 x 25 with 9 x 18 cells: the terminal would shrink a 640 x 480
// PNG itself and drop pixel columns. The program sends it at the pixel size
// of its cell box, pooled, so the 1-pixel line X = 2 and the curve are kept.
TEST(KittyPresenterTest, ReducedPictureHasThePixelSizeOfItsCellBoxAndKeepsThinLines) {
  Framebuffer frame = TypicalGraph();
  frame.SetColor(test::kCurveColor);
  frame.Line(322, 20, 322, 460);  // a vertical 1-pixel line
  CapturedOutput out;
  KittyPresenter kitty;
  kitty.SetPreferredColors({test::kCurveColor});
  kitty.Show(frame, AreaOf({80, 25, 720, 450}), out);
  std::string control = out.Pictures().at(0).substr(3, out.Pictures()[0].find(';') - 3);
  EXPECT_NE(control.find("c=64,r=24,"), std::string::npos) << control;
  std::string payload;
  for (const std::string& chunk : out.Pictures())
    payload += chunk.substr(chunk.find(';') + 1, chunk.size() - chunk.find(';') - 3);
  const IndexedImage image = DecodePng(Base64Decode(payload));
  ASSERT_EQ(image.width, 64 * 9);
  ASSERT_EQ(image.height, 24 * 18);
  EXPECT_TRUE(ColumnsWithoutCurve(image).empty());
  int lit = 0;  // in the column that holds the line
  for (int x = 322 * image.width / 640 - 1; x <= 322 * image.width / 640 + 1; ++x) {
    int column = 0;
    for (int y = 0; y < image.height; ++y) column += image.At(x, y) == test::kCurveColor;
    lit = std::max(lit, column);
  }
  EXPECT_GT(lit, image.height * 8 / 10) << "the vertical line is kept";
}

TEST(KittyPresenterTest, RemoveDeletesThePictureAndTmuxWrapsEverySequence) {
  CapturedOutput tmux(true);
  KittyPresenter kitty;
  kitty.Show(TypicalGraph(), {100, 30, 10, 20, 0, 0}, tmux);  // several pieces
  kitty.Remove(tmux);
  const std::string& text = tmux.Text();
  // The outer terminal is told where the picture goes, as tmux is, in every
  // piece: tmux may move the outer cursor between them.
  const std::size_t move = Cleared(tmux).size(), moveEnd = text.find('H', move) + 1;
  const std::string cursor = text.substr(move, moveEnd - move);
  EXPECT_EQ(cursor, CursorTo(0, 10));
  const std::string piece = "\x1bPtmux;\x1b" + cursor + "\x1b\x1b_G";
  std::size_t pieces = 0;
  for (std::size_t at = moveEnd; (at = text.find("\x1bPtmux;", at)) != std::string::npos; ++at) {
    EXPECT_EQ(text.substr(at, piece.size()), piece) << at;
    ++pieces;
  }
  EXPECT_GE(pieces, 3u);
  const std::string remove = "\x1b_Ga=d,d=I,i=" + std::to_string(kitty.ImageId()) + ",q=2\x1b\\";
  EXPECT_TRUE(text.ends_with(TmuxPassthrough(CursorTo(0, 10) + remove)));
  EXPECT_TRUE(text.starts_with(Cleared(tmux)))
      << "cursor and clearing go to tmux itself";
  std::size_t wrapped = 0, at = 0;
  while ((at = text.find("\x1bPtmux;\x1b\x1b", at)) != std::string::npos) ++wrapped, ++at;
  std::size_t bare = 0;
  at = 0;
  while ((at = text.find("\x1b_G", at)) != std::string::npos) {
    if (at == 0 || text[at - 1] != '\x1b') ++bare;
    ++at;
  }
  EXPECT_GE(wrapped, 2u);
  EXPECT_EQ(bare, 0u) << "a bare kitty sequence would retitle the tmux pane";
  EXPECT_EQ(TmuxPassthrough("\x1b[c"), "\x1bPtmux;\x1b\x1b[c\x1b\\");
}

// The number after key in text (0 when it is not there).
unsigned long NumberAfter(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  return at == std::string::npos ? 0 : std::stoul(text.substr(at + key.size()));
}

// Two programs, as in two tmux panes that share one kitty screen (here this
// one and a child): each shows and deletes its picture under an id of its
// own, so neither replaces nor deletes the other's.
TEST(KittyPresenterTest, EachProgramShowsAndDeletesItsOwnPicture) {
  const auto ids = [] {
    CapturedOutput out;
    KittyPresenter kitty;
    kitty.Show(Framebuffer(), {40, 12, 8, 16, 0, 0}, out);
    kitty.Remove(out);
    return std::pair{NumberAfter(out.Text(), "a=T,i="), NumberAfter(out.Text(), "d=I,i=")};
  };
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const auto [shown, deleted] = ids();
    const unsigned long both[2] = {shown, deleted};
    _exit(write(fds[1], both, sizeof both) == sizeof both ? 0 : 1);
  }
  unsigned long other[2] = {};
  ASSERT_EQ(read(fds[0], other, sizeof other), static_cast<ssize_t>(sizeof other));
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  close(fds[1]);
  const auto [shown, deleted] = ids();
  EXPECT_NE(shown, 0u);
  EXPECT_EQ(deleted, shown);
  EXPECT_NE(other[0], 0u);
  EXPECT_EQ(other[1], other[0]);
  EXPECT_NE(other[0], shown);
}

// The columns of the curve's span in a reduced picture that lack the curve colour.
std::vector<int> ColumnsWithoutCurve(const IndexedImage& image) {
  std::vector<int> missing;
  const int first = (test::kPlotLeft + 1) * image.width / 640,
            last = (test::kPlotRight - 1) * image.width / 640;
  for (int x = first; x <= last; ++x) {
    bool found = false;
    for (int y = 0; y < image.height && !found; ++y) found = image.At(x, y) == test::kCurveColor;
    if (!found) missing.push_back(x);
  }
  return missing;
}

// Without a preference the rarest colour wins a block: the curve everywhere but
// where it passes through the origin over the (rarer) axes and marks, which
// stay lit there. With the curve colour preferred the curve is complete.
TEST(PriorityPoolTest, ThinCurveSurvivesEveryReduction) {
  const Framebuffer frame = TypicalGraph();
  for (const auto& [w, h] :
       {std::pair{320, 240}, std::pair{160, 120}, std::pair{128, 96}, std::pair{122, 46}}) {
    SCOPED_TRACE(::testing::Message() << w << 'x' << h);
    const IndexedImage image = Resample(frame, w, h);
    for (int x : ColumnsWithoutCurve(image))
      EXPECT_LE(std::abs(x - 320 * w / 640), 2) << "only at the origin";
    EXPECT_TRUE(ColumnsWithoutCurve(Resample(frame, w, h, {test::kCurveColor})).empty());
    // The frame box and the axes are still there.
    EXPECT_EQ(image.At(w / 2 + 3, 0), test::kFrameColor);
    EXPECT_EQ(image.At(0, h / 2 + 3), test::kFrameColor);
    EXPECT_EQ(image.At(320 * w / 640, 30 * h / 480), test::kAxesColor);
  }
}

// A formula drawn in the background colour is invisible; asking to keep its
// colour must not let the background swallow the other curves, the axes and
// the frame.
TEST(PriorityPoolTest, PreferringTheBackgroundColorKeepsThePicture) {
  const Framebuffer frame = TypicalGraph();
  for (const PreferredColors& preferred :
       {PreferredColors{0, test::kCurveColor}, PreferredColors{test::kCurveColor, 0}}) {
    SCOPED_TRACE(::testing::Message() << "first preferred " << preferred[0]);
    const IndexedImage image = Resample(frame, 160, 120, preferred);
    EXPECT_TRUE(ColumnsWithoutCurve(image).empty());
    EXPECT_EQ(image.At(80 + 3, 0), test::kFrameColor);
    EXPECT_EQ(image.At(80, 100), test::kAxesColor);
    EXPECT_EQ(image.At(20, 100), 0) << "background stays background";
  }
}

TEST(PriorityPoolTest, AveragingWouldLoseWhatPoolingKeeps) {
  // A single pixel in a 5 x 5 block of background is kept, whichever pixel.
  for (const auto& [x, y] :
       {std::pair{0, 0}, std::pair{4, 4}, std::pair{2, 3}, std::pair{639, 479}}) {
    Framebuffer frame;
    test::StartDefault(frame);
    frame.PutPixel(x, y, 9);
    const IndexedImage image = Resample(frame, 128, 96);
    EXPECT_EQ(image.At(x / 5, y / 5), 9) << x << ',' << y;
    EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), 9), 1);
  }
}

// Enlarged along both sides, each target pixel's block is the one source
// pixel nearest to it, whatever colours are preferred.
TEST(PriorityPoolTest, EnlargementTakesTheNearestSourcePixel) {
  Framebuffer frame = TypicalGraph();
  for (int c = 0; c < 16; ++c) frame.PutPixel(100 + 7 * c, 5 + c, c);
  for (const auto& [w, h] : {std::pair{641, 481}, std::pair{640, 997}, std::pair{1333, 480},
                             std::pair{1920, 1440}, std::pair{2560, 1920}}) {
    SCOPED_TRACE(::testing::Message() << w << 'x' << h);
    const IndexedImage image = Resample(frame, w, h, {test::kCurveColor});
    std::vector<std::uint8_t> nearest;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        nearest.push_back(frame.At(static_cast<long>(x) * 640 / w, static_cast<long>(y) * 480 / h));
    EXPECT_EQ(image.width, w);
    EXPECT_TRUE(image.pixels == nearest);
  }
}

TEST(CellPresenterTest, DiagonalLineHasNoGaps) {
  Framebuffer frame;
  test::StartDefault(frame);
  frame.Line(0, 0, 639, 479);
  frame.Line(0, 479, 639, 0);
  for (const auto& [cols, rows] :
       {std::pair{61, 23}, std::pair{80, 40}, std::pair{160, 120}, std::pair{40, 12}}) {
    SCOPED_TRACE(::testing::Message() << cols << 'x' << rows);
    const CellPicture picture = BuildCellPicture(frame, cols, rows);
    for (int x = 0; x < 2 * cols; ++x) {
      int lit = 0;
      for (int y = 0; y < 2 * rows; ++y) lit += picture.SubPixel(x, y) == 15;
      EXPECT_GE(lit, 2) << "sub-pixel column " << x << " misses a line";
    }
  }
}

TEST(CellPresenterTest, CellsKeepTheCurveOverAxesAndFrame) {
  const Framebuffer frame = TypicalGraph();
  for (const auto& [cols, rows] : {std::pair{160, 120}, std::pair{80, 60}, std::pair{61, 23}}) {
    SCOPED_TRACE(::testing::Message() << cols << 'x' << rows);
    const CellPicture picture = BuildCellPicture(frame, cols, rows);
    IndexedImage sub{2 * cols, 2 * rows, {}};
    for (int y = 0; y < sub.height; ++y)
      for (int x = 0; x < sub.width; ++x) sub.pixels.push_back(picture.SubPixel(x, y));
    for (int x : ColumnsWithoutCurve(sub))
      EXPECT_LE(std::abs(x - 320 * sub.width / 640), 2) << "only at the origin";
    const CellPicture preferred = BuildCellPicture(frame, cols, rows, {test::kCurveColor});
    sub.pixels.clear();
    for (int y = 0; y < sub.height; ++y)
      for (int x = 0; x < sub.width; ++x) sub.pixels.push_back(preferred.SubPixel(x, y));
    EXPECT_TRUE(ColumnsWithoutCurve(sub).empty());
  }
}

// Reads EncodeCells' output back: cursor moves, true-colour SGR, characters.
struct DecodedCell {
  std::string glyph;
  int fg = -1, bg = -1;
};
std::map<std::pair<int, int>, DecodedCell> DecodeCells(const std::string& bytes) {
  std::map<std::pair<int, int>, DecodedCell> cells;
  int row = 0, col = 0, fg = -1, bg = -1;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\x1b') {
      const std::size_t end = bytes.find_first_of("Hm", i);
      std::vector<int> p;
      std::string number;
      for (std::size_t k = i + 2; k <= end; ++k) {
        if (bytes[k] == ';' || k == end) {
          p.push_back(number.empty() ? 0 : std::stoi(number));
          number.clear();
        } else {
          number += bytes[k];
        }
      }
      if (bytes[end] == 'H') {
        row = p[0] - 1;
        col = p[1] - 1;
      } else {
        for (std::size_t k = 0; k < p.size(); ++k) {
          if ((p[k] == 38 || p[k] == 48) && k + 4 < p.size()) {
            const int color = test::NearestEgaColor(p[k + 2], p[k + 3], p[k + 4]);
            (p[k] == 38 ? fg : bg) = color;
            k += 4;
          } else if (p[k] == 0) {
            fg = bg = -1;
          }
        }
      }
      i = end + 1;
      continue;
    }
    const std::size_t length = (bytes[i] & 0x80) == 0 ? 1 : (bytes[i] & 0xE0) == 0xC0 ? 2 : 3;
    cells[{row, col}] = {bytes.substr(i, length), fg, bg};
    ++col;
    i += length;
  }
  return cells;
}

TEST(CellPresenterTest, EncodedCellsShowThePicture) {
  const Framebuffer frame = TypicalGraph();
  const CellPicture picture = BuildCellPicture(frame, 61, 23);
  const auto cells = DecodeCells(EncodeCells(picture, ColorDepth::kTrueColor, 1, 9));
  ASSERT_EQ(cells.size(), 61u * 23u);
  for (int r = 0; r < 23; ++r) {
    for (int c = 0; c < 61; ++c) {
      const QuadrantCell& want = picture.At(c, r);
      const DecodedCell& got = cells.at({1 + r, 9 + c});
      ASSERT_EQ(got.glyph, QuadrantGlyph(want.mask)) << r << ',' << c;
      if (want.mask != 0) {
        EXPECT_EQ(got.fg, want.fg) << r << ',' << c;
      }
      if (want.mask != 15) {
        EXPECT_EQ(got.bg, want.bg) << r << ',' << c;
      }
    }
  }
}

// Without UTF-8 each cell is a blank in the colour it has lit, the most
// important of its quadrants, so a 1-pixel curve keeps every column.
TEST(CellPresenterTest, WithoutQuadrantsACellIsABlankInItsLitColour) {
  const Framebuffer frame = TypicalGraph();
  const CellPicture picture = BuildCellPicture(frame, 61, 23);
  const auto cells = DecodeCells(EncodeCells(picture, ColorDepth::kTrueColor, 1, 9, false));
  ASSERT_EQ(cells.size(), 61u * 23u);
  for (int r = 0; r < 23; ++r) {
    for (int c = 0; c < 61; ++c) {
      const QuadrantCell& want = picture.At(c, r);
      const DecodedCell& got = cells.at({1 + r, 9 + c});
      ASSERT_EQ(got.glyph, " ") << r << ',' << c;
      EXPECT_EQ(got.bg, want.mask != 0 ? want.fg : want.bg) << r << ',' << c;
    }
  }
}

TEST(CellPresenterTest, ColorsFollowTheTerminalsDepth) {
  struct Case {
    QuadrantCell cell;
    ColorDepth depth;
    std::string bytes;
  };
  const std::string at = CursorTo(0, 0), end = "\x1b[0m";
  const Case cases[] = {
      {{5, 12, 1}, ColorDepth::kTrueColor, "\x1b[38;2;255;85;85;48;2;0;0;170m\xe2\x96\x8c"},
      {{5, 12, 1}, ColorDepth::k256, "\x1b[38;5;203;48;5;19m\xe2\x96\x8c"},
      {{5, 12, 1}, ColorDepth::k16, "\x1b[91;44m\xe2\x96\x8c"},
      {{15, 6, 0}, ColorDepth::k16, "\x1b[33m\xe2\x96\x88"},
      {{0, 0, 14}, ColorDepth::k16, "\x1b[103m "},
      {{0, 0, 7}, ColorDepth::k256, "\x1b[48;5;248m "},  // the grey ramp is nearer than the cube
  };
  for (const Case& c : cases) {
    const CellPicture picture{1, 1, {c.cell}};
    EXPECT_EQ(EncodeCells(picture, c.depth, 0, 0), at + c.bytes + end);
  }
}

TEST(CellPresenterTest, PictureKeepsItsShapeAndIsCentred) {
  CapturedOutput out;
  CellPresenter(ColorDepth::k16).Show(TypicalGraph(), {80, 24, 8, 16, 0, 0}, out);
  const auto cells = DecodeCells(out.Text().substr(Cleared(out).size()));
  // 24 rows of 16 pixels hold a 4:3 picture 512 pixels wide: 64 columns.
  int minCol = 999, maxCol = -1, maxRow = -1;
  for (const auto& [position, cell] : cells) {
    minCol = std::min(minCol, position.second);
    maxCol = std::max(maxCol, position.second);
    maxRow = std::max(maxRow, position.first);
  }
  EXPECT_EQ(minCol, 8);
  EXPECT_EQ(maxCol, 71);
  EXPECT_EQ(maxRow, 23);
  EXPECT_TRUE(out.Pictures().empty());
}

}  // namespace
}  // namespace curvana
