// What the user's terminal says about colours: its terminfo entry (TERM) and
// COLORTERM. The text screen and the graphics screen decide alike from it.
#pragma once

namespace curvana {

// The colours terminfo gives for terminal type term (0 when it has none);
// -1 when terminfo has no entry for it, or term is null or empty.
int TerminfoColors(const char* term);

// A terminal shows colours when terminfo gives it 8 or more; one that
// terminfo does not know counts as a colour terminal when COLORTERM is set.
bool ShowsColors(const char* term, const char* colorterm);
// The same rule for a count TerminfoColors has already given.
bool ShowsColors(int terminfoColors, const char* colorterm);

// COLORTERM says truecolor or 24bit.
bool AsksTrueColor(const char* colorterm);

}  // namespace curvana
