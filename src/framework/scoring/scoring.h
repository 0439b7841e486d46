#pragma once

#include "framework/content/current_exercise.h"
#include "framework/content/database.h"
#include "framework/content/product.h"
#include "framework/content/scoring_files.h"
#include "framework/content/topic_index.h"
#include "framework/signin/pupil_record.h"
#include "platform/base/signal.h"

#include <optional>
#include <span>

namespace orvi {

enum class Tapahtuma { Väärin = 3, Apu = 4, Sanakirja = 5, Kuuntelu = 6, Oikein = 7, Peruttu = 8 };

/// The result of one item. Record 0 stands for the whole exercise: it counts the events of all items, its `Ansaittu`
/// is the running result from 0 to 100, and its `Arvo` the full value of one item.
struct Kohtatulos {
    int Sanakirjat = 0;
    int Apunäytöt = 0;
    int Kuuntelut = 0;
    int Virheet = 0;
    float Ansaittu = 0;       ///< 0 until the item is solved, then its value at that moment
    float Arvo = 0;           ///< what the deductions have left of the full value
    QString Aihe;             ///< a key of the topic index
    bool Opettajalle = false; ///< a passage or a free answer, which only the teacher judges
    bool Vastattu = false;    ///< has had an answer, right or wrong, whatever it earned
};

/// The answers on one topic, since the program started and in the running exercise.
struct Aihelaskuri {
    int Oikeat_yhteensä = 0;
    int Väärät_yhteensä = 0;
    int Oikeat_harjoituksessa = 0;
    int Väärät_harjoituksessa = 0;
};

/// Scores the running exercise and keeps the pupil's statistics. It has no window: `Palaute` ends an exercise.
class mPisteytys {
public:
    mPisteytys(Ohjelma ohjelma, const Nykyinen_harjoitus& harjoitus, const Aiheindeksi& aiheet,
               Oppilastiedosto& oppilas, double arvostelutiukkuus = 1);

    /// Throws FileError.
    void Lue_pisteytystaulukko(const QString& polku);
    /// The same table, read without keeping it, on any thread. Throws FileError.
    static Pisteytystaulukko Lue_taulukko(const QString& polku);
    void Aseta_taulukko(Pisteytystaulukko taulukko) { m_taulukko = std::move(taulukko); }

    /// Starts a run of n items, each worth 100 / n. `aiheet` holds their topic keys, that of item 1 first, and may be
    /// short. With no items nothing is scored or stored.
    void Alusta_pisteytys(int kohtia, const QStringList& aiheet = {});
    /// Starts a run scored as one whole, item 1, as picking and placing are, whose words the pupil answers one by
    /// one: `aiheet` holds the topic key of each word. The score is the whole's, but each word keeps whether it has
    /// been answered (`Kirjaa_sanalle`), so that a run left before its end tells the words left.
    void Alusta_sanoittain(const QStringList& aiheet);
    void Aseta_kohdan_aihe(int kohta, const QString& aihe);
    /// Leaves items 1 to n that only the teacher can judge (an analysis's passages and free answers) out of the
    /// score and out of every topic and group: they earn nothing, and the judged items share the 100. Where every item
    /// is the teacher's, as in a composition, their shares stay, so that a run with every item done shows as done.
    void Jätä_opettajalle(const std::vector<int>& kohdat);
    /// How many of the run's items the teacher judges, and how many the run judges itself.
    int Opettajan_kohtia() const;
    int Arvioitavia_kohtia() const { return static_cast<int>(m_kohdat.size()) - 1 - Opettajan_kohtia(); }
    /// Whether the teacher judges every item, as in a composition: the run has no score.
    bool Kaikki_opettajalle() const { return Opettajan_kohtia() > 0 && Arvioitavia_kohtia() == 0; }
    /// How many items have had no answer, right or wrong: what a run left before its end leaves undone. Of every
    /// item, the teacher's too, with `aihe` empty; else of the items of one topic that the run judges. A run scored
    /// as one whole counts its words.
    int Vastaamatta(std::optional<int> aihe = std::nullopt) const;
    /// Lets events cost also on a solved item, until the next `Alusta_pisteytys`.
    void Vähennys_ratkaistusta(bool päällä) { m_vähennys_ratkaistusta = päällä; }

    /// Books an event on item 1 to n. `prosentti` is the share of the table's deduction that applies. An answer counts
    /// in the item's topic, or in `aihe` where one is given: a word put in a box answers on the box's topic.
    void Kirjaa_tapahtuma(int kohta, Tapahtuma tapahtuma, bool vähennä = true, double prosentti = 100,
                          const QString& aihe = {});
    /// Books an event of word `sana` (1 to n) of a run scored as one whole, or of no word (0), as a pick of a word
    /// that is no answer. What it costs falls on item 1, `prosentti` being the share of the deduction that the whole
    /// pays. A right answer earns nothing here, as the window
    /// keeps the running result, but counts as one. An answer counts for the exercise and its group, and in the topic
    /// of its word, or in `aihe` where one is given, as that of the box that a word was put in: one of no word and no
    /// such topic counts in none.
    void Kirjaa_sanalle(int sana, Tapahtuma tapahtuma, double prosentti = 100, const QString& aihe = {});
    /// A look-up in the word book that costs nothing still counts among the pupil's openings of it.
    void Laske_sanaston_avaus() { ++m_oppilas.Sanakirjakerrat; }
    /// The share of an item's full value that the event costs in the running exercise.
    float Anna_vähennyskerroin(Tapahtuma tapahtuma) const;
    /// Sent at every event with the item's remaining and full value, for the progress meter.
    Signal<float, float> Edistyi;
    /// Sends `Edistyi` for an item that the pupil has moved to.
    void Näytä_kohdan_arvo(int kohta) const;

