#pragma once

#include "platform/richtext/fields.h"
#include "reader/services/common.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace orvi {

class Kirja;

/// What a click on a field of the section text asks for. The text shows section links, multilinks, sound links and
/// the end mark as textbook or sound fields; a data field is a jump to a place of the text shown.
struct Linkki {
    enum class Laji { Loppumerkki, Monilinkki, Hyppy, Ääni, Paikka, Pykälä };
    Laji laji = Laji::Pykälä;
    QStringList Pykälät; ///< a multilink's sections, blanks trimmed
    QString Pykälä;      ///< the section that a section link or a place names
    QString Paikka;      ///< the place a jump or a section link with "#" goes to
    QString Sanat;       ///< a sound link's words, in lower case
};

/// Whether a field is a jump inside the text rather than a link the reader interprets.
bool On_hyppy(FieldKind laji);

/// A multilink's first section begins with a number other than 0.
bool On_monilinkki(const QString& kohde);

/// The meaning of a field's target; the checks go in the order that keeps "*a;b" a sound link and "Loppumerkki" the
/// end mark.
Linkki Luokittele_linkki(FieldKind laji, const QString& kohde);

/// A sound link's words as they are compared: line feeds as blanks, no tabs, trimmed, lower case.
QString Äänilinkin_sanat(const QString& teksti);

/// A row of the multilink menu; a row without a section does nothing when chosen.
struct Monilinkin_rivi {
    QString Teksti;
    QString Pykälä;
};
/// "VALITSE PYKÄLÄ:", a separator, and a row for each section in written order.
std::vector<Monilinkin_rivi> Monilinkkivalikko(const QStringList& pykälät, const Kirja& kirja, bool numerointi);

/// A coloured tip over a field. An empty text empties the tip.
struct Vihje {
    QString Teksti;
    Rgb Tausta = 0;
    Rgb Väri = 0;
    bool operator==(const Vihje&) const = default;
};
/// The tip over a field; nothing when the tip is to stay as it is (a numbered place in a section the book lacks).
std::optional<Vihje> Kentän_vihje(FieldKind laji, const QString& kohde, const Kirja& kirja, bool numerointi);

/// The pointer over a field.
enum class Osoitin { Nuoli, Linkki, Ääni };
Osoitin Kentän_osoitin(const QString& kohde, bool kynätila, bool äänet_käytössä);

} // namespace orvi
