// The working copy of the almanac database: written from the shared almanac's
// mapped bytes (SharedAlmanac) into a private per-user folder, read through a read-only
// SQLite connection of its own, and removed again when the run ends.
//
// Every running copy gets a file of its own, guarded by a lock file, so copies
// never disturb each other; files left behind by a run that crashed are removed
// by the next Deploy() in the same folder. The folder is held open from the
// moment it is checked, and every file in it is made, locked, written and
// removed through that handle, so swapping the folder for another on the way
// gains nobody anything; the connection is checked to hold the very file that
// was written.
#pragma once

#include "SqliteConnection.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace lunova::store {

// No folder could take the working file; the text names each place tried and why.
struct NoWorkingFolder : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class WorkingDatabase {
public:
    // Gives the id that names a working file "almanac-<id>.sqlite" and its lock
    // "almanac-<id>.lock": 32 lowercase hexadecimal digits.
    using FileIdSource = std::function<QString()>;
    static QString RandomFileId();

    // The working file goes into `folder`, or into FallbackFolder() when that
    // cannot be used. Deploy() asks `newFileId` for an id in each folder it
    // tries, once the folder's leftovers are gone.
    explicit WorkingDatabase(QString folder = DefaultFolder(), FileIdSource newFileId = &RandomFileId);
    ~WorkingDatabase();  // Remove()
    WorkingDatabase(const WorkingDatabase&) = delete;
    WorkingDatabase& operator=(const WorkingDatabase&) = delete;

    // The user's cache folder for Lunova; the fallback folder when the user
    // has no cache folder.
    static QString DefaultFolder();
    // The user's private folder for Lunova under the temporary directory;
    // empty when there is no temporary directory.
    static QString FallbackFolder();

    // Writes a fresh working file; its connection is opened by the first
    // Connection(), so Deploy() may run on another thread while nothing else
    // uses this object. The folder must be the user's own and no one else's to write to
    // (see MakePrivateFolder); when it is not, or the file cannot be written
    // there, the fallback folder is used. Throws NoWorkingFolder when neither
    // works, and std::runtime_error when the shared almanac is missing or damaged.
    void Deploy();

    // The read-only connection, opened on first use and held until Remove().
    // Throws std::runtime_error before Deploy(), when the file cannot be
    // opened, or when what the connection opened is not the file that Deploy() wrote.
    sqlite3* Connection() const;

    // Closes the connection and deletes the working file; silent about a file
    // that cannot be deleted. Any statement on the connection must be gone by then.
    void Remove();

    QString Folder() const { return folder_; }  // as given, whichever folder Deploy() used
    QString FilePath() const;                   // empty unless deployed

    struct Deployment;  // what Deploy() made: the held folder, the lock, the file

private:
    QString folder_;
    FileIdSource newFileId_;
    std::unique_ptr<Deployment> deployment_;
    mutable SqliteConnection connection_;
};

}  // namespace lunova::store
