// The reminders given today, kept in a small file of their own,
// $XDG_STATE_HOME/lunova/reminded, so that a tray started again the same day
// gives none twice. Lines of the day (YYYY-MM-DD) and the reminder's key;
// the other days' lines are dropped as the file is written again.
#pragma once

#include <QSet>
#include <QString>

#include <chrono>

namespace lunova::tray {

class RemindedToday {
public:
    // Reads what `path` holds of `today`; a missing or unreadable file holds nothing.
    RemindedToday(QString path, std::chrono::sys_days today);

    // The file's place; empty without a state folder.
    static QString DefaultPath();

    bool Given(const QString& key) const { return keys_.contains(key); }

    // Notes `key` as given and writes the file whole; false, with why, when it
    // could not be written (the reminder may then come again after a restart).
    bool Note(const QString& key, QString* why);

private:
    QString path_;
    QString day_;
    QSet<QString> keys_;
};

}  // namespace lunova::tray
