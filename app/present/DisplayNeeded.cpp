#include "DisplayNeeded.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <string_view>

namespace lunova::present {

namespace {

constexpr const char* kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

const char* Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Debian packs Qt's Wayland platform plugin apart from the others (qt6-qpa-plugins).
constexpr const char* kWaylandPluginPackage = "qt6-wayland";

// Whether one of the folders of platform plugins holds Qt's Wayland plugin,
// looked for where Qt looks: QT_QPA_PLATFORM_PLUGIN_PATH, and "platforms" in
// each of its plugin folders (QT_PLUGIN_PATH's and its own).
bool WaylandPluginFound() {
    QStringList folders;
    if (const char* path = Set("QT_QPA_PLATFORM_PLUGIN_PATH")) folders << QString::fromLocal8Bit(path);
    for (const QString& folder : QCoreApplication::libraryPaths()) folders << folder + QStringLiteral("/platforms");
    for (const QString& folder : folders)
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty()) return true;
    return false;
}

}  // namespace

bool WaylandPluginMissing() {
    const char* platform = Set("QT_QPA_PLATFORM");
    const bool waylandAlone = Set("WAYLAND_DISPLAY") && !Set("DISPLAY") &&
                              (!platform || std::string_view(platform).find("wayland") != std::string_view::npos);
    return waylandAlone && !WaylandPluginFound();
}

bool DisplayNamed() {
    for (const char* name : kDisplayVariables)
        if (Set(name)) return true;
    return false;
}

std::string NoDisplayMessage(bool waylandPluginMissing) {
    std::string named;
    for (const char* name : kDisplayVariables)
        if (const char* value = Set(name)) named += std::string(named.empty() ? "" : " ") + name + '=' + value;
    return "lunova: the window needs a display, but " +
           (named.empty() ? std::string("neither DISPLAY nor WAYLAND_DISPLAY is set")
                          : "none could be opened (" + named + ')') +
           (waylandPluginMissing ? std::string(": the session has Wayland alone, and Qt's Wayland platform plugin is "
                                               "missing (install ") +
                                       kWaylandPluginPackage + ')'
                                 : std::string()) +
           "; the commands need none (see 'lunova --help')\n";
}

}  // namespace lunova::present