    /// Records 0 to n. An exercise with rules of its own may change them, but record 0 must stay.
    std::vector<Kohtatulos>& Kohtatulokset() { return m_kohdat; }
    const std::vector<Kohtatulos>& Kohtatulokset() const { return m_kohdat; }
    float Tulos() const { return m_kohdat.front().Ansaittu; }
    /// By topic number; a topic without answers may be missing.
    const std::map<int, Aihelaskuri>& Aihelaskurit() const { return m_aihelaskurit; }

    /// Whether a run is under way in which the pupil has done something.
    bool Tulos_odottaa() const;
    /// The window has seen its last item solved. A run that ends without it was left before its end.
    void Merkitse_valmiiksi() { m_valmis = true; }
    bool Valmis() const { return m_valmis; }
    /// Ends the run, and puts a waiting result into the pupil's record. A finished run counts as an attempt and
    /// keeps the best result; one whose every item is the teacher's keeps no score, only that the teacher reads it
    /// (`Oppilastiedosto::Opettajan_luettava`). A run left before its end keeps its result only while the exercise has
    /// never been finished, and not as an attempt, so that it shows as left, not done, and no section, group or grade
    /// counts it.
    void Tallenna_tulos(const Harjoitustietokanta& tietokanta);
    /// What the pupil's record held for the exercise before a finished run was stored.
    struct Aiemmat_tulokset {
        int Suorituskerrat = 0;
        double Paras = 0;
        double Osan_paras = 0; ///< of the running part of a triple
    };
    /// The record's values, or once the finished run is stored those before it, so that the feedback compares the run
    /// with the runs before it however soon the run was stored.
    Aiemmat_tulokset Aiemmat() const;
    /// Whether the finished run has been put into the pupil's record.
    bool Valmis_tallennettu() const { return m_aiemmat.has_value(); }
    /// Set by the final feedback, which is shown once a run.
    bool Loppupalaute_annettu = false;
    /// Filled in by the menu of Mettiset: the number of exercise 1 to 20 of the chosen section.
    std::function<int(int paikka)> Laske_harjoitusnumero;

private:
    /// How the programs' scoring differs.
    struct Säännöt {
        bool Aiheet_ja_ryhmät = true; ///< answers are counted by topic and by group; otherwise runs by section
    };
    static Säännöt Ohjelman_säännöt(Ohjelma ohjelma);

    Kohtatulos* Kohta(int kohta);
    /// The records of what the pupil answers: the items, or the words of a run scored as one whole.
    std::span<const Kohtatulos> Vastattavat() const;
    /// Counts the event and takes its price off the item.
    void Kirjaa(Kohtatulos* tulos, Tapahtuma tapahtuma, bool vähennä, double prosentti);
    void Laske_tapahtuma(Kohtatulos* kohta, Tapahtuma tapahtuma);
    /// An answer counts in topic `aihe`, else in that of `kohta`, or in none without either, and for the exercise's
    /// group.
    void Laske_vastaus(const Kohtatulos* kohta, Tapahtuma tapahtuma, const QString& aihe);
    void Kirjaa_vastaukset_oppilaalle();
    double Hinta(const Kohtatulos& kohta, Tapahtuma tapahtuma, double prosentti) const;
    bool Tallenna_paras();
    void Päivitä_ryhmä(const Harjoitustietokanta& tietokanta);
    void Päivitä_jakso(bool uusi_ennätys);

    Säännöt m_säännöt;
    const Nykyinen_harjoitus& m_harjoitus;
    const Aiheindeksi& m_aiheet;
    Oppilastiedosto& m_oppilas;
    double m_tiukkuus;
    Pisteytystaulukko m_taulukko;

    std::vector<Kohtatulos> m_kohdat{1};
    /// The words of a run scored as one whole; empty in any other run.
    std::vector<Kohtatulos> m_sanat;
    std::map<int, Aihelaskuri> m_aihelaskurit;
    /// The run's answers by topic and on its group, which reach the pupil's record only when the run is finished.
    struct Ajon_vastaukset {
        std::map<int, int> Aihevastaukset, Aihevirheet;
        int Ryhmävastaukset = 0, Ryhmävirheet = 0;
    } m_ajon_vastaukset;
    bool m_käynnissä = false;
    bool m_vähennys_ratkaistusta = false;
    bool m_valmis = false;
    std::optional<Aiemmat_tulokset> m_aiemmat;
};

/// A group's result: the mean of the scores of its exercises done, those of the main-menu row `pääaihe`; nothing
/// while none is. What the teacher reads has no score, and a run left before its end counts none.
std::optional<double> Ryhmän_tulos(const Oppilastiedosto& oppilas, const Harjoitustietokanta& tietokanta,
                                   const QString& pääaihe);

} // namespace orvi
