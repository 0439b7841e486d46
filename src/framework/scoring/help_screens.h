#pragma once

// Filling the templates of the item help screens, without a window.

#include <QStringList>

#include <vector>

class QTextDocument;

namespace orvi {

class Aiheindeksi;

/// A text with the number of the clip that speaks it; below 1 there is none.
struct Puhuttu_teksti {
    QString Teksti;
    int Ääni = 0;
};

/// What the help screen tells of an item of any exercise but the gap exercises. A section is a topic key, with an own
/// title after "#" if it has one.
struct Apunäytön_tiedot {
    QString Oikea_ratkaisu;
    int Ratkaisun_ääni = 0;
    QString Suomennos;
    std::vector<Puhuttu_teksti> Oikeat_ratkaisut; ///< when there are several; in matching the words that fit
    QStringList Suomennokset;
    std::vector<Puhuttu_teksti> Synonyymit;
    int Kuvan_numero = 0;
    QStringList Kohdan_pykälät;
    QStringList Tehtävän_pykälät;
    QString Lisävihje_1; ///< preferred by the word exercises
    QString Lisävihje_2; ///< preferred by the sentence exercises

    // Only the screens of Mettiset show these.
    QString Vihje;
    QString Kysymys;
    std::vector<Puhuttu_teksti> Vaihtoehdot;
};

/// What the help screen tells of the item behind a gap.
struct Aukon_apu {
    struct Ratkaisu {
        QString Teksti;
        bool Periaatteessa_oikein = false;
        QString Sanaleike;  ///< the clip id of the answer alone
        QString Lauseleike; ///< the clip id of the answer in its sentence
    };

    std::vector<Ratkaisu> Vastaukset; ///< the model answer first
    QString Alku;                     ///< the text before the gap
    QString Loppu;
    QString Suomennos; ///< or the item's box
    QString Vihje;
    QString Lisävihje;
    QStringList Kohdan_pykälät;
    QStringList Tehtävän_pykälät;
};

/// Which parts a template of `Apunäytön_tiedot` has.
enum class Apunäytön_osat { Sana, Lause, Sanelu, Yhdistely };

/// The prefix of a sound link's target when the clip is an answer in its sentence.
inline constexpr char Lauseleikkeen_etuliite[] = "BG";
/// The target of the link to the textbook's contents.
inline constexpr char Sisällysluettelon_kohde[] = "SIS";

void Täytä_apunäyttö(QTextDocument& pohja, const Apunäytön_tiedot& tiedot, Apunäytön_osat osat, int vihjeen_etusija,
                     const Aiheindeksi& aiheet);

struct Aukon_avun_säännöt {
    bool Puhuu = false;    ///< the answers are sound links
    bool Alakoulu = false; ///< the alternatives are a plain list, and there are no textbook links
};

void Täytä_aukon_apunäyttö(QTextDocument& pohja, const Aukon_apu& apu, Aukon_avun_säännöt säännöt,
                           const Aiheindeksi& aiheet);

} // namespace orvi
