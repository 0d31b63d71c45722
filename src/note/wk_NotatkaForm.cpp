#include "wk_NotatkaForm.h"

#include "KodowanieAnsi.h"
#include "TPulpit.h"
#include "TvxXML.h"
#include "VxLabel.h"
#include "VxPanel.h"
#include "VxStorageXML.h"
#include "Zegar.h"
#include "ut_okna.h"
#include "ut_pliki.h"
#include "wk_def.h"

#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStringConverter>
#include <QToolButton>

#include <climits>
#include <functional>

namespace {

constexpr int projektSzer = 431; // designed client size of a note
constexpr int projektWys = 321;
constexpr int projektPrzycisk = 17;

// The locale's time separator, as the title of a new note uses it.
QChar separatorCzasu()
{
    const QString f = QLocale::system().timeFormat(QLocale::ShortFormat);
    const qsizetype h = f.indexOf(u'h', 0, Qt::CaseInsensitive);
    for (qsizetype i = h + 1; h >= 0 && i < f.size(); ++i)
        if (!f[i].isLetter())
            return f[i];
    return u':';
}

// Line breaks as the text-rectangle calculation takes them: CR LF, a lone CR or LF.
QString zLiniami(const QString &t)
{
    QString w = t;
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w.replace(u'\r', u'\n');
    return w;
}

// Text extent as the label lays it out, each side at least 16; a wrap width of 0 measures
// the text's own lines alone.
QSize rozmiarTekstu(const TVxLabel *l, int szerokoscZawijania = 0)
{
    int flagi = Qt::TextShowMnemonic | Qt::TextExpandTabs;
    if (szerokoscZawijania > 0)
        flagi |= Qt::TextWordWrap;
    const QRect r = QFontMetrics(l->font()).boundingRect(QRect(0, 0, szerokoscZawijania, 0), flagi,
                                                         zLiniami(l->Caption()));
    return {qMax(r.width(), 16), qMax(r.height(), 16)};
}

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

QToolButton *przycisk(QWidget *rodzic, const char *nazwa, const QString &podpowiedz,
                      const QString &ikona)
{
    auto *b = new QToolButton(rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(podpowiedz);
    b->setIcon(QIcon(ikona));
    b->setGeometry(0, 0, projektPrzycisk, projektPrzycisk);
    return b;
}

int doCzasu(quint32 ms)
{
    return ms == 0 ? 1 : int(qMin<quint32>(ms, INT_MAX));
}

} // namespace

TNotatkaForm::TNotatkaForm(QWidget *parent)
    : TForm(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("NotatkaForm"));
    BorderStyle = bsNone;
    setFont(TFont().doQFont());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Kolor::DoRGB(Kolor::clBtnFace));
    setPalette(pal);

    PanelMain = new TVxPanel(this);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    PanelMain->setGeometry(0, 0, projektSzer, projektWys);
    PanelMain->SetBorderWidth(2);
    PanelMain->SetBevelOuter(TVxPanel::bvNone);
    PanelMain->SetMyPaint(true);
    PanelMain->SetDefaultDrawing(true);
    PanelMain->SetMyResize(false);
    PanelMain->SetMyResizeMargin(2);
    PanelMain->SetMyResizeCornerMargin(10);
    PanelMain->setMinimumSize(20, 16);
    PanelMain->installEventFilter(this);
    PanelMain->OnMyResizeBegin = [this](TVxPanel *, int &, int &, int &ATop, int &ALeft, int &,
                                        int &, TVxPanel::TPoleResize &, bool &) {
        PanelMainMyResizeBegin(ATop, ALeft);
    };
    PanelMain->OnMyResizeBefore = [this](TVxPanel *, int, int, int &ATop, int &ALeft, int &, int &) {
        PanelMainMyResizeBefore(ATop, ALeft);
    };
    PanelMain->OnMyResize = [this](TVxPanel *, int, int, int &ATop, int &ALeft, int &, int &, bool &) {
        PanelMainMyResize(ATop, ALeft);
    };

    PanelTop = new QWidget(PanelMain);
    PanelTop->setObjectName(QStringLiteral("PanelTop"));
    PanelTop->resize(PanelTop->width(), projektPrzycisk);

    TFont tytulowy;
    tytulowy.ustaw(TFont::fsBold, true);
    lTytul = new TVxLabel(PanelTop);
    lTytul->setObjectName(QStringLiteral("lTytul"));
    lTytul->SetAutoSize(false);
    lTytul->SetKolorLiter1(Kolor::clBlack);
    lTytul->SetKolorLiter2(Kolor::clWhite);
    lTytul->SetKolorTla1(Kolor::clGray);
    lTytul->SetKolorTla2(33023);
    lTytul->SetKolorTransparentL(Kolor::clMaroon);
    lTytul->SetKolorTransparentT(Kolor::clGreen);
    lTytul->SetTypGradientuTla(ut_graf::tgPionowy);
    lTytul->SetTypGradientuLiter(ut_graf::tgBrak);
    lTytul->SetPrzesTekstuX(3);
    lTytul->SetPrzesTekstuY(0);
    lTytul->SetObrot(ut_graf::ob0);
    lTytul->SetLayout(TVxLabel::tlCenter);
    lTytul->SetFont(tytulowy);

    eTytul = new QLineEdit(PanelTop);
    eTytul->setObjectName(QStringLiteral("eTytul"));
    eTytul->setFrame(false);
    eTytul->setMaxLength(INT_MAX);
    eTytul->setFont(tytulowy.doQFont());
    eTytul->hide();

    sbStayOnTop_Wlacz = przycisk(PanelTop, "sbStayOnTop_Wlacz", QStringLiteral("Zawsze na wierzchu"),
                                 QStringLiteral(":/note/na-wierzchu-wlacz.svg"));
    sbStayOnTop_Wylacz = przycisk(PanelTop, "sbStayOnTop_Wylacz",
                                  QStringLiteral("Wyłącz Zawsze na wierzchu"),
                                  QStringLiteral(":/note/na-wierzchu-wylacz.svg"));
    sbZablokuj_Wylacz = przycisk(PanelTop, "sbZablokuj_Wylacz", QStringLiteral("Odblokuj wiszkę"),
                                 QStringLiteral(":/note/odblokuj.svg"));
    sbZablokuj_Wlacz = przycisk(PanelTop, "sbZablokuj_Wlacz", QStringLiteral("Zablokuj wiszkę"),
                                QStringLiteral(":/note/zablokuj.svg"));
    for (QToolButton *b : {sbStayOnTop_Wlacz, sbStayOnTop_Wylacz})
        connect(b, &QToolButton::clicked, this, [this, b] { sbStayOnTop_WylaczClick(b); });
    for (QToolButton *b : {sbZablokuj_Wlacz, sbZablokuj_Wylacz})
        connect(b, &QToolButton::clicked, this, [this, b] { sbZablokuj_WylaczClick(b); });

    lTresc = new TVxLabel(PanelMain);
    lTresc->setObjectName(QStringLiteral("lTresc"));
    lTresc->SetAutoSize(false);
    lTresc->SetKolorLiter1(Kolor::clBlack);
    lTresc->SetKolorLiter2(Kolor::clWhite);
    lTresc->SetKolorTla1(33023);
    lTresc->SetKolorTla2(Kolor::clLime);
    lTresc->SetKolorTransparentL(Kolor::clMaroon);
    lTresc->SetKolorTransparentT(Kolor::clGreen);
    lTresc->SetTypGradientuTla(ut_graf::tgBrak);
    lTresc->SetTypGradientuLiter(ut_graf::tgBrak);
    lTresc->SetPrzesTekstuX(3);
    lTresc->SetPrzesTekstuY(0);
    lTresc->SetObrot(ut_graf::ob0);
    lTresc->SetTransparent(false);
    lTresc->SetWordWrap(true);

    mTresc = new QPlainTextEdit(PanelMain);
    mTresc->setObjectName(QStringLiteral("mTresc"));
    mTresc->setFrameShape(QFrame::NoFrame);
    mTresc->setFont(TFont().doQFont());
    mTresc->hide();

    UtworzMenu();
    for (TVxLabel *l : {lTytul, lTresc}) {
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(l, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &) { PopupMenu1->popup(QCursor::pos()); });
    }

    // The body editor's mouse events arrive at its viewport.
    for (QObject *o : {static_cast<QObject *>(lTytul), static_cast<QObject *>(lTresc),
                       static_cast<QObject *>(eTytul), static_cast<QObject *>(mTresc),
                       static_cast<QObject *>(mTresc->viewport())})
        o->installEventFilter(this);
    connect(eTytul, &QLineEdit::textChanged, this, [this] { eTytulChange(); });
    connect(mTresc, &QPlainTextEdit::textChanged, this, [this] { mTrescChange(); });

    TimerAlphaPlus.SetInterval(50);
    TimerAlphaMinus.SetInterval(50);
    TimerAlphaPokaz.SetInterval(200);
    TimerZloz.SetInterval(3000);
    TimerAlarm.SetInterval(10000);
    TimerAlarmLicz.SetInterval(10000);

    OnShow = [this](QObject *) { FormShow(); };
    OnClose = [this](QObject *, TCloseAction &Action) { FormClose(Action); };
    OnResize = [this](QObject *) { FormResize(); };
    OnDeactivate = [this](QObject *) { FormDeactivate(); };

    VxStorageXml1 = new TVxStorageXml(this);
    VxStorageXml1->setObjectName(QStringLiteral("VxStorageXml1"));
    VxStorageXml1->SetAutoNazwaPliku(false);
    VxStorageXml1->SetAutoSekcja(false);
    VxStorageXml1->SetNazwaPliku(QString());
    VxStorageXml1->SetSekcja(QStringLiteral("Wiszka"));
    VxStorageXml1->SetZachowajPozFormy(true);
    VxStorageXml1->SetZachowajSizeFormy(false);
    VxStorageXml1->SetPrzesunOknoJesliZaEkranem(true);
    VxStorageXml1->SetWlasciwosci({QStringLiteral("lTytul.Caption")});
    VxStorageXml1->SetWspolnyXML(false);
    VxStorageXml1->BeforeZapiszWsz = [this](QObject *) { VxStorageXml1BeforeZapiszWsz(); };
    VxStorageXml1->AfterCzytajWsz = [this](QObject *) { VxStorageXml1AfterCzytajWsz(); };
    VxStorageXml1->AfterZapiszWsz = [this](QObject *) { VxStorageXml1AfterZapiszWsz(); };
    VxStorageXml1->OnCzytajZmienne = [this](QObject *, TvxXML &, TvxXMLNode &node) {
        VxStorageXml1CzytajZmienne(node);
    };
    VxStorageXml1->OnZapiszZmienne = [this](QObject *, TvxXML &, TvxXMLNode &node) {
        VxStorageXml1ZapiszZmienne(node);
    };

    Rozmiesc();
    UstawPrzyciski();
    OnCreate = [this](QObject *) { FormCreate(); };
    DoCreate();
}

