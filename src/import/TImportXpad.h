#pragma once

#include "TWynikImportu.h"

#include <QCoreApplication>
#include <QString>

// xpad's folder (~/.config/xpad): a pad is an "info-XXXXXX" file of "key value" lines (its
// window's place and size, its colours, the name of its "content-XXXXXX" file) and that
// content file, its text. The pad's identity is its info file's name.
class TImportXpad final
{
    Q_DECLARE_TR_FUNCTIONS(TImportXpad)
public:
    TImportXpad() = delete;

    static bool Rozpoznaj(const QString &folder);
    static TWynikImportu Czytaj(const QString &folder);
};
