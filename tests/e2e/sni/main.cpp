// sni: the test's side of a StatusNotifier tray on a private session bus.
//   sni obserwator FILE          be the watcher (until killed), items registered go to FILE
//   sni wlasciwosc SERVICE NAME  print a property of the item
//   sni ikona SERVICE PNG        save the item's largest IconPixmap picture
//   sni wywolaj SERVICE METHOD   call Activate, SecondaryActivate... at 0,0
//   sni menu SERVICE             print the exported menu, one item a line
//   sni kliknij SERVICE ID       click the menu item ID
#include "TObserwatorSni.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {
const QString cElement = QStringLiteral("org.kde.StatusNotifierItem");
const QString cSciezka = QStringLiteral("/StatusNotifierItem");

// Returns 1 so that a caller can report the error and pass the result on as the exit code in one
// statement.
int blad(const QString &tekst)
{
    std::fprintf(stderr, "sni: %s\n", qPrintable(tekst));
    return 1;
}

// Waits at most ten seconds. A timeout or a refused call also comes back as a message, so callers
// have to check its type before they read any arguments.
QDBusMessage wywolaj(const QDBusMessage &m)
{
    return QDBusConnection::sessionBus().call(m, QDBus::Block, 10000);
}

// Writes wynik only on success. The reply to Get wraps the value in a D-Bus variant, which is
// taken off here.
bool wlasciwosc(const QString &usluga, const QString &nazwa, QVariant &wynik)
{
    QDBusMessage m = QDBusMessage::createMethodCall(usluga, cSciezka, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"));
    m << cElement << nazwa;
    const QDBusMessage r = wywolaj(m);
    if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty())
        return false;
    wynik = r.arguments().constFirst().value<QDBusVariant>().variant();
    return true;
}

int ikona(const QString &usluga, const QString &png)
{
    QVariant v;
    if (!wlasciwosc(usluga, QStringLiteral("IconPixmap"), v))
        return blad(QStringLiteral("no IconPixmap"));
    // The property is an array of structures, each with a width, a height and the pixel bytes. It
    // is read by hand, strictly in that order, since each read moves the argument on.
    const QDBusArgument a = v.value<QDBusArgument>();
    QImage najwiekszy;
    a.beginArray();
    while (!a.atEnd()) {
        int w = 0, h = 0;
        QByteArray dane;
        a.beginStructure();
        a >> w >> h >> dane;
        a.endStructure();
        // Skips a picture whose byte count does not match its size, so the loops below stay inside
        // the data: 22 x 22 needs 1936 bytes. The width alone decides which is largest, and of
        // equal widths the first is kept.
        if (w * h * 4 != dane.size() || w <= najwiekszy.width())
            continue;
        // ARGB32 in network byte order.
        QImage obraz(w, h, QImage::Format_ARGB32);
        // Rows follow each other without padding. In a picture 22 wide, the pixel at x 3, y 2
        // starts at byte 4 * (2 * 22 + 3) = 188.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                obraz.setPixel(x, y, qFromBigEndian<quint32>(dane.constData() + 4 * (y * w + x)));
        najwiekszy = obraz;
    }
    a.endArray();
    if (najwiekszy.isNull())
        return blad(QStringLiteral("IconPixmap holds no picture"));
    return najwiekszy.save(png) ? 0 : blad(QStringLiteral("cannot write ") + png);
}

// One menu item and those below it: "<indent>label [picture:hash] >\tID" (> for a submenu);
// the root, at level 0, is not printed.
void wypiszMenu(const QDBusArgument &a, int poziom)
{
    int id = 0;
    QVariantMap cechy;
    a.beginStructure();
    a >> id >> cechy;
    // Items at level 1 get no indent and each level below adds two spaces. The max keeps the root,
    // at level 0, from asking for a negative length.
    QString linia = QString(std::max(poziom - 1, 0) * 2, u' ');
    if (cechy.value(QStringLiteral("type")).toString() == QLatin1String("separator"))
        linia += u'-';
    else
        linia += cechy.value(QStringLiteral("label")).toString();
    const QByteArray obrazek = cechy.value(QStringLiteral("icon-data")).toByteArray();
    if (!obrazek.isEmpty()) {
        // The hash is taken over the decoded pixels and not the encoded bytes, so it depends on
        // the picture itself. Eight hex digits are enough to tell pictures apart in a printed
        // menu.
        const QImage obraz = QImage::fromData(obrazek);
        const QByteArray piksele(reinterpret_cast<const char *>(obraz.constBits()), obraz.sizeInBytes());
        linia += QStringLiteral(" [picture:%1]")
                     .arg(QString::fromLatin1(QCryptographicHash::hash(piksele, QCryptographicHash::Md5).toHex().left(8)));
    }
    if (cechy.value(QStringLiteral("children-display")).toString() == QLatin1String("submenu"))
        linia += QStringLiteral(" >");
    if (poziom > 0)
        std::printf("%s\t%d\n", qPrintable(linia), id);
    // The children come last in the structure, so the item's own line is already printed and a
    // parent always stands above its submenu.
    a.beginArray();
    while (!a.atEnd()) {
        QDBusVariant dziecko;
        a >> dziecko;
        // Each child arrives wrapped in a variant that holds the same kind of structure, which
        // lets the function call itself one level deeper.
        wypiszMenu(dziecko.variant().value<QDBusArgument>(), poziom + 1);
    }
    a.endArray();
    a.endStructure();
}