TNotatkaForm::~TNotatkaForm() = default;

void TNotatkaForm::FormCreate()
{
    FCreating = true;
    Plik.clear();
    FJestMyszka = false;
    ByloOdswiezone = false;
    FStayOnTop = false;
    FZlozona = false;
    FAutoRozmiar = true;
    FEdycjaTresci = false;
    FEdycjaTytulu = false;
    FZablokowana = false;
    FAlarm_DateTime = Zegar::Teraz();
    FAlarm_Dziala = false;
    FAlarm_Sts = false;
    FPrzec = false;
    FPrzecLst.clear();

    // The work area's own origin is not added: the note is centred as if it started at 0,0.
    const QRect obszar = TPulpit::ObszarRoboczy();
    move((obszar.width() - width()) / 2, (obszar.height() - height()) / 2);

    lTytul->SetCaption(Zegar::DoDateTime(FAlarm_DateTime)
                           .toString(QStringLiteral("yyyy.MM.dd hh'%1'mm").arg(separatorCzasu())));
    lTresc->SetCaption(QStringLiteral("Treść"));
}

void TNotatkaForm::FormShow()
{
    FCreating = false;
    Odswiez();
}

void TNotatkaForm::FormClose(TCloseAction &Action)
{
    // A body file that could not be written keeps the note open, so the edit is not lost.
    if (FZapisNieudany || !Zapisz()) {
        Action = caNone;
        return;
    }
    Action = caFree;
    FPrzecLst.clear();
}

