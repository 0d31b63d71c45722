// The floor of the start-up benchmark: N frameless tool windows with two labels each and
// nothing else, so the time and memory left are those of Qt, the X server and the window
// manager.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 10;
    for (int i = 0; i < n; ++i) {
        auto *okno = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        auto *uklad = new QVBoxLayout(okno);
        uklad->setContentsMargins(2, 2, 2, 2);
        uklad->setSpacing(0);
        uklad->addWidget(new QLabel(QStringLiteral("Notatka %1").arg(i), okno));
        uklad->addWidget(new QLabel(QStringLiteral("Treść notatki %1").arg(i), okno));
        okno->move(20 + (i % 10) * 120, 40 + (i / 10 % 20) * 45);
        okno->show();
    }
    return app.exec();
}
