// The text of the glossary page: a heading, the activities one a line
// ("term：explanation"), then each further group of terms under its own
// heading after an empty line, and a last empty line.
#pragma once

#include <QString>

namespace lunova::app {

// The whole glossary, or, for a search, the entries whose term or explanation
// holds the text typed (in either script), and those of the almanac's names
// an everyday word stands for (结婚: 嫁娶), each under its group's heading.
QString GlossaryText(const QString& search = {});

}  // namespace lunova::app