void TNotatkaForm::FormResize()
{
    UstawPrzyciski();
}

void TNotatkaForm::FormDeactivate()
{
    SetEdycjaTytulu(false);
    SetEdycjaTresci(false);
}

void TNotatkaForm::MyOnDeactivate()
{
    SetEdycjaTytulu(false);
    SetEdycjaTresci(false);
    FJestMyszka = false;
    AlphaUkryjStart();
}

void TNotatkaForm::Usun()
{
    if (!Plik.isEmpty()) {
        UsunPlik(Plik);
        UsunPlik(PlikTresci(Plik));
        Plik.clear();
    }
    Close();
}

void TNotatkaForm::Odswiez()
{
    ByloOdswiezone = false;
    OdswiezJesliTrzeba();
}

void TNotatkaForm::OdswiezJesliTrzeba()
{
    if (FCreating || ByloOdswiezone)
        return;
    ByloOdswiezone = true;
    // Window lists and the window manager name a note by its title.
    setWindowTitle(lTytul->Caption());
    UstawRozmiar();
    UstawPrzyciski();
    SprawdzAlarm();
}

void TNotatkaForm::SetZlozona(bool Value)
{
    FZlozona = FAutoRozmiar && Value;
    Odswiez();
    if (!FZlozona) {
        if (FJestMyszka)
            AlphaPokazStart();
        else
            AlphaUkryjStart();
    } else if (!Konfig->AlphaBlend.Dziala_Zlozony) {
        AlphaPokazStart();
    }
    OdswiezPrzyciski();
}

