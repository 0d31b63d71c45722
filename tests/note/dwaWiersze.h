#pragma once

#include <QtTest>

// Adds a table row twice: with the last column false under its own name, and true under
// the name followed by `zTrue`, so one case runs in both states.
template <typename... T>
void dwaWiersze(const char *nazwa, const char *zTrue, T... wartosci)
{
    for (bool stan : {false, true})
        (QTest::addRow("%s%s", nazwa, stan ? zTrue : "") << ... << wartosci) << stan;
}
