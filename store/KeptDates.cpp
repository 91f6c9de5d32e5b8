#include "KeptDates.h"

#include "PrivateFolder.h"
#include "SqliteConnection.h"
#include "UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lunova::store {

namespace {

// What tells a file of kept dates from any other SQLite file ("LNKD"), and the
// shape of its table.
constexpr int kApplicationId = 0x4C4E4B44;
constexpr int kSchemaVersion = 1;
constexpr int kBusyMilliseconds = 5000;

const char kSchema[] =
    "CREATE TABLE kept("
    " name TEXT PRIMARY KEY NOT NULL CHECK(typeof(name) = 'text' AND length(name) > 0),"
    " calendar TEXT NOT NULL CHECK(calendar IN ('lunar', 'solar')),"
    " month INTEGER NOT NULL CHECK(month BETWEEN 1 AND 12),"
    " leap INTEGER NOT NULL CHECK(leap IN (0, 1) AND (leap = 0 OR calendar = 'lunar')),"
    " day INTEGER NOT NULL CHECK(day BETWEEN 1 AND CASE calendar WHEN 'lunar' THEN 30 ELSE 31 END),"
    " birth_year INTEGER CHECK(birth_year IS NULL OR birth_year BETWEEN 1 AND 9999),"
    " lead INTEGER NOT NULL CHECK(lead BETWEEN 0 AND 365))";

// What SQLite says of a failure while reading, or while changing the file:
// a change fails for want of room or of leave to write, a read for a file
// that is not sound.
bool IsWriteFailure(int status) {
    switch (status & 0xff) {
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return true;
        default: return false;
    }
}

QString Why(int status, const QString& message) {
    switch (status & 0xff) {
        case SQLITE_NOTADB: return QStringLiteral("it is not an SQLite database");
        // SQLite says "unable to open database file" also when the file opens
        // but the log beside it cannot be made, as in a read-only folder.
        case SQLITE_CANTOPEN: return QStringLiteral("cannot open it, or the log beside it, for writing");
        case SQLITE_CORRUPT: return QStringLiteral("it is damaged (%1)").arg(message);
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return QStringLiteral("another program holds it too long (%1)").arg(message);
        default: return message;
    }
}

QString ParentOf(const QString& path) { return QFileInfo(path).absolutePath(); }

QString Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

}  // namespace

KeptDatesFailure::KeptDatesFailure(const QString& path, const QString& why, bool writing)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, why).toStdString()), path(path), writing(writing) {}

namespace {

// A connection with the file's name, for the failures it reports.
struct Sqlite {
    const QString& path;
    SqliteConnection db;

    [[noreturn]] void Fail(int status, bool changing) const {
        throw KeptDatesFailure(path, Why(status, SqliteFailureText(db.get(), status)),
                               changing && IsWriteFailure(status));
    }

    SqliteStatement Prepare(const char* sql, bool changing) const {
        sqlite3_stmt* prepared = nullptr;
        const int status = sqlite3_prepare_v2(db.get(), sql, -1, &prepared, nullptr);
        SqliteStatement statement(prepared);
        if (status != SQLITE_OK) Fail(status, changing);
        return statement;
    }

    void Execute(const char* sql, bool changing) const {
        const int status = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
        if (status != SQLITE_OK) Fail(status, changing);
    }

    // The first column of the statement's first row; an error when it has none.
    QString FirstValue(const char* sql, bool changing = false) const {
        const SqliteStatement statement = Prepare(sql, changing);
        const int status = sqlite3_step(statement.get());
        if (status != SQLITE_ROW) Fail(status == SQLITE_DONE ? SQLITE_CORRUPT : status, changing);
        return Text(statement.get(), 0);
    }
};

}  // namespace

struct KeptDates::Connection : Sqlite {};

