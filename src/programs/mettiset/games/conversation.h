#pragma once

#include "framework/content/exercise_record.h"

#include <QString>

#include <array>
#include <vector>

namespace orvi {

/// A wrong reply option of a turn.
struct Vastausvaihtoehto {
    QString Teksti;
    int Ääni = 0;
    friend bool operator==(const Vastausvaihtoehto&, const Vastausvaihtoehto&) = default;
};

/// One turn of a conversation: a speaker's line, or narration.
struct Keskusteluvuoro {
    int Puhuja = 0;                               ///< 1 or 2; 0 for narration, which is not scored
    QString Repliikki;                            ///< without the speaker's name; the right option and the line to type
    std::array<Vastausvaihtoehto, 3> Vaihtoehdot; ///< empty slots have an empty text
    QString Ohje;
    int Ääni = 0;
    std::vector<Hyväksytty_vaihtoehto> Hyväksytyt; ///< other accepted wordings, each with its own clip
};

struct Keskustelu {
    QString Puhujan1_nimi;
    QString Puhujan2_nimi;
    std::vector<Keskusteluvuoro> Vuorot;

    /// The scored turns; narration is not among them.
    int Puhujavuoroja() const;
};

/// The two names of a header such as "Liisa:1Matti:2", spaces kept; the numbers only separate them.
std::pair<QString, QString> Lue_puhujat(const QString& otsikko);

/// The line without a leading "name:" of either speaker, letter case ignored; not trimmed.
QString Poista_puhujan_nimi(const QString& nimi1, const QString& nimi2, const QString& rivi);

/// The header is the exercise's free text; a row marked 1 (`Kuvanumero`) is a turn, any other an option of the turn
/// above it. A row without parts is skipped, as are options before the first turn and beyond the third.
Keskustelu Lue_keskustelu(const Harjoitustietue& harjoitus);

/// What a typed reply came to.
struct Vastauksen_tuomio {
    bool oikein = false;
    QString teksti; ///< the box's new text: the turn's line when right, the marked reply when wrong
    QString luokat; ///< when wrong, a feedback class letter under each character of `teksti`
};

/// Judges a typed reply against the turn's line and its accepted wordings. Commas, end punctuation, surrounding
/// and repeated spaces, curly apostrophes and a leading speaker name do not count; letter case does. A matched
/// wording becomes the turn's line and clip.
Vastauksen_tuomio Tuomitse_vastaus(const Keskustelu& keskustelu, Keskusteluvuoro& vuoro, const QString& vastaus);

} // namespace orvi