// Gives an empty string when the property cannot be read, which menu() reports as an item without
// a menu.
QString sciezkaMenu(const QString &usluga)
{
    QVariant v;
    return wlasciwosc(usluga, QStringLiteral("Menu"), v) ? v.value<QDBusObjectPath>().path() : QString();
}

int menu(const QString &usluga)
{
    const QString sciezka = sciezkaMenu(usluga);
    if (sciezka.isEmpty())
        return blad(QStringLiteral("the item names no menu"));
    QDBusMessage m = QDBusMessage::createMethodCall(usluga, sciezka, QStringLiteral("com.canonical.dbusmenu"),
                                                    QStringLiteral("GetLayout"));
    // Asks for everything under the root item 0: a depth of -1 means all levels and an empty list
    // means all properties.
    m << 0 << -1 << QStringList();
    const QDBusMessage r = wywolaj(m);
    // The reply holds a revision number and then the layout, hence the two arguments required and
    // the index 1 below.
    if (r.type() != QDBusMessage::ReplyMessage || r.arguments().size() < 2)
        return blad(QStringLiteral("GetLayout failed: ") + r.errorMessage());
    wypiszMenu(r.arguments().at(1).value<QDBusArgument>(), 0);
    return 0;
}

int kliknij(const QString &usluga, int id)
{
    QDBusMessage m = QDBusMessage::createMethodCall(usluga, sciezkaMenu(usluga), QStringLiteral("com.canonical.dbusmenu"),
                                                    QStringLiteral("Event"));
    // The event carries a dummy value of 0 and a timestamp of 0, as a click needs no data beyond
    // the item's ID.
    m << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
    const QDBusMessage r = wywolaj(m);
    return r.type() == QDBusMessage::ReplyMessage ? 0 : blad(r.errorMessage());
}

int metoda(const QString &usluga, const QString &nazwa)
{
    QDBusMessage m = QDBusMessage::createMethodCall(usluga, cSciezka, cElement, nazwa);
    // The position on the screen, x and then y, that these methods take.
    m << 0 << 0;
    const QDBusMessage r = wywolaj(m);
    return r.type() == QDBusMessage::ReplyMessage ? 0 : blad(r.errorMessage());
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    // value() gives an empty string when there is no argument, so a bare call ends at the usage
    // text.
    const QString co = a.value(1);
    if (!QDBusConnection::sessionBus().isConnected())
        return blad(QStringLiteral("no session bus"));
    if (co == QLatin1String("obserwator") && a.size() == 3) {
        TObserwatorSni obserwator(a[2]);
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The object is registered before the name is claimed, so whoever sees the name appear can
        // call the object at once. If either step fails, the program stops with an error.
        if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &obserwator,
                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                    QDBusConnection::ExportAllProperties) ||
            !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")))
            return blad(QStringLiteral("cannot become the watcher"));
        // The watcher lives on this stack frame and answers calls for as long as the event loop
        // runs.
        return QCoreApplication::exec();
    }
    // The count includes the program's name and the command, so 4 means two arguments after the
    // command.
    if (co == QLatin1String("wlasciwosc") && a.size() == 4) {
        QVariant v;
        if (!wlasciwosc(a[2], a[3], v))
            return blad(QStringLiteral("no property ") + a[3]);
        // A value with no string form prints as an empty line and still counts as success.
        std::printf("%s\n", qPrintable(v.toString()));
        return 0;
    }
    if (co == QLatin1String("ikona") && a.size() == 4)
        return ikona(a[2], a[3]);
    if (co == QLatin1String("wywolaj") && a.size() == 4)
        return metoda(a[2], a[3]);
    if (co == QLatin1String("menu") && a.size() == 3)
        return menu(a[2]);
    if (co == QLatin1String("kliknij") && a.size() == 4)
        return kliknij(a[2], a[3].toInt());
    // Reached by an unknown command as well as by a known one with the wrong number of arguments.
    return blad(QStringLiteral("usage: sni obserwator FILE | wlasciwosc SERVICE NAME | ikona SERVICE PNG | "
                               "wywolaj SERVICE METHOD | menu SERVICE | kliknij SERVICE ID"));
}
