// Nothing to act on, such as a name no date is kept under: the message goes
// to standard error and the exit status is 1, as for nothing found.
#pragma once

#include <QString>

namespace lunova::cli {

struct NotFound {
    QString message;
};

}  // namespace lunova::cli