namespace {

SqliteConnection OpenFile(const QString& path, int flags, int& status) {
    SqliteConnection connection = OpenSqlite(QFile::encodeName(path), flags, status);
    if (connection) {
        sqlite3_extended_result_codes(connection.get(), 1);
        sqlite3_busy_timeout(connection.get(), kBusyMilliseconds);
    }
    return connection;
}

// Whether the file is one of kept dates, told from its header as read by
// hand: SQLite never opens another's file, which it might change by rolling
// back a journal it finds beside it or moving a log into it.
void CheckHeader(const QString& path) {
    constexpr int kHeaderSize = 100;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw KeptDatesFailure(path, QStringLiteral("cannot be read: %1").arg(qt_error_string(errno)), false);
    unsigned char header[kHeaderSize];
    ssize_t got = 0;
    int error = 0;
    while (got < kHeaderSize) {
        const ssize_t read = ::read(fd, header + got, kHeaderSize - got);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) error = errno;
        if (read <= 0) break;
        got += read;
    }
    ::close(fd);
    if (error != 0)
        throw KeptDatesFailure(path, QStringLiteral("cannot be read: %1").arg(qt_error_string(error)), false);
    const auto number = [&](int at) {
        return static_cast<int>(static_cast<unsigned>(header[at]) << 24 | static_cast<unsigned>(header[at + 1]) << 16 |
                                static_cast<unsigned>(header[at + 2]) << 8 | header[at + 3]);
    };
    if (got < kHeaderSize || std::memcmp(header, "SQLite format 3", 16) != 0 || number(68) != kApplicationId)
        throw KeptDatesFailure(path, QStringLiteral("it is not a file of kept dates"), false);
    if (number(60) > kSchemaVersion)
        throw KeptDatesFailure(path, QStringLiteral("a later version of Lunova wrote it"), false);
}

bool HasLog(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path + QStringLiteral("-wal")).constData(), &status) == 0 && status.st_size > 0;
}

std::atomic<unsigned> madeCount{0};

}  // namespace

QString KeptDates::DefaultPath() {
    const QString data = DataHome();
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("lunova/dates.sqlite"));
}

// Tells a file that is not one of kept dates at once; the connection, and
// what SQLite finds, wait for the first use, which tells a read from a change.
KeptDates::KeptDates(QString path) : path_(std::move(path)) {
    if (QFileInfo::exists(path_)) CheckHeader(path_);
}

KeptDates::~KeptDates() = default;

