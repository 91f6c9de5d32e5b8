// Input that was read and refused for what it says, such as a notice that
// does not read wholly: the message goes to standard error, without the
// pointer to the help, and the exit status is 2.
#pragma once

#include <QString>

namespace lunova::cli {

struct InputRefused {
    QString message;
};

// A change to one of the user's files that could not be written, which is
// left as it was: the message goes to standard error and the exit status is 4.
struct ChangeUnwritten {
    QString message;
};

}  // namespace lunova::cli
