// What standard output is written to, as far as text laid out for a terminal
// cares: whether it is one, how wide it is, and whether the user wants it
// plain.
#pragma once

namespace lunova::cli {

bool OutputIsTerminal();

// COLUMNS when it holds a positive number; else the terminal's width when
// standard output is one; else 80.
int OutputColumns();

// Whether standard output is a terminal that draws attributes and the user has
// not asked for plain text: TERM not dumb, NO_COLOR unset or empty
// (no-color.org).
bool OutputTakesAttributes();

}  // namespace lunova::cli
