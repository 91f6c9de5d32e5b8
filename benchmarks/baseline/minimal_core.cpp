// The least a Qt command-line program does: start QtCore and print a line.
// What `lunova day` is held against.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::puts("lunova");
    return 0;
}
