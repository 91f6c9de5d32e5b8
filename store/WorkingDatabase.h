// The working copy of the almanac database: written from the resource that the
// executable carries into a per-user folder, read through a read-only SQLite
// connection, and removed again when the run ends.
//
// Every running copy gets a file of its own, guarded by a lock file, so copies
// never disturb each other; files left behind by a run that crashed are removed
// by the next Deploy() in the same folder.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

class QLockFile;

namespace lunova::store {

class WorkingDatabase {
public:
    explicit WorkingDatabase(QString folder = DefaultFolder());
    ~WorkingDatabase();  // Remove()
    WorkingDatabase(const WorkingDatabase&) = delete;
    WorkingDatabase& operator=(const WorkingDatabase&) = delete;

    // The user's cache folder for Lunova.
    static QString DefaultFolder();

    // Writes a fresh working file and sets up its connection, without opening
    // it yet. Throws std::runtime_error when the folder or file cannot be written.
    void Deploy();

    // The read-only connection, opened on first use. Throws std::runtime_error
    // before Deploy() or when the file cannot be opened.
    QSqlDatabase Connection() const;

    // Closes the connection and deletes the working file; silent about a file
    // that cannot be deleted. Any query on the connection must be gone by then.
    void Remove();

    QString Folder() const { return folder_; }
    QString FilePath() const { return filePath_; }  // empty unless deployed

private:
    QString folder_;
    QString connectionName_;
    QString filePath_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace lunova::store
