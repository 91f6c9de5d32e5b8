// How many columns of a terminal a text takes, so that text with Chinese
// characters lines up: each East Asian wide or fullwidth character takes two.
#pragma once

#include <QString>

namespace lunova::cli {

// Two columns for each East Asian wide or fullwidth character (汉字, ２, 。),
// one for any other.
int DisplayWidth(const QString& text);

// The text cut after its last whole character within `width` columns, then
// filled with blanks to `width`.
QString FittedTo(const QString& text, int width);

}  // namespace lunova::cli
