#include "UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

namespace lunova::store {

namespace {

// An absolute folder other than /, cleaned; empty for anything else.
QString Usable(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return {};
    const QString folder = QDir::cleanPath(path);
    return folder == QLatin1String("/") ? QString() : folder;
}

QString XdgHome(const char* variable, const QString& underHome) {
    const QString set = Usable(qEnvironmentVariable(variable));
    if (!set.isEmpty()) return set;
    const QString home = HomeFolder();
    return home.isEmpty() ? QString() : QDir(home).filePath(underHome);
}

}  // namespace

QString HomeFolder() {
    const QString home = Usable(qEnvironmentVariable("HOME"));
    if (!home.isEmpty()) return home;
    const struct passwd* account = ::getpwuid(::geteuid());
    return account && account->pw_dir ? Usable(QFile::decodeName(account->pw_dir)) : QString();
}

QString CacheHome() { return XdgHome("XDG_CACHE_HOME", QStringLiteral(".cache")); }

QString ConfigHome() { return XdgHome("XDG_CONFIG_HOME", QStringLiteral(".config")); }

QString DataHome() { return XdgHome("XDG_DATA_HOME", QStringLiteral(".local/share")); }

QString StateHome() { return XdgHome("XDG_STATE_HOME", QStringLiteral(".local/state")); }

QString TemporaryFolder() {
    for (const QString& folder : {Usable(qEnvironmentVariable("TMPDIR")), QStringLiteral("/tmp")})
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return {};
}

}  // namespace lunova::store
