// Deploys a working database into the folder given and waits to be killed,
// so a test can leave behind what a crashed run leaves.
#include "WorkingDatabase.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    lunova::store::WorkingDatabase database(QString::fromLocal8Bit(argv[1]));
    database.Deploy();
    database.Connection();
    std::printf("%s\n", qPrintable(database.FilePath()));
    std::fflush(stdout);
    return app.exec();
}
