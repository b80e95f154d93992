// SixelEncoder: the DEC sixel bytes of a 16-colour picture (colour numbers
// of the fixed VGA palette), enlarged by a whole factor on the way out: run
// lengths are multiplied across and source rows repeated down, so no
// enlarged copy of the picture is ever made.
//
// The output is one DCS sequence: the raster attributes (square pixels, the
// enlarged size), a colour table of the colours the picture uses (register
// number = colour number), the bands of six rows, and ST. Every pixel is set
// by exactly one colour, so the picture does not depend on the terminal's
// background. Within a band each colour is cut into segments at its blank
// stretches, and segments that do not overlap share one pass over the band,
// which keeps the bytes few. The encoder keeps its working buffers between
// pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/framebuffer.h"
#include "plot/screen/priority_pool.h"

namespace curvana {

class SixelEncoder {
 public:
  // Replaces `out` with the sixel bytes of `reduced` when it is given, else
  // of the frame, each pixel drawn as a factor x factor square (a factor
  // below 1 counts as 1). An empty picture gives no bytes. Colour numbers
  // are taken modulo 16.
  void Encode(const Framebuffer& frame, const IndexedImage* reduced, int factor, std::string& out);

 private:
  class Writer;
  // A distinct source row of a band and the band's rows (bits) it fills.
  struct BandRow {
    const std::uint8_t* pixels;
    std::uint16_t colors;
    std::uint8_t bits;
  };
  // A stretch of one colour's sixels within a band, source columns
  // [start, end), not blank at either end.
  struct Segment {
    int color, start, end;
  };

  void EncodeRaster(const std::uint8_t* pixels, int width, int height, std::string& out);
  void FindSegments(const BandRow* rows, int rowCount, int color);
  void WriteBand(Writer& writer);

  int width_ = 0, factor_ = 1;            // of the picture being encoded
  std::vector<std::uint16_t> rowColors_;  // the set of colours of each source row
  std::vector<std::uint8_t> masks_;       // each colour's sixels across the band
  std::vector<Segment> segments_;         // the band's segments still to write
};

}  // namespace curvana
