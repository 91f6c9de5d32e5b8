// Writes the almanac database that the application carries: one row for every
// day of the almanac range, in date order.
#include "AlmanacWriter.h"

#include "Almanac.h"
#include "ShortDate.h"
#include "StoreFailure.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>

using namespace std::chrono;
using namespace lunova;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void WriteAlmanac(const QString& path) {
    store::AlmanacWriter writer(path);
    for (sys_days day = calendar::kFirstAlmanacDay; day <= calendar::kLastAlmanacDay; day += days{1}) {
        const auto entry = calendar::EntryOfDay(day);
        if (!entry) store::Fail(QStringLiteral("no entry for ") + Q(calendar::IsoDateText(year_month_day{day})));
        store::AlmanacRowTexts texts;
        texts[0] = Q(calendar::IsoDateText(year_month_day{day}));
        for (const calendar::EntryFieldSpec& spec : calendar::kEntryFields)
            texts[store::ColumnOf(spec.field) - 1] = Q(entry->Text(spec.field));
        writer.Add(texts);
    }
    writer.Commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.sqlite\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString partial = path + QStringLiteral(".partial");
    try {
        WriteAlmanac(partial);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        QFile::remove(partial);
        return 1;
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
