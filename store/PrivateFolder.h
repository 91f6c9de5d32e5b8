// A folder that only its user may write to, held open by its handle: no one
// else can plant a file or a link at a name that Lunova is about to use in it,
// nor swap the folder for another between one step and the next, since every
// step goes through the handle instead of looking the path up again.
#pragma once

#include "UniqueFd.h"

#include <QString>

namespace lunova::store {

class PrivateFolder {
public:
    PrivateFolder(UniqueFd fd, QString path) : fd_(std::move(fd)), path_(std::move(path)) {}

    int Fd() const { return fd_.get(); }
    QString Path() const { return path_; }  // as it was asked for

private:
    UniqueFd fd_;
    QString path_;
};

// Opens the folder at the absolute `path`, creating it (and missing parents)
// with mode 0700 when it does not exist. Every folder on the way is opened
// from the one before, links followed by hand, and must belong to the user or
// to root and be closed to others' writes unless its sticky bit keeps them
// from renaming what is not theirs (as /tmp does); folders above `home` are
// not asked, when the folder lies below it. Throws std::runtime_error, naming
// why, when the folder cannot be created, is no folder of its own (a link to
// one included), belongs to another user, or its group or others may write
// to it or to a folder above it.
PrivateFolder MakePrivateFolder(const QString& path, const QString& home);

}  // namespace lunova::store