bool KeptDates::Open(bool changing, bool making) const {
    if (connection_) return true;
    struct stat status {};
    if (::stat(QFile::encodeName(path_).constData(), &status) != 0) {
        if (errno != ENOENT)
            throw KeptDatesFailure(path_, QStringLiteral("cannot be read: %1").arg(qt_error_string(errno)), false);
        if (!making) return false;
        Make();
    }
    CheckHeader(path_);
    const bool logged = HasLog(path_);
    int opened = SQLITE_OK;
    auto connection = std::make_unique<Connection>(Connection{{path_, OpenFile(path_, SQLITE_OPEN_READWRITE, opened)}});
    // A change that cannot even open the file for writing (a read-only file
    // system) fails as a write; damage is never one.
    if (opened != SQLITE_OK) connection->Fail(opened, changing);
    try {
        const QString check = connection->FirstValue("PRAGMA quick_check", changing);
        if (check != QLatin1String("ok"))
            throw KeptDatesFailure(path_, QStringLiteral("it is damaged (%1)").arg(check), false);
    } catch (const KeptDatesFailure&) {
        // What a killed writer left in the log stays there for a mended file.
        if (logged) sqlite3_db_config(connection->db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw;
    }
    // Written so when the file was made; this changes nothing then.
    connection->Execute("PRAGMA journal_mode=WAL", changing);
    connection_ = std::move(connection);
    return true;
}

// The file is made whole beside its place, private to the user, and linked
// there only once its table is on disk: no one ever finds it half made, and a
// file another process made meanwhile is kept (the link fails) rather than
// replaced.
void KeptDates::Make() const {
    const QString folderPath = ParentOf(path_);
    PrivateFolder folder = [&] {
        try {
            return MakePrivateFolder(folderPath, HomeFolder());
        } catch (const std::runtime_error& error) {
            throw KeptDatesFailure(path_, QString::fromLocal8Bit(error.what()), true);
        }
    }();
    const QString name = QFileInfo(path_).fileName();
    const QString madeName =
        QStringLiteral(".%1.%2-%3.new").arg(name).arg(::getpid()).arg(madeCount.fetch_add(1));
    const QString made = QDir(folderPath).filePath(madeName);
    const QByteArray nativeMade = QFile::encodeName(madeName);
    auto removeMade = [&] {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            ::unlinkat(folder.Fd(), (nativeMade + suffix).constData(), 0);
    };
    auto fail = [&](const QString& why) {
        removeMade();
        throw KeptDatesFailure(path_, why, true);
    };
    const int fd = ::openat(folder.Fd(), nativeMade.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) fail(QStringLiteral("cannot be made: %1").arg(qt_error_string(errno)));
    ::close(fd);
    {
        int status = SQLITE_OK;
        const Sqlite writer{made, OpenFile(made, SQLITE_OPEN_READWRITE, status)};
        const auto run = [&](const char* sql) {
            const int ran = sqlite3_exec(writer.db.get(), sql, nullptr, nullptr, nullptr);
            if (ran != SQLITE_OK)
                fail(QStringLiteral("cannot be made: %1").arg(SqliteFailureText(writer.db.get(), ran)));
        };
        if (status != SQLITE_OK)
            fail(QStringLiteral("cannot be made: %1").arg(SqliteFailureText(writer.db.get(), status)));
        run("BEGIN IMMEDIATE");
        run(QStringLiteral("PRAGMA application_id=%1; PRAGMA user_version=%2")
                .arg(kApplicationId)
                .arg(kSchemaVersion)
                .toUtf8()
                .constData());
        run(kSchema);
        run("COMMIT");
        QString mode;
        try {
            mode = writer.FirstValue("PRAGMA journal_mode=WAL");
        } catch (const KeptDatesFailure&) {
            mode = SqliteFailureText(writer.db.get(), sqlite3_errcode(writer.db.get()));
        }
        if (mode != QLatin1String("wal")) fail(QStringLiteral("cannot be made: no write-ahead log (%1)").arg(mode));
    }  // closed: the log is moved into the file, synced, and removed
    const QByteArray nativeName = QFile::encodeName(name);
    if (::linkat(folder.Fd(), nativeMade.constData(), folder.Fd(), nativeName.constData(), 0) != 0 && errno != EEXIST)
        fail(QStringLiteral("cannot be made: %1").arg(qt_error_string(errno)));
    removeMade();
    if (::fsync(folder.Fd()) != 0)
        throw KeptDatesFailure(path_, QStringLiteral("cannot be made: %1").arg(qt_error_string(errno)), true);
}

std::vector<calendar::KeptDate> KeptDates::All() const {
    std::vector<calendar::KeptDate> dates;
    if (!Open(false, false)) return dates;
    const SqliteStatement statement = connection_->Prepare(
        "SELECT name, calendar, month, leap, day, birth_year, lead FROM kept ORDER BY name", false);
    int status;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = statement.get();
        calendar::KeptDate date;
        date.name = Text(row, 0).toStdString();
        date.calendar = Text(row, 1) == QLatin1String("solar") ? calendar::KeptDate::Calendar::Solar
                                                                : calendar::KeptDate::Calendar::Lunar;
        date.month = sqlite3_column_int(row, 2);
        date.leap = sqlite3_column_int(row, 3) != 0;
        date.day = sqlite3_column_int(row, 4);
        if (sqlite3_column_type(row, 5) != SQLITE_NULL) date.birthYear = sqlite3_column_int(row, 5);
        date.lead = sqlite3_column_int(row, 6);
        dates.push_back(std::move(date));
    }
    if (status != SQLITE_DONE) connection_->Fail(status, false);
    return dates;
}

