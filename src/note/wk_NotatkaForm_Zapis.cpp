// TNotatkaForm: persistence, the note file through the storage component and the body's side file.
#include "wk_NotatkaForm.h"
#include "wk_NotatkaForm_wew.h"

#include "KodowanieAnsi.h"
#include "TvxXML.h"
#include "VxLabel.h"
#include "VxPanel.h"
#include "VxStorageXML.h"
#include "ut_pliki.h"

#include <QFile>
#include <QMessageBox>
#include <QSaveFile>
#include <QStringConverter>

using wk_notatka::zLiniami;

namespace {

// The body file's lines: split at CR LF, a lone CR or a lone LF; a break at the very end
// starts no further line.
QStringList liniePliku(const QString &t)
{
    QStringList linie = zLiniami(t).split(u'\n');
    if (linie.constLast().isEmpty())
        linie.removeLast();
    return linie;
}

QString dekodujTresc(const QByteArray &bajty)
{
    if (auto kod = QStringConverter::encodingForData(bajty)) {
        QStringDecoder d(*kod, QStringDecoder::Flag::Default); // skips the mark
        return d.decode(bajty);
    }
    return KodowanieAnsi::Dekoduj(bajty);
}

} // namespace

// ---- persistence ----

bool TNotatkaForm::Zapisz()
{
    if (Plik.isEmpty())
        return true;
    VxStorageXml1->SetNazwaPliku(Plik);
    VxStorageXml1->ZapiszWszystko(TVxStorage::sriKomponenty | TVxStorage::sriZmienne);
    return !FZapisNieudany;
}

void TNotatkaForm::Czytaj()
{
    if (Plik.isEmpty())
        return;
    MyOnKonfigZmiana();
    VxStorageXml1->SetNazwaPliku(Plik);
    VxStorageXml1->CzytajWszystko(TVxStorage::sriKomponenty | TVxStorage::sriZmienne);
    FJestMyszka = false;
    AlphaUkryjStart();
}

void TNotatkaForm::VxStorageXml1BeforeZapiszWsz()
{
    FZapisNieudany = false;
    // A deleted note: the component still remembers the old file and must not write it back.
    if (Plik.isEmpty())
        VxStorageXml1->SetNazwaPliku(QString());
}

void TNotatkaForm::VxStorageXml1CzytajZmienne(TvxXMLNode &node)
{
    SetZlozona(node.NodeValueDf(QStringLiteral("Zlozona"), false));
    SetStayOnTop(node.NodeValueDf(QStringLiteral("StayOnTop"), false));
    SetAutoRozmiar(node.NodeValueDf(QStringLiteral("AutoRozmiar"), true));
    SetZablokowana(node.NodeValueDf(QStringLiteral("Zablokowana"), false));
    if (!FAutoRozmiar) {
        const TvxXMLNode *p = std::as_const(node).NodeByName(QStringLiteral("PanelMain"));
        const int w = p ? p->NodeValueDf(QStringLiteral("Width"), PanelMain->width()) : PanelMain->width();
        PanelMain->resize(w, PanelMain->height());
        const int h = p ? p->NodeValueDf(QStringLiteral("Height"), PanelMain->height()) : PanelMain->height();
        PanelMain->resize(PanelMain->width(), h);
        Rozmiesc();
    }
    FAlarm_Dziala = node.NodeValueDf(QStringLiteral("Alarm_Dziala"), FAlarm_Dziala);
    FAlarm_DateTime = node.NodeValueDf(QStringLiteral("Alarm_DateTime"), FAlarm_DateTime);
}

void TNotatkaForm::VxStorageXml1ZapiszZmienne(TvxXMLNode &node)
{
    node.NodeByName(QStringLiteral("Zlozona"), true)->SetValueBool(FZlozona);
    node.NodeByName(QStringLiteral("StayOnTop"), true)->SetValueBool(FStayOnTop);
    node.NodeByName(QStringLiteral("AutoRozmiar"), true)->SetValueBool(FAutoRozmiar);
    node.NodeByName(QStringLiteral("Zablokowana"), true)->SetValueBool(FZablokowana);
    TvxXMLNode *p = node.NodeByName(QStringLiteral("PanelMain"), true);
    p->NodeByName(QStringLiteral("Width"), true)->SetValueInt(PanelMain->width());
    p->NodeByName(QStringLiteral("Height"), true)->SetValueInt(PanelMain->height());
    node.NodeByName(QStringLiteral("Alarm_Dziala"), true)->SetValueBool(FAlarm_Dziala);
    node.NodeByName(QStringLiteral("Alarm_DateTime"), true)->SetValueExt(FAlarm_DateTime);
}

void TNotatkaForm::VxStorageXml1AfterCzytajWsz()
{
    // Without a note file there is no side file either (not ".wkt" in the working folder).
    QFile f(Plik.isEmpty() ? QString() : PlikTresci(Plik));
    if (!Plik.isEmpty() && f.open(QIODevice::ReadOnly)) {
        const QStringList linie = liniePliku(dekodujTresc(f.readAll()));
        QString tresc;
        for (const QString &l : linie)
            tresc += l + QStringLiteral("\r\n");
        lTresc->SetCaption(tresc);
    }
    Odswiez();
}

void TNotatkaForm::VxStorageXml1AfterZapiszWsz()
{
    if (Plik.isEmpty())
        return;
    QByteArray bajty("\xEF\xBB\xBF");
    for (const QString &l : liniePliku(lTresc->Caption()))
        bajty += l.toUtf8() + "\r\n";
    const QString nazwa = PlikTresci(Plik);
    QSaveFile f(nazwa);
    if (f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size() && f.commit())
        return;
    FZapisNieudany = true;
    if (FZapisWTle)
        return;
    QMessageBox::critical(this, QStringLiteral("Wiszka"),
                          QStringLiteral("Nie można zapisać pliku \"%1\".\n%2")
                              .arg(nazwa, f.errorString()));
}
