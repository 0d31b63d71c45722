#pragma once

#include "FolderProgramu.h"

#include <QString>

// The notes folder "Wiszki" in the program's folder, with a trailing slash. Created, with
// every missing parent, at each call, so a folder removed while the program runs comes
// back at the next new note; a failure to create it is left to the saves to meet.
QString KatalogWiszek(const QString &katalogProgramu = FolderProgramu::Katalog());