void TNotatkaForm::SetStayOnTop(bool Value)
{
    FStayOnTop = Value;
    winId(); // the native window must exist to take the flag
    UstawNaWierzchu(this, FStayOnTop);
    Odswiez();
    if (FStayOnTop) {
        if (!Konfig->AlphaBlend.Dziala_StayOnTop)
            AlphaPokazStart();
    } else if (FJestMyszka) {
        AlphaPokazStart();
    } else {
        AlphaUkryjStart();
    }
}

void TNotatkaForm::SetAutoRozmiar(bool Value)
{
    FAutoRozmiar = Value;
    if (!FAutoRozmiar)
        SetZlozona(false);
    PanelMain->SetMyResize(!FAutoRozmiar);
    Odswiez();
}

void TNotatkaForm::SetZablokowana(bool Value)
{
    FZablokowana = Value;
    Odswiez();
    if (FZablokowana || FJestMyszka)
        AlphaPokazStart();
    else
        AlphaUkryjStart();
}

void TNotatkaForm::UstawAlpha(bool on, int value)
{
    FAlphaBlend = on;
    FAlphaBlendValue = qBound(0, value, 255);
    setWindowOpacity(FAlphaBlend ? FAlphaBlendValue / 255.0 : 1.0);
}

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
    QMessageBox::critical(this, QStringLiteral("Wiszka"),
                          QStringLiteral("Nie można zapisać pliku \"%1\".\n%2")
                              .arg(nazwa, f.errorString()));
}

// ---- display ----

void TNotatkaForm::MyOnKonfigZmiana()
{
    const bool zlozona = FZlozona;
    UstawWygladTytulu();
    eTytul->setFont(Konfig->TytulFont().doQFont());
    lTresc->SetFont(Konfig->TrescFont());
    mTresc->setFont(Konfig->TrescFont().doQFont());
    for (QWidget *w : {static_cast<QWidget *>(eTytul), static_cast<QWidget *>(mTresc)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, Qt::black);
        w->setPalette(p);
    }
    lTresc->SetKolorTla1(Konfig->TrescKolorTla());
    UstawAlpha(Konfig->AlphaBlend.Aktywne, Konfig->AlphaBlend.MaxWart);
    TimerAlphaPokaz.SetInterval(doCzasu(Konfig->AlphaBlend.OpoznPlus));
    TimerAlphaUkryj.SetInterval(doCzasu(Konfig->AlphaBlend.OpoznMinus));
    TimerZloz.SetInterval(doCzasu(Konfig->ZlozAutoCzas()));
    TimerZloz.SetEnabled(false);
    update();
    Odswiez();
    FJestMyszka = false;
    AlphaUkryjStart();
    TimerAlarm.SetInterval(qMax(0, Konfig->AlarmMig()));
    SetZlozona(!zlozona);
    SetZlozona(zlozona);
}

