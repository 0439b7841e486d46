#pragma once

// A page of the notebook: a heading made from the template, then the title and the pupil's text.

#include "framework/content/database.h"
#include "framework/content/topic_index.h"
#include "platform/richtext/document.h"

#include <optional>

namespace orvi {

inline const PageSetup Vihkon_sivu{.size = {11907, 15309}, .margins = {1134, 680, 1134, 680}};
inline constexpr QLatin1StringView Vihkopohja("RULTVP.TX"); ///< in the exercise folder

/// What takes the places of the template's tags.
struct Sivun_tiedot {
    QString Harjoitus;
    QStringList Linkkirivit;
    QString Nimi_ja_päiväys;
    QString Otsikko;
    QString Teksti;
};

/// "18. Kirjoita tulkinta", or a remark when the exercise has left the database.
QString Harjoituksen_nimike(const Harjoitustietokanta& tietokanta, int numero);
/// "2.1 Juoni --> Käännekohta" for the link "2.1#Käännekohta".
QString Linkkirivi(QString linkki, const Aiheindeksi& aiheet);

/// Replaces the document's content and gives the end of its heading. Without a template that has a place for the
/// body, the document is the body alone and has no heading.
std::optional<int> Kokoa_teksti_pohjasta(QTextDocument& sivu, const QByteArray& pohja, const Sivun_tiedot& tiedot);

/// A link of the heading: to the exercise, or to one of the text's textbook sections, counted from 0.
struct Otsikon_linkki {
    std::optional<int> Oppikirjan_kohta;
    bool operator==(const Otsikon_linkki&) const = default;
};

/// The link that a character is part of. Coloured text is a link, and its line tells which.
std::optional<Otsikon_linkki> Linkki_kohdassa(const QTextDocument& sivu, int otsikon_loppu, int kohta);

} // namespace orvi
