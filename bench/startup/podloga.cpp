// The floor of the start-up benchmark: N frameless tool windows with two labels each and
// nothing else, so the time and memory left are those of Qt, the X server and the window
// manager. The windows take the notes' size (WIDTHxHEIGHT), so both pay the same backing
// store. With --note each window also carries what a note's window does: a title, and it
// opens without taking the focus (a note's only other hints over these are its own code).
//   startup_floor N [WIDTHxHEIGHT] [--note]
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 10;
    const QStringList rozmiar = QString::fromLocal8Bit(argc > 2 ? argv[2] : "").split(u'x');
    const QSize wymiary = rozmiar.size() == 2 ? QSize(rozmiar[0].toInt(), rozmiar[1].toInt()) : QSize();
    const bool jakNotatka = argc > 3 && qstrcmp(argv[3], "--note") == 0;
    for (int i = 0; i < n; ++i) {
        auto *okno = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        auto *uklad = new QVBoxLayout(okno);
        uklad->setContentsMargins(2, 2, 2, 2);
        uklad->setSpacing(0);
        uklad->addWidget(new QLabel(QStringLiteral("Notatka %1").arg(i), okno));
        uklad->addWidget(new QLabel(QStringLiteral("Treść notatki %1").arg(i), okno));
        okno->move(20 + (i % 10) * 120, 40 + (i / 10 % 20) * 45);
        if (wymiary.isValid())
            okno->setFixedSize(wymiary);
        if (jakNotatka) {
            okno->setWindowTitle(QStringLiteral("Notatka %1").arg(i));
            okno->setAttribute(Qt::WA_ShowWithoutActivating);
        }
        okno->show();
    }
    return app.exec();
}
