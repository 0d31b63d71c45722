#pragma once

#include <QtGlobal>

// The kind of a node, one byte; the members stay unscoped so they read as in the stored layout.
enum TNodeType : quint8 {
    nNormal,   // ordinary element
    nSpec,     // processing instruction, "<?name ...?>"
    nComment,  // comment; its text is the node's value
    nByteData, // element carrying a block of raw bytes instead of a text value
};
