#pragma once

#include "TForm.h"

#include <QCoreApplication>
#include <QIcon>
#include <QString>
#include <QUrl>

class QFrame;
class QLabel;

// The About box: the program's icon, name and version, the author and two links. Each
// About command builds a fresh one, so the version is read anew from the file.
class TAboutForm final : public TForm
{
    Q_OBJECT
public:
    // plikProgramu: the executable whose version is shown.
    explicit TAboutForm(const QIcon &ikona,
                        const QString &plikProgramu = QCoreApplication::applicationFilePath());

    QFrame *Panel1;
    QLabel *Ikona;
    QLabel *LabelNazwa;
    QLabel *LabelWersja;
    QFrame *Shape1;
    QLabel *Label4;
    QLabel *Label3;
    QLabel *Label2;
    QFrame *Shape2;
    QLabel *Label1;

    // The targets of the two links; empty when the link is not shown.
    QUrl AdresStrony() const { return FStrona; }
    QUrl AdresPoczty() const { return FPoczta; }

private:
    void FormCreate(const QIcon &ikona, const QString &plikProgramu);
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void Label2Click();
    void Label3Click();

    QUrl FStrona;
    QUrl FPoczta;
};
