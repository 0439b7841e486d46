#pragma once

#include "platform/base/record.h"

#include <span>

namespace orvi {

/// What a clip is for. Each kind has a sound file of its own, except in `Tarinvo`, which has one for all.
enum class Leikelaji {
    Kirja = 0,
    Teksti = 1,    ///< a sentence or paragraph of a text
    Aukko = 2,     ///< a gap's solution or option
    Konteksti = 3, ///< the words around a gap
    Ohje = 4,      ///< a sound field of an instruction
    Kohde = 5,     ///< a word or sentence of an ".eat" exercise
    Sana = 6,      ///< a vocabulary word; in `Mettiset` also spoken feedback
    Palaute1 = 7,  ///< the two voices of spoken help and feedback
    Palaute2 = 8,
};

/// A stretch of a ".snd" file.
struct Leike {
    int Tunnus = 0;
    int Alku = 0;  ///< milliseconds
    int Loppu = 0; ///< milliseconds

    static auto fields(auto& self) { return std::tie(self.Tunnus, self.Alku, self.Loppu); }
};

/// An exercise's run of clips, as positions in the clip list.
struct Leikealue {
    int Ensimmäinen = 0;
    int Viimeinen = 0;

    static auto fields(auto& self) { return std::tie(self.Ensimmäinen, self.Viimeinen); }
};

/// An ".in2" file: where the clips lie in the ".snd" file of the same name.
struct Leikeindeksi {
    /// In the order of the sound file. No two have the same id.
    std::vector<Leike> Leikkeet;
    /// By the exercise's clip number.
    std::map<int, Leikealue> Alueet;

    /// Null when no clip has the id.
    const Leike* Etsi(int tunnus) const;
    /// In the order in which they are spoken; empty for an exercise without clips.
    std::span<const Leike> Harjoituksen_leikkeet(int leikenumero) const;
    /// The last clip of the exercise that this clip, one of ours, belongs to.
    const Leike& Tekstin_viimeinen(const Leike& leike) const;

    static auto fields(auto& self) { return std::tie(self.Leikkeet, self.Alueet); }
};

/// Throws FileError.
Leikeindeksi Lue_leikeindeksi(const QString& polku);
QByteArray Kirjoita_leikeindeksi(const Leikeindeksi& indeksi);

struct Tuote;

/// The name, without ".snd" or ".in2", of the files that hold the clips of a kind.
QString Äänitiedoston_nimi(const Tuote& tuote, Leikelaji laji);
/// The program text file that lists the product's sound files; empty for `Mettiset`, which has none.
QString Äänilistan_nimi(const Tuote& tuote);

} // namespace orvi
