#pragma once

#include "framework/content/pupil_options.h"

#include <array>
#include <map>

namespace orvi {

inline constexpr QLatin1StringView Oletuskäyttäjä("Oletus");
inline constexpr int Ryhmien_määrä = 20;
/// The result stored for a finished run that the teacher reads, as a composition, which has no score. No score is
/// below 0, so that nothing takes it for one; read it through `Oppilastiedosto`, whose `Pura_tulos` gives 0 for it.
inline constexpr double Opettajan_luettava_tulos = -1;

/// One pupil's results and options in one program.
struct Oppilastiedosto {
    /// By exercise group, that is main-menu topic, from 1; entry 0 is not used.
    template <typename T>
    using Ryhmittäin = std::array<T, Ryhmien_määrä + 1>;

    QString Oppilaan_nimi = Oletuskäyttäjä;
    QString Aloituspäivä;      ///< "DD.MM.YYYY"
    QString Viimeksi_käytetty; ///< likewise
    int Käyttökerrat = 0;
    int Käyttöaika_sekunnit = 0;
    int Apunäyttökerrat = 0;
    int Sanakirjakerrat = 0;

    std::map<int, int> Aihevastaukset; ///< by topic number
    std::map<int, int> Aihevirheet;

    /// By exercise number: the best result at 0, a triple's three parts at 1 to 3, or `Opettajan_luettava_tulos`.
    /// Read and written through the functions below.
    std::map<int, std::array<double, 4>> Harjoitustulokset;
    std::map<int, int> Suorituskerrat;

    Ryhmittäin<double> Ryhmätulokset{};
    Ryhmittäin<int> Ryhmäsuoritukset{};
    Ryhmittäin<int> Ryhmävirheet{};
    Ryhmittäin<int> Ryhmävastaukset{};

    int Oppilaan_luokka = 0;
    std::map<int, int> Jaksojen_tehdyt; ///< by running section index
    std::map<int, int> Muistipelejä_jäljellä;

    Oppilasasetukset Valinnat;

    /// The stored score: 0 for what has not been done and for what the teacher reads.
    double Pura_tulos(int numero, int osa = 0) const;
    /// The finished runs.
    int Suoritukset(int numero) const;
    /// Whether the exercise, or the triple's part, is done and the teacher's to read: it has no score.
    bool Opettajan_luettava(int numero, int osa = 0) const;
    /// Whether the exercise is done: it has a finished run, and a triple one of each of its parts, so that a triple
    /// with parts left counts as done no more than a run left before its end does.
    bool Tehty(int numero) const;
    /// Whether a run left before its end is stored, 0 too, and none has been finished: tried, not done.
    bool Kesken(int numero) const { return Suoritukset(numero) == 0 && Harjoitustulokset.contains(numero); }
    /// Whether the exercise is done with a score, which an average of scores takes.
    bool Pisteytetty(int numero) const { return Tehty(numero) && !Opettajan_luettava(numero); }
    /// Keeps a run's score where it beats the stored one, of a triple in its part's place with the mean of the parts
    /// as the whole. Returns whether it did. The exercise has its results from then on, of 0 too, which tells a run
    /// left at 0 from one never tried.
    bool Tallenna_paras(int numero, int osa, double tulos);
    /// Marks a finished run that the teacher reads where no score is stored; a score kept from before stays.
    void Merkitse_opettajalle(int numero, int osa);

    int Käyttöaika_päivät() const { return Käyttöaika_sekunnit / (24 * 3600); }
    int Käyttöaika_tunnit() const { return Käyttöaika_sekunnit / 3600 % 24; }
    int Käyttöaika_minuutit() const { return Käyttöaika_sekunnit / 60 % 60; }

    bool operator==(const Oppilastiedosto&) const = default;

    static auto fields(auto& s)
    {
        return std::tie(s.Oppilaan_nimi, s.Aloituspäivä, s.Viimeksi_käytetty, s.Käyttökerrat, s.Käyttöaika_sekunnit,
                        s.Apunäyttökerrat, s.Sanakirjakerrat, s.Aihevastaukset, s.Aihevirheet, s.Harjoitustulokset,
                        s.Suorituskerrat, s.Ryhmätulokset, s.Ryhmäsuoritukset, s.Ryhmävirheet, s.Ryhmävastaukset,
                        s.Oppilaan_luokka, s.Jaksojen_tehdyt, s.Muistipelejä_jäljellä, s.Valinnat);
    }
};

inline constexpr QLatin1StringView Tallennettu_päivämuoto("dd.MM.yyyy");

/// What a save writes when the file has changed since this program last read or wrote it, as when the pupil works on
/// a second machine: `luettu` is the record as this program last read or wrote it (an empty one for a file that was
/// not there), `oma` as it is now and `levyllä` the file as it is now. What one side alone changed is taken from that
/// side. Where both changed an exercise, a finished run is never replaced by one left before its end, and a best
/// result, of a triple's part too, never falls; a finished run that the teacher reads stays one. The counts add up
/// what each side added, the exercises tried in a section never fall, and the dates are the first start and the last
/// use. Any other value keeps this side's where it changed it and the file's where it did not.
Oppilastiedosto Yhdistä_oppilastiedot(const Oppilastiedosto& luettu, Oppilastiedosto oma,
                                      const Oppilastiedosto& levyllä);

/// The most that a results file holds for a real pupil: some thousand exercises' results and counts with the options
/// take tens of kilobytes. A larger file is refused unread and never written over.
inline constexpr qint64 Oppilastiedoston_enimmäiskoko = 4 * 1024 * 1024;

/// Throws FileError. The file lies in the shared `käyttäjäkansio` and is used as SharedFolder does (by default, the
/// file's own folder); `mOppilastiedot` saves it.
Oppilastiedosto Lue_oppilastiedosto(const QString& polku, const QString& käyttäjäkansio = {});
/// The record that a results file's bytes hold, and the bytes of a record. Pura throws FileError naming the file.
Oppilastiedosto Pura_oppilastiedosto(const QByteArray& tavut, const QString& polku);
QByteArray Koodaa_oppilastiedosto(const Oppilastiedosto& tiedot);

} // namespace orvi
