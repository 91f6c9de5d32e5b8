// Bad input on the command line: the message goes to standard error, with a
// pointer to the help, and the exit status is 2.
#pragma once

#include <QString>

namespace lunova::cli {

struct UsageError {
    QString message;
};

}  // namespace lunova::cli
