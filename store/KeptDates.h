// The dates a user keeps (calendar::KeptDate), in an SQLite file of their
// own, apart from the almanac's working copy: $XDG_DATA_HOME/lunova/dates.sqlite.
// The window and any number of commands may read and write it at once (WAL,
// a busy timeout); every change is one transaction, so a process killed
// mid-way loses nothing that was written. A file that is damaged or cannot be
// read is reported and left exactly as it was: never overwritten, never taken
// for an empty list.
#pragma once

#include "KeptDate.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace lunova::store {

// The file could not be opened, read or written, or is not a file of kept
// dates; what() names the file and says why.
struct KeptDatesFailure : std::runtime_error {
    KeptDatesFailure(const QString& path, const QString& why, bool writing);
    QString path;
    bool writing;  // a change could not be written (a full disk, a read-only folder)
};

class KeptDates {
public:
    // The file's place: $XDG_DATA_HOME/lunova/dates.sqlite (UserFolders'
    // DataHome); empty without a data folder.
    static QString DefaultPath();

    // Opens the file at `path`. A missing file is an empty list, made (with
    // its folder, private to the user) only at the first change. Throws
    // KeptDatesFailure; a file that is not sound may be told only at the
    // first use, which then throws it.
    explicit KeptDates(QString path);
    ~KeptDates();
    KeptDates(const KeptDates&) = delete;
    KeptDates& operator=(const KeptDates&) = delete;

    const QString& Path() const { return path_; }

    // Every date kept, by name. Throws KeptDatesFailure.
    std::vector<calendar::KeptDate> All() const;

    // Keeps a new date; false, and nothing changed, when its name is kept
    // already. Throws KeptDatesFailure.
    bool Add(const calendar::KeptDate& date);

    // Puts `date` in place of the one named `name` (which it may rename);
    // false, and nothing changed, when no date has that name or the new name
    // is another's. Throws KeptDatesFailure.
    bool Replace(const std::string& name, const calendar::KeptDate& date);

    // Forgets the date of that name; false when none has it. Throws KeptDatesFailure.
    bool Remove(const std::string& name);

    // The longest lead a date may have, in days: a year.
    static constexpr int kLongestLead = 365;

private:
    // Opens the file once it is there, or makes it when `making`; false when
    // it is not there (and not made). Failures are a change's when `changing`.
    bool Open(bool changing, bool making) const;
    void Make() const;
    // Runs `change` in one transaction, kept when it gives true.
    bool Change(const std::function<bool()>& change);

    QString path_;
    struct Connection;
    mutable std::unique_ptr<Connection> connection_;
};

}  // namespace lunova::store
