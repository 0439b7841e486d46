/*
 * Merges three states of one record: the common starting point, this reader's and the file's.
 * Lists are merged by counting equal entries, section by section for notes and highlights and as a
 * whole for the collection, while a single setting is taken from one side. `oma` comes in by value
 * and is changed in place, so a field that no step touches stays this reader's.
 */
#include "reader/services/state_merge.h"

#include <algorithm>

namespace orvi {
namespace {

/// The three-way merge of one list, an entry counted by its value: a change that both sides made counts once.
template <typename T>
std::vector<T> Yhdistä_lista(const std::vector<T>& luettu, const std::vector<T>& oma, const std::vector<T>& levyllä)
{
    const auto määrä = [](const std::vector<T>& lista, const T& arvo) { return std::ranges::count(lista, arvo); };
    // How many copies of a value the result holds. With 0 before and one added on each side it is
    // 0 + max(1, 1) = 1; with 2 before, one deleted here and one added there, it is 2 - 1 + 1 = 2.
    const auto jää = [&](const T& arvo) {
        const auto ennen = määrä(luettu, arvo);
        const auto täällä = määrä(oma, arvo) - ennen;
        const auto muualla = määrä(levyllä, arvo) - ennen;
        const auto muutos = täällä > 0 && muualla > 0   ? std::max(täällä, muualla)
                            : täällä < 0 && muualla < 0 ? std::min(täällä, muualla)
                                                        : täällä + muualla;
        return ennen + muutos;
    };
    std::vector<T> tulos;
    // Copies are added only up to that count, so the file's list brings in just what this reader's
    // did not already supply.
    for (const std::vector<T>* lista : {&oma, &levyllä})
        for (const T& arvo : *lista)
            if (määrä(tulos, arvo) < jää(arvo))
                tulos.push_back(arvo);
    return tulos;
}

const Pykälän_merkinnät& Merkinnät_tai_ei(const Kielen_tilatietue& tila, size_t i)
{
    static const Pykälän_merkinnät ei_mitään;
    return i < tila.Pykälien_merkinnät.size() ? tila.Pykälien_merkinnät[i] : ei_mitään;
}

} // namespace

Kielen_tilatietue Yhdistä_kielen_tilat(const Kielen_tilatietue& luettu, Kielen_tilatietue oma,
                                       const Kielen_tilatietue& levyllä)
{
    const size_t pykäliä = std::max(oma.Pykälien_merkinnät.size(), levyllä.Pykälien_merkinnät.size());
    std::vector<Pykälän_merkinnät> merkinnät(pykäliä);
    for (size_t i = 0; i < pykäliä; ++i) {
        const Pykälän_merkinnät& ennen = Merkinnät_tai_ei(luettu, i);
        const Pykälän_merkinnät& täällä = Merkinnät_tai_ei(oma, i);
        const Pykälän_merkinnät& muualla = Merkinnät_tai_ei(levyllä, i);
        merkinnät[i] = {Yhdistä_lista(ennen.Muistilaput, täällä.Muistilaput, muualla.Muistilaput),
                        Yhdistä_lista(ennen.Väritykset, täällä.Väritykset, muualla.Väritykset)};
    }
    // Only after the loop, whose references point into the old list.
    oma.Pykälien_merkinnät = std::move(merkinnät);
    oma.Kokoelmalista = Yhdistä_lista(luettu.Kokoelmalista, oma.Kokoelmalista, levyllä.Kokoelmalista);

    // A setting read as 0 and still 0 here takes the file's 5; one changed here to 3 stays 3.
    const auto ota = [&](auto Kielen_tilatietue::*kenttä) {
        if (oma.*kenttä == luettu.*kenttä)
            oma.*kenttä = levyllä.*kenttä;
    };
    ota(&Kielen_tilatietue::Numerointi_näkyvissä);
    ota(&Kielen_tilatietue::Kohteet_näkyvissä);
    ota(&Kielen_tilatietue::Varattu_1);
    ota(&Kielen_tilatietue::Olemuksen_otsikko);
    ota(&Kielen_tilatietue::Olemuksen_nimi);
    ota(&Kielen_tilatietue::Tallennettu_ikkunaväri);
    ota(&Kielen_tilatietue::Puiden_tila_talteen);
    ota(&Kielen_tilatietue::Vihjeet_käytössä);
    ota(&Kielen_tilatietue::Vihjeet_alustamatta);
    ota(&Kielen_tilatietue::Varattu_2);
    ota(&Kielen_tilatietue::Varattu_3);
    ota(&Kielen_tilatietue::Muistilapun_leveys);
    ota(&Kielen_tilatietue::Muistilapun_korkeus);
    // An invalid date sorts before a valid one, so it never wins over one.
    oma.Viimeksi_käytetty = std::max(oma.Viimeksi_käytetty, levyllä.Viimeksi_käytetty);
    return oma;
}

} // namespace orvi
