// The fixed text of the glossary page: a heading, one line for each of the
// 56 almanac terms ("term：explanation") and a last empty line.
#pragma once

#include <QString>

namespace lunova::app {

QString GlossaryText();

}  // namespace lunova::app
