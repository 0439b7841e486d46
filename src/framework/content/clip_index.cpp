/*
 * Reads and writes the clip index, finds clips in it and names the files that belong to it.
 * Lue_leikeindeksi checks every range once, and the lookups then index the clip list without
 * checking again.
 */
#include "framework/content/clip_index.h"

#include "framework/content/product.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

namespace {

constexpr RecordFormat Indeksin_muoto{"OIN2"};

} // namespace

const Leike* Leikeindeksi::Etsi(int tunnus) const
{
    // The list is in sound file order, not sorted by id, so the search is linear.
    const auto leike = std::ranges::find(Leikkeet, tunnus, &Leike::Tunnus);
    return leike == Leikkeet.end() ? nullptr : &*leike;
}

std::span<const Leike> Leikeindeksi::Harjoituksen_leikkeet(int leikenumero) const
{
    const auto alue = Alueet.find(leikenumero);
    if (alue == Alueet.end())
        return {};
    // Viimeinen is included in the run, hence the added one: 2 to 4 gives three clips.
    return {Leikkeet.begin() + alue->second.Ensimmäinen, Leikkeet.begin() + alue->second.Viimeinen + 1};
}

const Leike& Leikeindeksi::Tekstin_viimeinen(const Leike& leike) const
{
    // The position comes from the address, so the argument must be an element of Leikkeet and not
    // a copy. A clip outside all runs is returned itself.
    const auto paikka = &leike - Leikkeet.data();
    for (const auto& [leikenumero, alue] : Alueet) {
        if (alue.Ensimmäinen <= paikka && paikka <= alue.Viimeinen)
            return Leikkeet[alue.Viimeinen];
    }
    return leike;
}

Leikeindeksi Lue_leikeindeksi(const QString& polku)
{
    auto indeksi = readRecord<Leikeindeksi>(Indeksin_muoto, readFile(polku), polku);
    for (const Leike& leike : indeksi.Leikkeet) {
        // A clip of zero length is accepted.
        if (leike.Alku < 0 || leike.Loppu < leike.Alku)
            throw FileError::damaged(polku, "a clip ends before it begins");
    }
    for (const auto& [leikenumero, alue] : indeksi.Alueet) {
        if (alue.Ensimmäinen < 0 || alue.Viimeinen < alue.Ensimmäinen || alue.Viimeinen >= sizeOf(indeksi.Leikkeet))
            throw FileError::damaged(polku, "an exercise's clips lie outside the clip list");
    }
    return indeksi;
}

QByteArray Kirjoita_leikeindeksi(const Leikeindeksi& indeksi)
{
    return writeRecord(Indeksin_muoto, indeksi);
}

QString Äänitiedoston_nimi(const Tuote& tuote, Leikelaji laji)
{
    // Indexed by the value of Leikelaji, so the order must match it: Aukko is 2 and gives "_LY".
    static constexpr std::array Päätteet{"_TXT", "_AU", "_LY", "_TI", "_easy", "_sk", "_pal", "_ohje", "_ohje2"};
    switch (tuote.ohjelma) {
    case Ohjelma::Tarinvo:
        return "rul_rtf";
    case Ohjelma::Kielivo:
    case Ohjelma::Mettiset:
        return tuote.Tuotekoodi + Päätteet.at(static_cast<size_t>(laji));
    }
    Q_UNREACHABLE();
}

QString Äänilistan_nimi(const Tuote& tuote)
{
    switch (tuote.ohjelma) {
    case Ohjelma::Mettiset:
        return {};
    case Ohjelma::Kielivo:
    case Ohjelma::Tarinvo:
        return tuote.Tuotekoodi + QString::number(tuote.Tasojen_määrä) + "SNDF.FLL";
    }
    Q_UNREACHABLE();
}

} // namespace orvi
