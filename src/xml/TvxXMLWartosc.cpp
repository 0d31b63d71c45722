/*
 * Typed access over the one stored text: each setter replaces FValue with the text that
 * TvxXMLTekst makes, and each getter converts FValue afresh, handing on the caller's default.
 */
#include "TvxXMLWartosc.h"
#include "TvxXMLTekst.h"

void TvxXMLWartosc::SetValueBool(bool v)
{
    FValue = TvxXMLTekst::ZBool(v);
}

void TvxXMLWartosc::SetValueInt(qint32 v)
{
    FValue = TvxXMLTekst::ZInt(v);
}

void TvxXMLWartosc::SetValueExt(double v)
{
    FValue = TvxXMLTekst::ZExt(v);
}

bool TvxXMLWartosc::GetValueBoolDf(bool df) const
{
    return TvxXMLTekst::DoBool(FValue, df);
}

qint32 TvxXMLWartosc::GetValueIntDf(qint32 df) const
{
    return TvxXMLTekst::DoInt(FValue, df);
}

double TvxXMLWartosc::GetValueExtDf(double df) const
{
    return TvxXMLTekst::DoExt(FValue, df);
}
