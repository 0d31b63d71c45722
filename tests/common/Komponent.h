/*
 * Lets a test reach the same state two ways: a value set by property name through Qt's meta-object
 * lands in the public field of that name, and a value put in the field is what the property then
 * reads.
 */
#pragma once

#include <QObject>
#include <QRect>
#include <QVariant>

// A component with a published property of every kind the storage streams, and two it does not.
class Komponent final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Liczba MEMBER Liczba)
    Q_PROPERTY(quint8 Bajt MEMBER Bajt)
    Q_PROPERTY(qint64 Duza MEMBER Duza)
    Q_PROPERTY(char Znak MEMBER Znak)
    Q_PROPERTY(TKolor Kolor MEMBER Kolor)
    Q_PROPERTY(bool Flaga MEMBER Flaga)
    Q_PROPERTY(float Pojedyncza MEMBER Pojedyncza)
    Q_PROPERTY(double Podwojna MEMBER Podwojna)
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(QByteArray Bajty MEMBER Bajty)
    Q_PROPERTY(TStyle Styl READ styl WRITE setStyl)
    Q_PROPERTY(QChar Szeroki MEMBER Szeroki)
    Q_PROPERTY(QVariant Wariant MEMBER Wariant)
    Q_PROPERTY(QRect Prostokat MEMBER Prostokat)
    Q_PROPERTY(QObject *Wskaznik MEMBER Wskaznik)

public:
    enum TKolor { koCzerwony, koZielony, koNiebieski };
    Q_ENUM(TKolor)
    enum TStyl { stPogrubiony = 1, stKursywa = 2, stPodkreslony = 4, stWszystkie = 7 };
    // Each style has its own bit, so styles combine with OR: stPogrubiony | stPodkreslony is 5,
    // and stWszystkie is 1 + 2 + 4 = 7.
    Q_DECLARE_FLAGS(TStyle, TStyl)
    Q_FLAG(TStyle)

    explicit Komponent(const QString &nazwa, QObject *owner = nullptr)
        : QObject(owner)
    {
        setObjectName(nazwa);
    }

    // moc cannot stream a flags MEMBER.
    TStyle styl() const { return Styl; }
    void setStyl(TStyle s) { Styl = s; }

    int Liczba = 0;
    quint8 Bajt = 0;
    qint64 Duza = 0;
    char Znak = 'x';
    TKolor Kolor = koCzerwony;
    bool Flaga = false;
    float Pojedyncza = 0;
    double Podwojna = 0;
    QString Caption;
    QByteArray Bajty;
    // Starts with no flag set, since QFlags initialises itself to 0.
    TStyle Styl;
    QChar Szeroki = u'w';
    QVariant Wariant;
    QRect Prostokat;
    // Not owned: nothing here deletes the object or clears the pointer when it dies.
    QObject *Wskaznik = nullptr;
};
