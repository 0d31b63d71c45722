#pragma once

#include <QIcon>
#include <QString>

// One QIcon per picture for the whole program: its copies share the parsed picture and the
// pixmaps rendered from it, so a hundred notes parse and render each picture once.
QIcon IkonaWspolna(const QString &sciezka);
