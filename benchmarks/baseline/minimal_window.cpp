// The least a Qt window program of Lunova's size does: an 845 × 680 window
// with a table of a month's 31 days in 9 columns. What the window's start-up
// time and memory are held against.
#include <QApplication>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(845, 680);
    auto* table = new QTableWidget(31, 9, &window);
    for (int row = 0; row < 31; ++row)
        for (int column = 0; column < 9; ++column)
            table->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1/%2").arg(row + 1).arg(column)));
    (new QVBoxLayout(&window))->addWidget(table);
    window.show();
    return app.exec();
}
