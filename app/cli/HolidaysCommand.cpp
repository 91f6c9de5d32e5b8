#include "HolidaysCommand.h"

#include "InputRefused.h"
#include "NotFound.h"
#include "Output.h"
#include "UsageError.h"

#include "HolidayFileAddition.h"
#include "HolidayNotice.h"

#include <QFile>

#include <cstdio>

namespace lunova::cli {

namespace {

// A notice is a page of text; anything far larger is something else.
constexpr qint64 kMostNoticeBytes = 1024 * 1024;

std::string ReadNotice(const QString& name) {
    QFile file;
    const bool standardInput = name.isEmpty() || name == QLatin1String("-");
    const QString shown = standardInput ? QStringLiteral("standard input") : name;
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly) : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    if (!opened) throw InputRefused{QStringLiteral("cannot read %1: %2").arg(shown, file.errorString())};
    const QByteArray bytes = file.read(kMostNoticeBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw InputRefused{QStringLiteral("cannot read %1: %2").arg(shown, file.errorString())};
    if (bytes.size() > kMostNoticeBytes)
        throw InputRefused{QStringLiteral("%1 is larger than 1 MB, far more than a notice").arg(shown)};
    return bytes.toStdString();
}

int YearGiven(const QCommandLineParser& parser) {
    const QString text = parser.value(QStringLiteral("year"));
    if (text.isEmpty()) return 0;
    bool ok = false;
    const int year = text.toInt(&ok);
    if (!ok || year < 1900 || year > 2200) throw UsageError{QStringLiteral("--year is no year from 1900 to 2200: %1").arg(text)};
    return year;
}

}  // namespace

std::size_t HolidaysFromNotice(const QCommandLineParser& parser, const QStringList& positional) {
    if (!positional.isEmpty()) throw UsageError{QStringLiteral("unexpected argument: %1").arg(positional[0])};
    const int year = YearGiven(parser);
    const calendar::HolidayNotice notice = calendar::ReadHolidayNotice(ReadNotice(parser.value(QStringLiteral("notice"))), year);
    if (!notice.Read()) {
        QString message = QStringLiteral("the notice does not read");
        if (!notice.sentence.empty()) message += QStringLiteral(" at “%1”").arg(QString::fromStdString(notice.sentence));
        throw InputRefused{message + QStringLiteral(": %1; nothing is written").arg(QString::fromStdString(notice.why))};
    }
    if (!parser.isSet(QStringLiteral("add"))) {
        WriteBytes(present::HolidayFileText(notice.days));
        return notice.days.size();
    }
    using Outcome = present::HolidayFileAddition::Outcome;
    const present::HolidayFileAddition addition = present::AddToHolidayFile(notice.days);
    const QString why = QString::fromStdString(addition.why);
    switch (addition.outcome) {
        case Outcome::Added:
            WriteMessage(QStringLiteral("lunova: %1 of the %2 days of %3 added to %4%5\n")
                             .arg(addition.added)
                             .arg(notice.days.size())
                             .arg(notice.year)
                             .arg(addition.path,
                                  addition.added < notice.days.size() ? QStringLiteral(" (the others were there already)")
                                                                      : QString()));
            break;
        case Outcome::Different:
            throw NotFound{QStringLiteral("%1: %2; nothing is written").arg(addition.path, why)};
        case Outcome::Unreadable:
            throw std::runtime_error(QStringLiteral("%1: %2; nothing is written").arg(addition.path, why).toStdString());
        case Outcome::Unwritable:
            throw ChangeUnwritten{QStringLiteral("%1: %2; the file is left as it was").arg(addition.path, why)};
    }
    return notice.days.size();
}

}  // namespace lunova::cli
