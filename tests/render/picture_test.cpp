// curvana-render's pictures: the colours of the curves, the formats, the
// vector drawing beside the framebuffer's, and the SVG file's content.
#include "render/picture.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/vga_palette.h"
#include "picture_compare.h"
#include "render/cairo_canvas.h"
#include "render/curve_colors.h"
#include "render/picture_format.h"
#include "render/render_options.h"
#include "render/sans_font.h"
#include "render/svg_canvas.h"
#include "render/vector_device.h"

namespace curvana {
namespace {

// The helper returns a value, so it cannot use ASSERT: a failed parse marks the test as failed and
// the job is still returned. WithCurveColors then settles the colours that no -c gave, so tests
// see the colours that get drawn.
RenderJob JobOf(std::vector<std::string_view> args) {
  const ParsedCommandLine parsed = ParseRenderCommandLine(args);
  EXPECT_TRUE(parsed.ok) << parsed.error;
  return WithCurveColors(parsed.job);
}

// The ratio of the lighter luminance to the darker, each raised by 0.05 so that black does not
// divide by zero. The order of a and b does not matter, and equal luminances give 1.
double Contrast(int a, int b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(CurveColorsTest, TheSequenceStandsOutOnBlackAndOnWhite) {
  for (int background : {0, 15}) {
    // -1 stands for a curve without a given colour. Six of them take one full turn of the
    // sequence, and since neither 0 nor 15 belongs to it, nothing is skipped on either background.
    const std::vector<int> colors = CurveColorsFor(std::vector<int>(6, -1), background);
    EXPECT_EQ(colors, std::vector<int>(kCurveColorSequence.begin(), kCurveColorSequence.end()));
    for (int color : colors)
      EXPECT_GE(Contrast(color, background), 2.5) << color << " on " << background;
  }
  // Distinct from the axes, the frame and the grid of the default data.
  for (int color : kCurveColorSequence)
    for (int other : {2, 3, 7, 8}) EXPECT_NE(color, other);
}

TEST(CurveColorsTest, GivenColoursAndTheBackgroundAreLeftOut) {
  struct Case {
    std::vector<int> given;
    int background;
    std::vector<int> colors;
  };
  // Given colours stay in their places, and the free places take the sequence 12, 9, 6, 13, 4, 5
  // in order, passing over the background and the colours given anywhere in the list. With {-1, 1,
  // -1} on 12, the first free place skips 12 and takes 9, and the last takes 6. On background 6
  // five colours remain, so the sixth curve is back at 12.
  const std::vector<Case> cases = {
      {{-1, -1, -1}, 0, {12, 9, 6}},
      {{9, -1, -1}, 0, {9, 12, 6}},
      {{-1, 1, -1}, 12, {9, 1, 6}},
      // After the sequence it starts again.
      {std::vector<int>(8, -1), 0, {12, 9, 6, 13, 4, 5, 12, 9}},
      {std::vector<int>(6, -1), 6, {12, 9, 13, 4, 5, 12}},
      // Every colour of the sequence given: the others repeat it.
      {{12, 9, 6, 13, 4, 5, -1}, 0, {12, 9, 6, 13, 4, 5, 12}},
  };
  for (const Case& c : cases) EXPECT_EQ(CurveColorsFor(c.given, c.background), c.colors);

  // The same rule through the command line: X stands before the -c, so it takes 12 from the
  // sequence, while the two formulas after it count as given 9 and may share it.
  const RenderJob job = JobOf({"X", "-c", "azul claro", "X^2", "2*X"});
  ASSERT_EQ(job.formulas.size(), 3u);
  EXPECT_EQ(job.formulas[0].Data.GraphColor, 12);
  EXPECT_EQ(job.formulas[1].Data.GraphColor, 9);
  EXPECT_EQ(job.formulas[2].Data.GraphColor, 9) << "the -c reaches it too";
}

TEST(PictureFormatTest, ByExtensionOrName) {
  struct Case {
    std::vector<std::string_view> args;
    std::optional<PictureFormat> format;
    std::string error;
  };
  const std::string unknown = ": la extensión ha de ser .png, .svg o .pdf (o dé --formato)";
  const std::string missing =
      ": el nombre no tiene extensión que diga el formato: dé --formato png, svg o pdf";
  // Letter case does not matter, --formato wins over the extension, and standard output or no -o
  // at all means PNG. The dot must be inside the file's own name with something on both sides: one
  // in a folder's name, at the start or at the end gives no extension.
  const std::vector<Case> cases = {
      {{"-o", "f.png", "X"}, PictureFormat::kPng, ""},
      {{"-o", "F.PNG", "X"}, PictureFormat::kPng, ""},
      {{"-o", "hoja.svg", "X"}, PictureFormat::kSvg, ""},
      {{"-o", "dir/hoja.Pdf", "X"}, PictureFormat::kPdf, ""},
      {{"-o", "-", "X"}, PictureFormat::kPng, ""},
      {{"X"}, PictureFormat::kPng, ""},
      {{"-o", "-", "--formato", "pdf", "X"}, PictureFormat::kPdf, ""},
      {{"-o", "f.png", "--formato=SVG", "X"}, PictureFormat::kSvg, ""},
      {{"-o", "out", "--formato", "svg", "X"}, PictureFormat::kSvg, ""},
      {{"-o", "/dev/null", "--format=png", "X"}, PictureFormat::kPng, ""},
      {{"-o", "f.jpg", "X"}, std::nullopt, "-o f.jpg" + unknown},
      {{"-o", "f", "X"}, std::nullopt, "-o f" + missing},
      {{"-o", "/dev/null", "X"}, std::nullopt, "-o /dev/null" + missing},
      {{"-o", "un.dir/f", "X"}, std::nullopt, "-o un.dir/f" + missing},
      {{"-o", "f.png.", "X"}, std::nullopt, "-o f.png." + missing},
      {{"-o", "dir/.png", "X"}, std::nullopt, "-o dir/.png" + missing},
      {{"--formato", "gif", "X"}, std::nullopt, "--formato gif: se esperaba png, svg o pdf"},
  };
  for (const Case& c : cases) {
    // JobOf expects the parse to succeed, so even an unknown extension or --formato gif must get
    // through the parser. The refusal comes from FormatOf.
    const FormatChoice choice = FormatOf(JobOf(c.args));
    EXPECT_EQ(choice.format, c.format) << c.args[1];
    EXPECT_EQ(choice.error, c.error);
  }
}

// The numbers of every graph are drawn before the curves: with a grid, a
// later graph's numbers clear their boxes, and without one they write their
// glyphs, neither over an earlier curve.
TEST(PictureTest, NumbersNeverCoverACurve) {
  // The second formula has a window of its own, so its axes and numbers fall elsewhere than the
  // first's and can land on the first curve.
  const std::vector<std::vector<std::string_view>> jobs = {
      {"--rejilla", "X", "-w", "-1,9,-1,9", "-c", "amarillo", "X^2"},
      {"X/2", "-w", "-1,9,-1,9", "-c", "amarillo", "X^2"},
  };
  for (const auto& args : jobs) {
    std::vector<std::string_view> bare = args;
    // Put in front, the option precedes both formulas and so reaches both. The copy leaves args[0]
    // as it was for the messages.
    bare.insert(bare.begin(), "--sin-numeros");
    Framebuffer numbered, plain;
    DrawPicture(JobOf(args), numbered);
    DrawPicture(JobOf(bare), plain);
    int curvePixels = 0;
    for (int y = 0; y < Framebuffer::kHeight; ++y)
      for (int x = 0; x < Framebuffer::kWidth; ++x) {
        const int color = plain.At(x, y);
        // 12 is the first formula's colour from the sequence and 14 is amarillo. Other pixels may
        // differ between the two pictures, since the numbers are drawn there.
        if (color != 12 && color != 14) continue;
        ++curvePixels;
        EXPECT_EQ(numbered.At(x, y), color) << args[0] << " at " << x << ", " << y;
      }
    // Without this count, a picture with no curves would pass, as the loop would have compared
    // nothing.
    EXPECT_GT(curvePixels, 500) << args[0];
  }
}

// The picture on the vector device drawn by cairo at one step a pixel, in
// the screen's look, pixel by pixel.
test::RgbImage CairoScreenPicture(const RenderJob& job) {
  std::string error;
  const CairoLibrary* cairo = CairoLibrary::Get(error);
  EXPECT_NE(cairo, nullptr) << error;
  // EXPECT does not leave the function, so a null library has to be turned away before it is
  // dereferenced below.
  if (cairo == nullptr) return {};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 480);
  cairo_t* cr = cairo_create(surface);
  {
    // The inner block ends the device and the canvas before the surface is read and before the
    // cairo context they draw with is destroyed.
    CairoCanvas canvas(*cairo, cr);
    VectorDevice device(canvas, 640, 480, 1);
    int driver = kDetect, mode = 0;
    device.InitGraph(driver, mode, "");
    DrawPicture(job, device);
  }
  // Cairo may hold back drawing, and its pixels may be read directly only after a flush.
  cairo_surface_flush(surface);
  test::RgbImage image{640, 480, {}};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // A row may take more bytes than 4 * 640, so rows are found by the stride.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // RGB24 keeps each pixel in a 32-bit word, 0xXXRRGGBB. On a little-endian machine the blue
      // byte comes first, hence red at p[2].
      const auto* p = data + y * stride + 4 * x;  // B, G, R, unused
      image.pixels.push_back({p[2], p[1], p[0]});
    }
  // The data pointer belongs to the surface, so both are released after the pixels have been
  // copied.
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return image;
}

TEST(VectorPictureTest, CairoAtOneXIsTheFramebuffersPictureWithinAntiAliasing) {
  const std::vector<std::vector<std::string_view>> jobs = {
      {"--rejilla", "--titulo", "Dos curvas", "SEN(X)*EXP(-X/5)+CUA(X)/10", "-w", "-6,6,-3,3",
       "--triple", "X^3/10", "X = 2"},
      {"-b", "blanco", "-m", "40,30,600,450", "-u", "0.5,2", "1/X", "--triple", "--discontinuous",
       "ENT(X)"},
  };
  for (const auto& args : jobs) {
    const RenderJob job = JobOf(args);
    Framebuffer frame;
    DrawPicture(job, frame);
    const test::RgbImage framebuffer = test::FromFramebuffer(frame);
    const test::RgbImage cairo = CairoScreenPicture(job);
    const Rgb background = kEgaPalette[static_cast<std::size_t>(job.backgroundColor)];
    // Compared both ways, because one direction finds only ink that the second picture lacks. A
    // pixel holding at least half of a curve's colour needs a pixel with at least 0.3 of it within
    // one pixel in the other picture.
    EXPECT_EQ(test::UnmatchedInk(framebuffer, cairo, background, 0.3), "") << args[0];
    EXPECT_EQ(test::UnmatchedInk(cairo, framebuffer, background, 0.3), "") << args[0];
    // Lines along the pixel grid and the 8 x 8 text come out exact.
    int same = 0;
    for (std::size_t i = 0; i < framebuffer.pixels.size(); ++i)
      same += framebuffer.pixels[i] == cairo.pixels[i];
    // Of the 307200 pixels more than 304128 must be equal. This catches what the tolerance above
    // lets through, such as a whole picture shifted by one pixel.
    EXPECT_GT(same, static_cast<int>(framebuffer.pixels.size() * 99 / 100)) << args[0];
  }
}

// The elements of an SVG file by name, in document order.
std::vector<const tinyxml2::XMLElement*> Elements(const tinyxml2::XMLDocument& svg,
                                                  const char* name) {
  // Direct children of the root are searched, not nested elements. The pointers belong to the
  // document and are valid while it lives, and the document must have a root.
  std::vector<const tinyxml2::XMLElement*> found;
  for (const auto* e = svg.RootElement()->FirstChildElement(name); e;
       e = e->NextSiblingElement(name))
    found.push_back(e);
  return found;
}

TEST(VectorPictureTest, SvgHasAPathPerCurveAndItsTextsAsText) {
  // The title has a letter outside ASCII and angle brackets, so it comes back whole only if the
  // file is UTF-8 and escapes its markup. The -c reaches both 1/X and X = 2, which therefore share
  // yellow.
  const RenderJob job = JobOf({"--titulo", "Señales <1>", "SEN(X)", "COS(X)", "-c", "amarillo",
                               "1/X", "X = 2"});
  const std::vector<std::uint8_t> bytes = PictureFile(job, PictureFormat::kSvg);
  tinyxml2::XMLDocument svg;
  ASSERT_EQ(svg.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            tinyxml2::XML_SUCCESS);
  const tinyxml2::XMLElement* root = svg.RootElement();
  EXPECT_STREQ(root->Name(), "svg");
  EXPECT_STREQ(root->Attribute("width"), "640");
  EXPECT_STREQ(root->Attribute("height"), "480");

  // One path in each curve's colour: 1/X's two branches are two runs of it.
  const std::vector<std::string> curveColors = {"#ff5555", "#5555ff", "#ffff55"};
  // Counts run parallel to curveColors. Strokes in other colours, such as the axes, are passed
  // over.
  std::vector<int> paths(curveColors.size());
  for (const auto* path : Elements(svg, "path")) {
    const std::string stroke = path->Attribute("stroke");
    const auto at = std::find(curveColors.begin(), curveColors.end(), stroke);
    if (at != curveColors.end()) ++paths[static_cast<std::size_t>(at - curveColors.begin())];
  }
  // The 2 is one path for 1/X and one for X = 2. A path for each branch of 1/X would make it 3.
  EXPECT_EQ(paths, (std::vector<int>{1, 1, 2})) << "SEN, COS, then 1/X and X = 2 in yellow";

  // A multiset keeps repeats, which lets the checks below tell a text written once from one
  // written twice.
  std::multiset<std::string> texts;
  for (const auto* text : Elements(svg, "text")) texts.insert(text->GetText());
  EXPECT_EQ(texts.count("Señales <1>"), 1u);
  for (const char* caption : {"SEN(X)", "COS(X)", "1/X", "X = 2"})
    EXPECT_EQ(texts.count(caption), 1u) << caption;
  EXPECT_EQ(texts.count("0"), 1u) << "the origin once";
  for (const char* number : {"-5", "-4", "-1", "1", "3", "4"})
    EXPECT_EQ(texts.count(number), 2u) << number << " on both axes";
}

// The texts grow with the picture, and below the screen's size keep a least
// height (a line of 9 pixels) rather than shrink past reading.
TEST(VectorPictureTest, TextsKeepALeastHeight) {
  struct Case {
    std::string_view size;
    double label, caption, title;  // line heights in pixels
  };
  // Heights scale from the 640x480 row. At 320x240 the halves are 5.5, 9 and 10, and the label is
  // raised to 9. At 160x120 all three would be 5 or less and become 9.
  const std::vector<Case> cases = {
      {"160x120", 9, 9, 9},
      {"320x240", 9, 9, 10},
      {"640x480", 11, 18, 20},
      {"1280x960", 22, 36, 40},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes = PictureFile(
        JobOf({"--tamano", c.size, "--titulo", "T", "SEN(X)"}), PictureFormat::kSvg);
    tinyxml2::XMLDocument svg;
    ASSERT_EQ(svg.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
              tinyxml2::XML_SUCCESS);
    int labels = 0;
    for (const auto* text : Elements(svg, "text")) {
      const std::string content = text->GetText();
      // A text that is neither the title nor the caption is taken as an axis number, and the comma
      // expression counts it on the way to its height.
      const double expected = content == "T"        ? c.title
                              : content == "SEN(X)" ? c.caption
                                                    : (++labels, c.label);
      // An SVG font-size is the em, not the line height, so the table's value is converted before
      // comparing.
      EXPECT_NEAR(text->DoubleAttribute("font-size"), SansFont::Em(expected), 0.01)
          << c.size << ": " << content;
    }
    EXPECT_GT(labels, 4) << c.size;
  }
}

TEST(VectorPictureTest, FilesOfEachFormatAndSize) {
  struct Case {
    std::vector<std::string_view> args;
    PictureFormat format;
    std::string start;  // the file's first bytes
    int width, height;  // of a PNG
  };
  // The start "\x89PNG" works as one literal because P is not a hexadecimal digit and so ends the
  // escape. A width of 0 marks formats whose size is not checked here.
  const std::vector<Case> cases = {
      {{"X"}, PictureFormat::kPng, "\x89PNG", 640, 480},
      {{"-s", "2", "X"}, PictureFormat::kPng, "\x89PNG", 1280, 960},
      {{"--tamano", "640x480", "X"}, PictureFormat::kPng, "\x89PNG", 640, 480},
      {{"--tamano", "161x120", "X"}, PictureFormat::kPng, "\x89PNG", 161, 120},
      {{"--tamano", "1000x300", "X"}, PictureFormat::kPng, "\x89PNG", 1000, 300},
      {{"X"}, PictureFormat::kSvg, "<?xml", 0, 0},
      {{"X"}, PictureFormat::kPdf, "%PDF-", 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes = PictureFile(JobOf(c.args), c.format);
    const std::string file(bytes.begin(), bytes.end());
    EXPECT_EQ(file.substr(0, c.start.size()), c.start) << c.args.back();
    if (c.width == 0) continue;
    // Bytes that are not a valid PNG decode to an empty image, so the size checks fail for them
    // too.
    const test::RgbImage image = test::DecodePng(file);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
  }
}

// At any size the frame fills the picture: its box runs along the edges.
TEST(VectorPictureTest, TheFrameStretchesOverAnySize) {
  for (const auto& [width, height] : {std::pair{160, 120}, std::pair{1000, 300},
                                      std::pair{1920, 1080}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // The centre is checked for plain background below, so the axes are left out and X = 9 must
    // not pass through it.
    const std::vector<std::uint8_t> bytes =
        PictureFile(JobOf({"--tamano", size, "--no-axes", "X = 9"}), PictureFormat::kPng);
    const test::RgbImage image = test::DecodePng(std::string(bytes.begin(), bytes.end()));
    // At does not check its bounds, so a wrong width has to stop the test before pixels are read.
    ASSERT_EQ(image.width, width);
    const Rgb cyan = kEgaPalette[3];
    // The middle of each edge, on the outermost pixels: for 1000x300 these are (0, 150), (999,
    // 150), (500, 0) and (500, 299). The exact colour is required, so a line blurred over two
    // pixels would fail.
    for (const auto& [x, y] : {std::pair{0, height / 2}, std::pair{width - 1, height / 2},
                               std::pair{width / 2, 0}, std::pair{width / 2, height - 1}})
      EXPECT_EQ(image.At(x, y), cyan) << size << " at " << x << ", " << y;
    EXPECT_EQ(image.At(width / 2, height / 2), kEgaPalette[0]) << size;
  }
}

}  // namespace
}  // namespace curvana
