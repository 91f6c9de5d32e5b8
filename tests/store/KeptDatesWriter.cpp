// Keeps dates in the file of kept dates as a program of its own would, for
// the tests of many writers at once and of a writer killed mid-way:
//   kept_dates_writer FILE PREFIX COUNT
// adds PREFIX-0, PREFIX-1, … (COUNT of them, or without end when COUNT is 0),
// each through a connection of its own, and prints each name once it is kept.
#include "KeptDates.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kept_dates_writer FILE PREFIX COUNT\n");
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    const std::string prefix = argv[2];
    const long count = std::stol(argv[3]);
    try {
        for (long i = 0; count == 0 || i < count; ++i) {
            lunova::calendar::KeptDate date;
            date.name = prefix + '-' + std::to_string(i);
            date.month = static_cast<int>(i % 12) + 1;
            date.day = static_cast<int>(i % 30) + 1;
            lunova::store::KeptDates dates(path);
            if (!dates.Add(date)) {
                std::fprintf(stderr, "kept already: %s\n", date.name.c_str());
                return 1;
            }
            std::printf("%s\n", date.name.c_str());
            std::fflush(stdout);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 3;
    }
    return 0;
}
