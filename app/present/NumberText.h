// Numbers as people type them into a box or on the command line: a Chinese
// input method gives full-width digits (２０１３) and hyphen-minus (－), and
// spaces slip in around them.
#pragma once

#include <QString>

namespace lunova::present {

// The text with full-width digits and hyphen-minus as ASCII ones and the
// spaces around it (ASCII and ideographic) removed; anything else is left as
// it is.
QString NormalizedNumberText(const QString& text);

}  // namespace lunova::present
