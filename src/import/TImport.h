#pragma once

#include "TWynikImportu.h"

#include <QCoreApplication>
#include <QString>

// An import source as the user names it: xpad's folder, KNotes' notes folder, or Sticky's
// notes file or its folder; the kind is told by what it holds.
class TImport final
{
    Q_DECLARE_TR_FUNCTIONS(TImport)
public:
    TImport() = delete;

    static TWynikImportu Czytaj(const QString &zrodlo);
};
