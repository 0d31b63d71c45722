#pragma once

#include "TColor.h"
#include "TFont.h"
#include "TOzdobyTekstu.h"
#include "TZdarzenie.h"
#include "ut_graf.h"

#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <memory>

class QPainter;
class TBitmapa;
class TUkladTekstu;

// A label that paints itself whole: caption over a plain or gradient background, letters
// plain or filled with a gradient, shifted by an offset from the edge it is aligned to,
// optionally see-through and turned by quarter turns. The picture is built off-screen
// and put on the screen in one draw.
class TVxLabel final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TColor KolorLiter1 READ KolorLiter1 WRITE SetKolorLiter1)
    Q_PROPERTY(TColor KolorLiter2 READ KolorLiter2 WRITE SetKolorLiter2)
    Q_PROPERTY(TColor KolorTla1 READ KolorTla1 WRITE SetKolorTla1)
    Q_PROPERTY(TColor KolorTla2 READ KolorTla2 WRITE SetKolorTla2)
    Q_PROPERTY(TColor KolorTransparentL READ KolorTransparentL WRITE SetKolorTransparentL)
    Q_PROPERTY(TColor KolorTransparentT READ KolorTransparentT WRITE SetKolorTransparentT)
    Q_PROPERTY(ut_graf::TUT_TypGradientu TypGradientuTla READ TypGradientuTla WRITE SetTypGradientuTla)
    Q_PROPERTY(ut_graf::TUT_TypGradientu TypGradientuLiter READ TypGradientuLiter WRITE SetTypGradientuLiter)
    Q_PROPERTY(int PrzesTekstuX READ PrzesTekstuX WRITE SetPrzesTekstuX)
    Q_PROPERTY(int PrzesTekstuY READ PrzesTekstuY WRITE SetPrzesTekstuY)
    Q_PROPERTY(ut_graf::TUT_BMPObrot Obrot READ Obrot WRITE SetObrot)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    enum TTextLayout { tlTop, tlCenter, tlBottom };
    Q_ENUM(TTextLayout)

    explicit TVxLabel(QWidget *parent = nullptr);
    ~TVxLabel() override;

    TColor KolorLiter1() const { return FKolorLiter1; }
    TColor KolorLiter2() const { return FKolorLiter2; }
    TColor KolorTla1() const { return FKolorTla1; }
    TColor KolorTla2() const { return FKolorTla2; }
    TColor KolorTransparentL() const { return FKolorTransparentL; }
    TColor KolorTransparentT() const { return FKolorTransparentT; }
    ut_graf::TUT_TypGradientu TypGradientuTla() const { return FTypGradientuTla; }
    ut_graf::TUT_TypGradientu TypGradientuLiter() const { return FTypGradientuLiter; }
    int PrzesTekstuX() const { return FPrzesTekstuX; }
    int PrzesTekstuY() const { return FPrzesTekstuY; }
    ut_graf::TUT_BMPObrot Obrot() const { return FObrot; }

    // These repaint at once.
    void SetKolorLiter1(TColor Value) { ustaw(true, FKolorLiter1, Value); }
    void SetKolorLiter2(TColor Value) { ustaw(true, FKolorLiter2, Value); }
    void SetKolorTla1(TColor Value) { ustaw(true, FKolorTla1, Value); }
    void SetKolorTla2(TColor Value) { ustaw(true, FKolorTla2, Value); }
    void SetKolorTransparentL(TColor Value) { ustaw(true, FKolorTransparentL, Value); }
    void SetKolorTransparentT(TColor Value) { ustaw(true, FKolorTransparentT, Value); }
    void SetTypGradientuTla(ut_graf::TUT_TypGradientu Value) { ustaw(true, FTypGradientuTla, Value); }
    void SetTypGradientuLiter(ut_graf::TUT_TypGradientu Value) { ustaw(true, FTypGradientuLiter, Value); }
    void SetPrzesTekstuX(int Value) { ustaw(true, FPrzesTekstuX, Value); }
    void SetPrzesTekstuY(int Value) { ustaw(true, FPrzesTekstuY, Value); }
    // Repaints at the next paint cycle.
    void SetObrot(ut_graf::TUT_BMPObrot Value) { ustaw(false, FObrot, Value); }

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    // The font with its colour; the letters take that colour unless they are a gradient.
    const TFont &Font() const { return FFont; }
    void SetFont(const TFont &Value);
    // What the label draws and measures with. The widget's own font() is not it: a font set
    // on each of a thousand labels would cost each a copy.
    const QFont &FontQt() const { return FFontQt; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { ustaw(false, FAlignment, Value); }
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value) { ustaw(false, FLayout, Value); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    // The caption's extent as AutoSize lays it out, without offsets and turn.
    QSize sizeHint() const override;

    // Links, check boxes and struck-through parts the owner marks in the caption, drawn
    // where the plain letters would be; null: none. Not owned.
    void SetOzdoby(const TOzdobyTekstu *Value);
    // The caption's character drawn at Punkt; -1 where no letter is.
    qsizetype ZnakW(QPoint Punkt) const;
    // Where the caption's characters Od..Od+Ile are drawn, on the line of the first one.
    QRect ProstokatZnakow(qsizetype Od, qsizetype Ile) const;

    // After the label has painted itself its owner may draw over it, on the same canvas.
    TZdarzenie<void(QPainter &Canvas)> OnPaint;
    // Sees each of the label's events first, as an event filter would, without the extra
    // object data a filter costs the label; true: handled, the label does not see it.
    TZdarzenie<bool(QEvent *Event)> OnZdarzenie;

protected:
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;

private:
    void Paint(QPainter &Canvas);
    // No comparison with the old value: a write always redraws.
    template <typename T>
    void ustaw(bool Teraz, T &Pole, T Value)
    {
        Pole = Value;
        if (Teraz)
            repaint();
        else
            update();
    }
    void AdjustBounds();
    // Where the text begins in the unturned frame of w x h.
    QPoint PoczatekTekstu(int w, int h) const;
    // The caption laid out as it is drawn, on a canvas like the label's own, with these marks.
    std::unique_ptr<TUkladTekstu> Uklad(QPaintDevice *Urzadzenie, const QList<TOzdobyTekstu::TOzdoba> &Ozdoby) const;
    // Of the caption as it is drawn now, for finding what is where.
    const TUkladTekstu &UkladPokazany() const;
    const TOzdobyTekstu *Ozdoby() const;
    bool Ozdobny() const;
    // The owner's marks as formats of the letters; the boxes are drawn over them.
    QList<QTextLayout::FormatRange> Formaty(const QList<TOzdobyTekstu::TOzdoba> &Ozdoby) const;
    void RysujOzdobny(TBitmapa &p) const;

    TColor FKolorLiter1 = Kolor::clBlack;
    TColor FKolorLiter2 = Kolor::clWhite;
    TColor FKolorTla1 = Kolor::clRed;
    TColor FKolorTla2 = Kolor::clLime;
    TColor FKolorTransparentL = Kolor::clMaroon;
    TColor FKolorTransparentT = Kolor::clGreen;
    ut_graf::TUT_TypGradientu FTypGradientuTla = ut_graf::tgPoziomy;
    ut_graf::TUT_TypGradientu FTypGradientuLiter = ut_graf::tgBrak;
    int FPrzesTekstuX = 1;
    int FPrzesTekstuY = 1;
    ut_graf::TUT_BMPObrot FObrot = ut_graf::ob0;

    QString FCaption;
    TFont FFont;
    QFont FFontQt;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    // Opaque by default: white in a see-through gradient would otherwise let the parent
    // show through.
    bool FTransparent = false;
    bool FAutoSize = true;
    // The owner's marks by their place in the program's short list of them, plus one (0: none):
    // a byte in the room the flags leave, where a pointer would make every label larger.
    quint8 FOzdoby = 0;
};
