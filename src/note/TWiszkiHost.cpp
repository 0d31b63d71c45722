/*
 * Defines the global pointer through which notes reach the main form.
 */
#include "TWiszkiHost.h"

TWiszkiHost *MainForm = nullptr;