void TNotatkaForm::UstawWygladTytulu()
{
    if (FAlarm_Dziala && FAlarm_Sts) {
        lTytul->SetFont(Konfig->AlarmTytulFont());
        lTytul->SetKolorTla1(Konfig->AlarmTytulKolorTla_1());
        lTytul->SetKolorTla2(Konfig->AlarmTytulKolorTla_2());
    } else {
        lTytul->SetFont(Konfig->TytulFont());
        lTytul->SetKolorTla1(Konfig->TytulKolorTla_1());
        lTytul->SetKolorTla2(Konfig->TytulKolorTla_2());
    }
    OdswiezPrzyciski();
}

void TNotatkaForm::OdswiezPrzyciski()
{
    for (QToolButton *b : {sbStayOnTop_Wlacz, sbStayOnTop_Wylacz, sbZablokuj_Wylacz, sbZablokuj_Wlacz})
        b->update();
}

void TNotatkaForm::UstawRozmiar()
{
    eTytul->setVisible(FEdycjaTytulu);
    mTresc->setVisible(!FZlozona && FEdycjaTresci);
    lTresc->setVisible(!FZlozona && !FEdycjaTresci);
    sbStayOnTop_Wlacz->setVisible(!FStayOnTop);
    sbStayOnTop_Wylacz->setVisible(FStayOnTop);
    sbZablokuj_Wlacz->setVisible(!FZablokowana);
    sbZablokuj_Wylacz->setVisible(FZablokowana);
    if (!FAutoRozmiar)
        return; // the user sized the panel; the title bar keeps its last height

    const QSize t = rozmiarTekstu(lTytul);
    PanelTop->resize(PanelTop->width(), t.height() + 2);
    lTytul->resize(lTytul->width(), PanelTop->height());
    const int bok = lTytul->height();
    for (QToolButton *b : {sbStayOnTop_Wlacz, sbStayOnTop_Wylacz, sbZablokuj_Wylacz, sbZablokuj_Wlacz}) {
        b->resize(bok, bok);
        b->setIconSize(QSize(bok - 4, bok - 4));
    }
    int w = t.width() + lTytul->PrzesTekstuX() + 3 + sbStayOnTop_Wlacz->width()
            + sbZablokuj_Wlacz->width() + 4;
    int h = PanelTop->height() + 4;
    const QSize b = rozmiarTekstu(lTresc);
    if (!FZlozona || !Konfig->MinimSzerZlozonego())
        w = qMax(w, b.width() + lTresc->PrzesTekstuX() + 4);
    w = qMax(w, Konfig->MinSzerokosc());
    w = qMin(w, Konfig->MaxSzerokosc());
    w = qMax(w, 20);
    w = w - (w % 10) + 10;
    // A line longer than the width limit wraps on screen; count its wrapped lines too, or
    // the end of the body would be cut off at the bottom.
    if (!FZlozona)
        h += rozmiarTekstu(lTresc, w - 4 - lTresc->PrzesTekstuX()).height();
    h = qMax(h, 16);
    PanelMain->resize(w, h);
    Rozmiesc();
}

void TNotatkaForm::Rozmiesc()
{
    const QRect k = PanelMain->contentsRect();
    PanelTop->setGeometry(k.left(), k.top(), k.width(), PanelTop->height());
    lTytul->setGeometry(0, 0, PanelTop->width(), PanelTop->height());
    const QRect tresc(k.left(), k.top() + PanelTop->height(), k.width(),
                      qMax(0, k.height() - PanelTop->height()));
    lTresc->setGeometry(tresc);
    mTresc->setGeometry(tresc);
    resize(PanelMain->size());
}

