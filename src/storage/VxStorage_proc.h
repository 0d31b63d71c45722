#pragma once

#include <QMetaProperty>
#include <QString>

#include <optional>

class QObject;

// Published-property streaming: a component's published properties are its Q_PROPERTYs,
// each turned into the stored text form of its kind and set back from it.

// Splits "component.property" at the first dot; false unless both parts are non-empty.
bool RozdzielSciezke(const QString &sciezka, QString &komponent, QString &wlasciwosc);

// The first object below `owner` (its children, recursively, in order) whose objectName
// matches `name` after locale-aware upper-casing; the owner itself is not a candidate.
// Failing that, the object held by the owner's published object property of that name: a
// part the owner publishes needs no name of its own. `nazwa` gets the name as the object or
// the property spells it.
QObject *ZnajdzKomponent(const QObject *owner, const QString &name, QString *nazwa = nullptr);

// The first property of the object's class, inherited ones first, matching `name` the
// same way; std::nullopt when there is none.
std::optional<QMetaProperty> ZnajdzWlasciwosc(const QObject *komponent, const QString &name);

// The stored text of the property; std::nullopt for a kind that is not streamed.
std::optional<QString> WlasciwoscJakoTekst(const QObject *komponent, const QMetaProperty &wlasciwosc);

// Whether an empty text is still handed to the store (strings and wide characters).
bool PustyTekstZapisywany(const QMetaProperty &wlasciwosc);

// Sets the property from its stored text. False only when a floating-point text is not a
// number, which ends the read it belongs to.
bool UstawWlasciwoscZTekstu(QObject *komponent, const QMetaProperty &wlasciwosc, const QString &tekst);
