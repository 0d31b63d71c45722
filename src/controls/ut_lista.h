#pragma once

class QComboBox;

namespace ut_lista {
// Makes a combo box's drop-down as wide as its widest item, also where that is wider than
// the box: an item is never cut. Called again when the items or the font change.
void PoszerzListe(QComboBox &c);
} // namespace ut_lista