void TNotatkaForm::UstawPrzyciski()
{
    const int zablokuj = PanelTop->width() - sbZablokuj_Wlacz->width() - 1;
    sbZablokuj_Wlacz->move(zablokuj, sbZablokuj_Wlacz->y());
    sbZablokuj_Wylacz->move(zablokuj, sbZablokuj_Wylacz->y());
    const int naWierzchu = sbZablokuj_Wlacz->x() - sbStayOnTop_Wlacz->width() - 1;
    sbStayOnTop_Wlacz->move(naWierzchu, sbStayOnTop_Wlacz->y());
    sbStayOnTop_Wylacz->move(naWierzchu, sbStayOnTop_Wylacz->y());
    eTytul->setGeometry(0, 0, sbStayOnTop_Wlacz->x() - 1, lTytul->height());
}

// ---- editing ----

void TNotatkaForm::UstawEdycje(bool &Flaga, bool Value, void (TNotatkaForm::*Wejscie)())
{
    if (Value == Flaga)
        return;
    Flaga = Value;
    if (Value) {
        AlphaPelna();
        (this->*Wejscie)();
    } else {
        Zapisz();
    }
    Odswiez();
}

void TNotatkaForm::SetEdycjaTytulu(bool Value)
{
    UstawEdycje(FEdycjaTytulu, Value, &TNotatkaForm::WejdzWEdycjeTytulu);
}

void TNotatkaForm::SetEdycjaTresci(bool Value)
{
    UstawEdycje(FEdycjaTresci, Value, &TNotatkaForm::WejdzWEdycjeTresci);
}

void TNotatkaForm::WejdzWEdycjeTytulu()
{
    eTytul->setText(lTytul->Caption());
}

void TNotatkaForm::WejdzWEdycjeTresci()
{
    mTresc->setPlainText(zLiniami(lTresc->Caption()));
}

void TNotatkaForm::eTytulChange()
{
    lTytul->SetCaption(eTytul->text());
    Odswiez();
}

void TNotatkaForm::mTrescChange()
{
    // The body keeps CR LF line breaks, as the side file is read back.
    lTresc->SetCaption(mTresc->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    Odswiez();
}

void TNotatkaForm::lTytulClick()
{
    SetEdycjaTresci(false);
}

void TNotatkaForm::lTrescClick()
{
    SetEdycjaTytulu(false);
}

void TNotatkaForm::lTytulDblClick()
{
    if (FZlozona && Konfig->KlikniecieRozwija()) {
        SetZlozona(false);
        return;
    }
    Edytujtytu1Click();
}

void TNotatkaForm::lTrescDblClick()
{
    Edytujtre1Click();
}

void TNotatkaForm::Edytujtytu1Click()
{
    SetEdycjaTytulu(true);
    eTytul->setFocus();
}

void TNotatkaForm::Edytujtre1Click()
{
    SetEdycjaTresci(true);
    mTresc->setFocus();
}

void TNotatkaForm::sbStayOnTop_WylaczClick(QToolButton *Sender)
{
    SetStayOnTop(Sender == sbStayOnTop_Wlacz);
    if (AltWcisniety() && MainForm)
        MainForm->Wiszki_ListaSnap_Enum(
            this, std::bind_front(&TWiszkiHost::Wiszka_DoStayOnTop, MainForm), FStayOnTop ? 1 : 0);
}

void TNotatkaForm::sbZablokuj_WylaczClick(QToolButton *Sender)
{
    SetZablokowana(Sender == sbZablokuj_Wlacz);
}

// ---- moving, resizing, menu, clipboard ----

void TNotatkaForm::lTytulMouseDown(Qt::MouseButton Button, TShiftState Shift)
{
    if (Button == Qt::MiddleButton) {
        SetZlozona(!FZlozona);
        return;
    }
    if (Button != Qt::LeftButton)
        return; // the right button opens the label's menu
    FPrzec = !Shift.testFlag(ssDouble);
    if (!FPrzec)
        return;
    FPrzecLst.clear();
    FPrzecPkt = QCursor::pos();
    FPrzecPktX = FPrzecPkt;
    FPrzecPkt -= pos();
    // The group as it stands at the press; notes met on the way do not join it.
    if (MainForm)
        MainForm->Wiszki_ListaSnap_Ustaw(this, FPrzecLst);
}

void TNotatkaForm::lTytulMouseMove(TShiftState Shift)
{
    if (!FPrzec || !Shift.testFlag(ssLeft))
        return;
    const QPoint c = QCursor::pos();
    int sLeft = c.x() - FPrzecPkt.x();
    int sTop = c.y() - FPrzecPkt.y();
    const QPoint d = c - FPrzecPktX;
    if (MainForm && Shift == (ssCtrl | ssLeft))
        MainForm->Wiszka_ZrobSnap(this, sLeft, sTop);
    else if (MainForm && Shift == (ssAlt | ssLeft))
        MainForm->Wiszki_ListaSnap_Move(FPrzecLst, d.x(), d.y());
    FPrzecPktX = c;
    move(sLeft, sTop);
}

void TNotatkaForm::lTytulMouseUp()
{
    FPrzec = false;
    FPrzecLst.clear();
}

void TNotatkaForm::eTytulMouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::MiddleButton)
        TytulDoSchowka();
}

