#pragma once

#include "framework/content/menu_files.h"
#include "programs/mettiset/menu/catalogue.h"
#include "programs/mettiset/menu/progress.h"

#include <QByteArray>

namespace orvi {

/// What the frame of a section shows, from the template "jksoinfo.poh".
struct Jakson_tiedot {
    const Luokkatietue& luokka;
    int jakso = 1;
    std::array<QString, Kohtia_jaksossa> nimet; ///< the exercises' names
    std::array<bool, Kohtia_jaksossa> tyhjät{}; ///< places without an exercise, whose lines stay blank
    Jakson_tulokset tulokset{};
    const Arvosteluasteikko& asteikko;
    QString esittely; ///< the section's introduction as plain text
};

/// The most paragraphs, lines and table cells that a section's frame or a grade's contents can show: at its
/// smallest text a frame holds a few hundred lines.
inline constexpr int Näytettäviä_kappaleita = 1000;

/// A template of RTF ("jksoinfo.poh", "rapinfo1.poh" and on), a program file whose lines are joined as they are.
/// One that asks for more paragraphs, lines and cells than a window shows is damaged, so that it cannot keep the
/// board busy laying them out. Throws FileError naming `polku`.
QByteArray Lue_rtf_pohja(const QString& polku);
/// A section's introduction (".jku"), a program file of RTF, as plain text; bounded and thrown as the templates.
QString Lue_jakson_esittely(const QString& polku);

/// The grade of a result padded to three characters, as the frame's columns need.
QString Kolmen_merkin_arvosana(const QString& arvosana);

/// Fills the RTF template: "<luokka>" (whose commas and the template's own become "  - "), "<jakso>",
/// "<arvosana>" of the average, and for each exercise k its grade "<numerok>", number "<harjoitusarvosanak>"
/// (" 1." to "20.") and name "<harjoitusnimik>", and "<jaksoinfo>", after which bold ends. The values are
/// escaped, so a brace or backslash in a name cannot break the document.
QByteArray Täytä_jakson_tiedot(const QByteArray& pohja, const Jakson_tiedot& tiedot);

/// Fills the contents template of a grade: for each section n and exercise i "<luokkan>", "<jakson>",
/// "<numeron_i>", "<juoksevanumeron_i>", "<harjoitusnimin_i>" (the name and its type) and "<jaksoinfon>" with the
/// section's introduction, at n - 1 of `esittelyt`; and "#," as a dash. The values are escaped for RTF.
QByteArray Täytä_ohjelmainfo(const QByteArray& pohja, int luokka, const Luokkataulu& luokat,
                             const Luokkaharjoitukset& taulukko, const std::vector<QString>& esittelyt);

} // namespace orvi
