#pragma once

// The words of the final feedback, without a window.

#include "framework/content/menu_files.h"
#include "framework/content/product.h"
#include "framework/content/scoring_files.h"
#include "platform/base/random.h"

#include <optional>

namespace orvi {

/// A stretch of the feedback in one style.
struct Tekstipala {
    enum class Tyyli { Tavallinen, Vihreä, Oppikirjalinkki, Äänilinkki };

    QString Teksti;
    Tyyli Laji = Tyyli::Tavallinen;
    QString Kohde; ///< a link's topic key or clip number

    bool operator==(const Tekstipala&) const = default;
};

/// How the programs' feedback differs.
struct Palautesäännöt {
    QString Otsikko;
    QString Aiheiden_otsikko;        ///< empty: no topic summary
    bool Triplan_historia = true;    ///< a part of a triple is compared with that part's result
    bool Alakoulun_historia = false; ///< the young pupils' sentences, with the best result as a grade
    bool Oma_äänitiedosto = false;   ///< the sentences are spoken from a file of their own, and closing stops them

    static Palautesäännöt Ohjelmalle(Ohjelma ohjelma);
};

/// The run that has ended, and the earlier runs of the exercise.
struct Suoritus {
    QString Oppilaan_nimi;
    double Ansaittu = 0;
    int Suorituskerrat = 0;
    double Paras = 0;
    std::optional<double> Osan_paras;          ///< for a part of a triple
    std::optional<Arvosteluasteikko> Asteikko; ///< when grades are shown
    bool Kesken = false;                       ///< left before its end: no attempt to compare
    int Vastaamatta = 0;                       ///< judged items left with no answer
    /// Answers that only the teacher judges: none, some beside those that the run judges, or every one.
    enum class Opettajalle { Ei, Osa, Kaikki } Vapaat = Opettajalle::Ei;
    /// Where some are, the answers that the run judged, of all its answers.
    int Tarkistettuja = 0;
    int Vastauksia = 0;
    /// How the teacher gets those answers: kept as a composition's text is, or else printed or shown by the pupil
    /// while the exercise, behind its feedback, still holds them.
    enum class Opettajan_tie { Talletettu, Tulosteena, Näytöltä } Tie = Opettajan_tie::Tulosteena;
};

/// Said before the sentence by score where a run holds answers that only the teacher judges, which the sentence does
/// not speak of: the judged ones and all of them.
inline constexpr char Tarkistetut_vastaukset[] = "Ohjelman tarkistamat vastaukset (%1 / %2):";
/// Said where a run holds answers that only the teacher judges.
inline constexpr char Opettaja_lukee_vapaat[] = "Opettaja lukee vapaat vastauksesi ja poimimasi kohdat.";
inline constexpr char Opettaja_lukee_kaikki[] = "Opettaja lukee vastauksesi. Tästä harjoituksesta ei anneta pisteitä.";
/// Said after those where nothing keeps the answers.
inline constexpr char Tulosta_vastaukset[] = "Ohjelma ei säilytä näitä vastauksia, joten tulosta ne opettajalle, ennen "
                                             "kuin suljet tämän ikkunan: napsauta tulostinta.";
inline constexpr char Näytä_vastaukset[] =
    "Ohjelma ei säilytä näitä vastauksia, joten näytä ne opettajalle, ennen kuin "
    "suljet tämän ikkunan.";

/// The answers given on one topic.
struct Aiheen_tulos {
    QString Avain;
    QString Otsikko;
    int Aiheen_vastaukset = 0;
    int Aiheen_osaaminen = 0; ///< percent right
    bool Kesken = false;      ///< some of its items have had no answer, so it is not judged
};

/// Said of a run left before its end, and of a topic of it, where items were left with no answer.
inline constexpr char Kesken_jäänyt[] = "Harjoitus jäi kesken.";
inline constexpr char Vastaamatta_jäi[] = "Osa kohdista jäi vastaamatta, eikä niistä saanut pisteitä.";
inline constexpr char Aihe_kesken[] = "Osa tämän aiheen kohdista jäi vastaamatta, joten sitä ei vielä arvioida.";

/// A result as the pupil is shown it, in the feedback, the menus and on the boards: rounded and at most 100, and
/// below 100 while any of it was lost, so that a run with a mistake is never told that it got everything right.
int Näytettävät_pisteet(double pisteet);

/// The comparison with earlier runs and the score line. A run left before its end is compared with nothing: it says
/// what was left.
QString Historia(const Suoritus& suoritus, const Palautesäännöt& säännöt);

/// The topics to comment on: every one answered in the exercise, the one with most answers first, so that none that
/// the pupil practised is left out.
std::vector<Aiheen_tulos> Valitse_aiheet(const std::vector<Aiheen_tulos>& aiheet);

std::vector<Tekstipala> Muodosta_loppupalaute(const Suoritus& suoritus, const std::vector<Aiheen_tulos>& aiheet,
                                              const std::vector<Palauteteksti>& palautetekstit,
                                              const Kumupalautetiedosto& kumupalautteet, const Palautesäännöt& säännöt,
                                              Random& random);

} // namespace orvi