void TNotatkaForm::mTrescMouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::MiddleButton)
        TrescDoSchowka();
}

// The panel works in the window's screen coordinates, so its edges move the window.
void TNotatkaForm::PanelMainMyResizeBegin(int &ATop, int &ALeft)
{
    ATop = y();
    ALeft = x();
}

void TNotatkaForm::PanelMainMyResizeBefore(int &ATop, int &ALeft)
{
    ATop = y();
    ALeft = x();
}

void TNotatkaForm::PanelMainMyResize(int &ATop, int &ALeft)
{
    move(ALeft, ATop);
    // The panel keeps its place in the window and takes the new size; the window follows it.
    ATop = PanelMain->y();
    ALeft = PanelMain->x();
}

void TNotatkaForm::UtworzMenu()
{
    ImageList1 = {QIcon(QStringLiteral(":/note/menu-usun.svg")),
                  QIcon(QStringLiteral(":/note/menu-nowa.svg"))};
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto pozycja = [this](const char *nazwa, const QString &tekst, auto akcja,
                                bool przelacznik = false) {
        QAction *a = PopupMenu1->addAction(tekst, this, akcja);
        a->setObjectName(QLatin1String(nazwa));
        a->setCheckable(przelacznik);
        return a;
    };
    const auto separator = [this](const char *nazwa) {
        PopupMenu1->addSeparator()->setObjectName(QLatin1String(nazwa));
    };
    Dodaj1 = pozycja("Dodaj1", QStringLiteral("Nowa wiszka"), [] {
        if (MainForm)
            MainForm->Wiszka_Nowa();
    });
    Dodaj1->setIcon(ImageList1[1]);
    Dodajzeschowka1 = pozycja("Dodajzeschowka1", QStringLiteral("Nowa ze schowka"),
                              [this] { Dodajzeschowka1Click(); });
    separator("N4");
    Edytujtytu1 = pozycja("Edytujtytu1", QStringLiteral("Edytuj tytuł"), [this] { Edytujtytu1Click(); });
    Edytujtre1 = pozycja("Edytujtre1", QStringLiteral("Edytuj treść"), [this] { Edytujtre1Click(); });
    separator("N5");
    Alarm1 = pozycja("Alarm1", QStringLiteral("Alarm"), [this] { Alarm1Click(); }, true);
    separator("N2");
    Zawszenawierzchu1 = pozycja("Zawszenawierzchu1", QStringLiteral("Zawsze na wierzchu"),
                                [this] { SetStayOnTop(!FStayOnTop); }, true);
    Zablokowana1 = pozycja("Zablokowana1", QStringLiteral("Zablokowana"),
                           [this] { SetZablokowana(!FZablokowana); }, true);
    Automatycznyrozmiar1 = pozycja("Automatycznyrozmiar1", QStringLiteral("Automatyczny rozmiar"),
                                   [this] { SetAutoRozmiar(!FAutoRozmiar); }, true);
    Zwinita1 = pozycja("Zwinita1", QStringLiteral("Zwinięta"), [this] { SetZlozona(!FZlozona); }, true);
    separator("N1");
    ytudoschowka1 = pozycja("ytudoschowka1", QStringLiteral("Tytuł -> do schowka"),
                            [this] { TytulDoSchowka(); });
    redoschowka1 = pozycja("redoschowka1", QStringLiteral("Treść -> do schowka"),
                           [this] { TrescDoSchowka(); });
    separator("N3");
    Usu1 = pozycja("Usu1", QStringLiteral("Usuń"), [this] { Usun(); });
    Usu1->setIcon(ImageList1[0]);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
}

