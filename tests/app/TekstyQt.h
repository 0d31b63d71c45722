#pragma once

#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QFontDialog>
#include <QWidget>

// Inside a calendar, a spin box or Qt's font choice the texts are Qt's and the locale's, not
// the program's.
inline bool TekstyQt(const QWidget *w, const QWidget *forma)
{
    for (const QWidget *p = w; p && p != forma; p = p->parentWidget())
        if (qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QFontDialog *>(p))
            return true;
    return false;
}