namespace {

// Binds the date's columns from `first` on: name, calendar, month, leap, day, birth_year, lead.
void BindDate(const Sqlite& connection, sqlite3_stmt* statement, int first,
              const calendar::KeptDate& date) {
    const char* calendarName = date.calendar == calendar::KeptDate::Calendar::Solar ? "solar" : "lunar";
    int status =
        sqlite3_bind_text(statement, first, date.name.data(), static_cast<int>(date.name.size()), SQLITE_TRANSIENT);
    if (status == SQLITE_OK) status = sqlite3_bind_text(statement, first + 1, calendarName, -1, SQLITE_STATIC);
    if (status == SQLITE_OK) status = sqlite3_bind_int(statement, first + 2, date.month);
    if (status == SQLITE_OK) status = sqlite3_bind_int(statement, first + 3, date.leap ? 1 : 0);
    if (status == SQLITE_OK) status = sqlite3_bind_int(statement, first + 4, date.day);
    if (status == SQLITE_OK)
        status = date.birthYear ? sqlite3_bind_int(statement, first + 5, *date.birthYear)
                                : sqlite3_bind_null(statement, first + 5);
    if (status == SQLITE_OK) status = sqlite3_bind_int(statement, first + 6, date.lead);
    if (status != SQLITE_OK) connection.Fail(status, true);
}

void BindName(const Sqlite& connection, sqlite3_stmt* statement, int place, const std::string& name) {
    const int status =
        sqlite3_bind_text(statement, place, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    if (status != SQLITE_OK) connection.Fail(status, true);
}

// Steps the statement of a change; false when it would give a name kept twice.
bool StepChange(const Sqlite& connection, sqlite3_stmt* statement) {
    const int status = sqlite3_step(statement);
    if (status == SQLITE_DONE) return true;
    if (status == SQLITE_CONSTRAINT_PRIMARYKEY) return false;
    if ((status & 0xff) == SQLITE_CONSTRAINT)
        throw KeptDatesFailure(
            connection.path, QStringLiteral("not a date to keep (%1)").arg(SqliteFailureText(connection.db.get(), status)),
            false);
    connection.Fail(status, true);
}

}  // namespace

// One transaction, taken for writing from its start so that two writers never
// both read and then both write; undone whole when anything in it fails.
bool KeptDates::Change(const std::function<bool()>& change) {
    connection_->Execute("BEGIN IMMEDIATE", true);
    bool changed = false;
    try {
        changed = change();
    } catch (...) {
        sqlite3_exec(connection_->db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (!changed) {
        connection_->Execute("ROLLBACK", true);
        return false;
    }
    const int status = sqlite3_exec(connection_->db.get(), "COMMIT", nullptr, nullptr, nullptr);
    if (status != SQLITE_OK) {
        if (!sqlite3_get_autocommit(connection_->db.get()))
            sqlite3_exec(connection_->db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        connection_->Fail(status, true);
    }
    return true;
}

bool KeptDates::Add(const calendar::KeptDate& date) {
    Open(true, true);
    return Change([&] {
        const SqliteStatement statement = connection_->Prepare(
            "INSERT INTO kept(name, calendar, month, leap, day, birth_year, lead) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            true);
        BindDate(*connection_, statement.get(), 1, date);
        return StepChange(*connection_, statement.get());
    });
}

bool KeptDates::Replace(const std::string& name, const calendar::KeptDate& date) {
    if (!Open(true, false)) return false;
    return Change([&] {
        const SqliteStatement statement = connection_->Prepare(
            "UPDATE kept SET name = ?1, calendar = ?2, month = ?3, leap = ?4, day = ?5, birth_year = ?6, lead = ?7 "
            "WHERE name = ?8",
            true);
        BindDate(*connection_, statement.get(), 1, date);
        BindName(*connection_, statement.get(), 8, name);
        return StepChange(*connection_, statement.get()) && sqlite3_changes(connection_->db.get()) == 1;
    });
}

bool KeptDates::Remove(const std::string& name) {
    if (!Open(true, false)) return false;
    return Change([&] {
        const SqliteStatement statement = connection_->Prepare("DELETE FROM kept WHERE name = ?1", true);
        BindName(*connection_, statement.get(), 1, name);
        return StepChange(*connection_, statement.get()) && sqlite3_changes(connection_->db.get()) == 1;
    });
}

}  // namespace lunova::store
