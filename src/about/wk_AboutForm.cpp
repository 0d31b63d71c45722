/*
 * Lays out the About box at fixed pixel positions and fills it from build-time settings and the
 * executable's version. The constructor creates the labels and connects them, then calls
 * FormCreate, which needs them all to exist. FormCreate also settles the two link targets that the
 * click handlers open. A target that is empty leaves its label hidden.
 */
#include "wk_AboutForm.h"

#include "TFont.h"
#include "VerInfo.h"
#include "wk_AboutUstawienia.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace {
// The parent owns the label. Plain text is set so that a text with markup is shown as it is;
// link() switches to rich text for the labels that need it.
QLabel *etykieta(QWidget *rodzic, const QRect &r, Qt::Alignment wyrownanie)
{
    auto *l = new QLabel(rodzic);
    l->setGeometry(r);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(wyrownanie);
    return l;
}

QFrame *linia(QWidget *rodzic, const QRect &r)
{
    auto *f = new QFrame(rodzic);
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("background: gray"));
    return f;
}

// A link: navy and underlined. Its text is ours, escaped, so rich text is safe here. The
// colour is set in the text: a label draws anchors in the application's link colour.
void link(QLabel *l, const QString &tekst)
{
    l->setTextFormat(Qt::RichText);
    // The "#" is no real target: activating the anchor only emits linkActivated, and the handlers
    // open the address kept in the form.
    l->setText(QStringLiteral("<a href=\"#\"><span style=\"color:#000080\">%1</span></a>").arg(tekst.toHtmlEscaped()));
    l->setVisible(!tekst.isEmpty());
}

// With no web address set, the program's own description, wherever it was installed.
QUrl strona()
{
    // An address set at build time wins. Otherwise the README is sought beside the program, then
    // in the installed documentation, then in the source folder, and the first that exists is
    // taken.
    const QString ustawiona = QString::fromUtf8(WISZKA_STRONA);
    if (!ustawiona.isEmpty())
        return QUrl(ustawiona);
    const QString katalog = QCoreApplication::applicationDirPath();
    for (const QString &p : {katalog + QStringLiteral("/README.md"),
                             katalog + QStringLiteral("/../share/doc/wiszka/README.md"),
                             QString::fromUtf8(WISZKA_ZRODLA) + QStringLiteral("/README.md")})
        if (QFileInfo(p).isFile())
            return QUrl::fromLocalFile(QDir::cleanPath(p));
    // With no description found either, the empty address makes FormCreate hide the link.
    return {};
}
} // namespace

TAboutForm::TAboutForm(const QIcon &ikona, const QString &plikProgramu)
    : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("O programie"));
    BorderStyle = bsDialog;
    // Set before the labels are made, because the bold font below is copied from the form's own.
    setFont(TFont().doQFont());
    setFixedSize(221, 193);
    SetKeyPreview(true);
    OnKeyDown = std::bind_front(&TAboutForm::FormKeyDown, this);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(0, 0, 221, 193);
    Panel1->setFrameShape(QFrame::NoFrame);
    Ikona = etykieta(Panel1, {0, 0, 41, 44}, Qt::AlignCenter);
    LabelNazwa = etykieta(Panel1, {48, 0, 161, 26}, Qt::AlignLeft | Qt::AlignTop);
    TFont duza;
    duza.Size = 16; // 21 pixels
    duza.ustaw(TFont::fsBold, true);
    LabelNazwa->setFont(duza.doQFont());
    // This text and the version's below are placeholders that FormCreate replaces before the
    // constructor ends.
    LabelNazwa->setText(tr("nazwa programu"));
    LabelWersja = etykieta(Panel1, {48, 25, 161, 19}, Qt::AlignLeft | Qt::AlignVCenter);
    LabelWersja->setText(tr("wersja"));
    Shape1 = linia(Panel1, {4, 50, 209, 1});
    Label4 = etykieta(Panel1, {8, 56, 117, 21}, Qt::AlignLeft | Qt::AlignVCenter);
    QFont gruba = font();
    gruba.setBold(true);
    Label4->setFont(gruba);
    Label3 = etykieta(Panel1, {128, 56, 89, 21}, Qt::AlignLeft | Qt::AlignVCenter);
    connect(Label3, &QLabel::linkActivated, this, &TAboutForm::Label3Click);
    Label2 = etykieta(Panel1, {8, 80, 201, 21}, Qt::AlignCenter);
    connect(Label2, &QLabel::linkActivated, this, &TAboutForm::Label2Click);
    Shape2 = linia(Panel1, {4, 106, 209, 1});
    Label1 = etykieta(Panel1, {24, 113, 161, 72}, Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setText(tr("Wiszka jest wolnym oprogramowaniem na licencji MIT."));

    FormCreate(ikona, plikProgramu);
}

void TAboutForm::FormCreate(const QIcon &ikona, const QString &plikProgramu)
{
    Ikona->setPixmap(ikona.pixmap(32, 32));
    // Empty when the version cannot be read, which leaves the line blank.
    LabelWersja->setText(WersjaProgramu(true, plikProgramu));
    LabelNazwa->setText(QStringLiteral("Wiszka"));
    // The default author is the team, named in the interface's language; another is a name.
    const QString autor = QString::fromUtf8(WISZKA_AUTOR);
    // Only the default author's name goes through the translation; any other is shown exactly as
    // set.
    Label4->setText(autor == u"Zespół Wiszki" ? tr("Zespół Wiszki") : autor);

    FStrona = strona();
    // A local file is shown by a description rather than its path, and a web address by itself.
    // The empty text of the first case hides the label.
    link(Label2, FStrona.isEmpty()       ? QString()
                 : FStrona.isLocalFile() ? tr("Opis programu")
                                         : FStrona.toString());
    const QString poczta = QString::fromUtf8(WISZKA_MAIL);
    // Without a mail address FPoczta stays empty, so the bare "mailto:" is never made into a
    // target.
    if (!poczta.isEmpty())
        FPoczta = QUrl(QStringLiteral("mailto:") + poczta);
    link(Label3, poczta);
    // Centres the form in the part of the screen left free by panels. With 1920 by 1040 free from
    // the corner, the centre (959, 519) less the form's own (110, 96) puts it at (849, 423).
    move(screen()->availableGeometry().center() - rect().center());
}

// Escape closes the box. Key is a reference, so setting it to 0 tells the caller that the key was
// used; other keys keep their value.
void TAboutForm::FormKeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        Close();
    }
}

void TAboutForm::Label2Click()
{
    // Reached through the link alone, and that is hidden when FStrona is empty.
    QDesktopServices::openUrl(FStrona);
}

void TAboutForm::Label3Click()
{
    QDesktopServices::openUrl(FPoczta);
}
