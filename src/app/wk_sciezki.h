#pragma once

#include "FolderProgramu.h"

#include <QString>

// The notes folder "Wiszki" in the program's folder, with a trailing slash; nothing is made.
QString KatalogWiszek(const QString &katalogProgramu = FolderProgramu::Katalog());

// Makes the notes folder, with every missing parent, and gives its path as KatalogWiszek
// does: a folder removed while the program runs comes back at the next new note. A failure
// to make it is left to the saves to meet.
QString UtworzKatalogWiszek(const QString &katalogProgramu = FolderProgramu::Katalog());
