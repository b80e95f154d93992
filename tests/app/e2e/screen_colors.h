// Reading the colours of a tmux capture with SGR sequences (capture-pane -e).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace curvana::e2e {

// The attributes in force at the last cell of the first `text` in row y of a
// capture, as a text ("fg 30 bg 47 bold"); "?" when the row does not hold
// the text. The sequences of the rows above count: tmux sends only changes.
std::string SgrAt(std::string_view capture, int y, std::string_view text);

// The background in force at each cell of row y of a capture, one entry a
// character: "49" (the terminal's own), "40", "48;5;16", "48;2;0;0;0"...
std::vector<std::string> RowBackgrounds(std::string_view capture, int y);

// Whether any SGR sequence of a capture sets a foreground or background
// colour (30-37, 38, 40-47, 48, 90-97, 100-107; 39 and 49, the defaults, do
// not count).
bool UsesColors(std::string_view capture);

}  // namespace curvana::e2e