void TNotatkaForm::PopupMenu1Popup()
{
    Zawszenawierzchu1->setChecked(FStayOnTop);
    Zwinita1->setChecked(FZlozona);
    Zwinita1->setEnabled(FAutoRozmiar);
    Automatycznyrozmiar1->setChecked(FAutoRozmiar);
    Zablokowana1->setChecked(FZablokowana);
    Edytujtytu1->setVisible(!FEdycjaTytulu);
    Edytujtre1->setVisible(!(FEdycjaTresci || FZlozona));
    Alarm1->setChecked(FAlarm_Dziala);
}

void TNotatkaForm::Dodajzeschowka1Click()
{
    if (!MainForm)
        return;
    TNotatkaForm *nf = MainForm->Wiszka_Nowa();
    nf->mTresc->setPlainText(zLiniami(TekstZeSchowka()));
}

// Line breaks go to the clipboard as this desktop writes them.
void TNotatkaForm::TytulDoSchowka()
{
    TekstDoSchowka(FEdycjaTytulu ? eTytul->text() : lTytul->Caption());
}

void TNotatkaForm::TrescDoSchowka()
{
    TekstDoSchowka(FEdycjaTresci ? mTresc->toPlainText() : zLiniami(lTresc->Caption()));
}

bool TNotatkaForm::AltWcisniety()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

bool TNotatkaForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool etykieta = watched == lTytul || watched == lTresc;
    const bool edytor = watched == eTytul || (mTresc && watched == mTresc->viewport());
    if (watched != PanelMain && watched != mTresc && !etykieta && !edytor)
        return TForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == PanelMain)
            Rozmiesc();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const Qt::MouseButton b = static_cast<QMouseEvent *>(event)->button();
        const bool dwuklik = event->type() == QEvent::MouseButtonDblClick;
        if (dwuklik)
            FWcisniety = nullptr; // the release after a double-click is no click
        else if (b == Qt::LeftButton)
            FWcisniety = watched;
        if (dwuklik && b == Qt::LeftButton && watched == lTytul)
            lTytulDblClick();
        else if (dwuklik && b == Qt::LeftButton && watched == lTresc)
            lTrescDblClick();
        if (etykieta)
            lTytulMouseDown(b, StanKlawiszy(dwuklik));
        else if (watched == eTytul)
            eTytulMouseDown(b);
        else if (edytor)
            mTrescMouseDown(b);
        // The middle button copies out of an editor; it must not paste the selection as well.
        return edytor && b == Qt::MiddleButton;
    }
    case QEvent::MouseMove:
        if (etykieta)
            lTytulMouseMove(StanKlawiszy());
        break;
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(event);
        const bool klik = m->button() == Qt::LeftButton && FWcisniety == watched
                          && static_cast<QWidget *>(watched)->rect().contains(m->position().toPoint());
        if (m->button() == Qt::LeftButton)
            FWcisniety = nullptr;
        if (etykieta)
            lTytulMouseUp();
        if (klik && watched == lTytul)
            lTytulClick();
        else if (klik && watched == lTresc)
            lTrescClick();
        return edytor && m->button() == Qt::MiddleButton;
    }
    case QEvent::KeyPress: {
        // Handled, then passed on: nothing consumes the keys.
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (watched == eTytul && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape))
            SetEdycjaTytulu(false);
        else if (watched == mTresc && k == Qt::Key_Escape)
            SetEdycjaTresci(false);
        break;
    }
    case QEvent::FocusOut:
        // A pop-up menu borrows the focus for a while; that ends no editing.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            break;
        if (watched == eTytul)
            SetEdycjaTytulu(false);
        else if (watched == mTresc)
            SetEdycjaTresci(false);
        break;
    default:
        break;
    }
    return false;
}
