// Arbitrary bytes in arbitrary chunks and time steps through the input
// decoder, reading UTF-8 and then single bytes (Latin-1): it must never
// crash, and every event it gives must be sound.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/driver/input_decoder.h"

namespace {

void Decode(const std::uint8_t* data, std::size_t size, curvana::Codeset codeset) {
  curvana::InputDecoder decoder;
  decoder.SetCodeset(codeset);
  std::uint64_t now = 0;
  std::size_t at = 0;
  // Each round: one control byte (chunk length in the low 5 bits, time step
  // in the high 3), then that many input bytes.
  while (at < size) {
    const std::uint8_t control = data[at++];
    const std::size_t length = std::min<std::size_t>(control & 0x1F, size - at);
    now += static_cast<std::uint64_t>(control >> 5) * 9;
    decoder.Expire(now);
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + at), length), now);
    at += length;
    if (decoder.MsUntilExpiry(now) > static_cast<int>(curvana::InputDecoder::kReplyTimeoutMs))
      std::abort();
    curvana::TEvent event;
    while (decoder.Next(event)) {
      const bool wheel = event.what == curvana::evMouseWheel;
      const bool mouse = event.what == curvana::evMouseDown || event.what == curvana::evMouseUp ||
                         event.what == curvana::evMouseMove || wheel;
      const bool pasted = event.what == curvana::evPaste;
      if (event.what != curvana::evKeyDown && !mouse && !pasted) std::abort();
      if (event.what == curvana::evKeyDown && event.keyDown.keyCode == 0) std::abort();
      // A pasted character is text: a CP437 code from the blank on, no key.
      if (pasted && (event.keyDown.keyCode < 0x20 || event.keyDown.keyCode > 0xFF)) std::abort();
      if (mouse && (event.mouse.where.x < 0 || event.mouse.where.y < 0 || event.mouse.buttons > 3))
        std::abort();
      if (wheel && event.mouse.wheel != curvana::mwUp && event.mouse.wheel != curvana::mwDown)
        std::abort();
    }
  }
  decoder.Expire(now + 5000);
  if (decoder.MsUntilExpiry(now + 5000) != -1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Decode(data, size, curvana::Codeset::kUtf8);
  Decode(data, size, curvana::Codeset::kLatin1);
  return 0;
}
