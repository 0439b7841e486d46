/*
 * Turns a state record into the bytes of its file and back. The stream carries no field names, so
 * Koodaa_kielen_tila and Pura_kielen_tila, and each pair of write and read helpers below them,
 * must go through the same fields in the same order and widths; a change to one side alone shifts
 * everything after it. Texts pass through the cipher on both ways, and reading also brings
 * positions, sizes and indexes into range, so that callers need not check them again.
 */
#include "reader/services/state_record.h"

#include "platform/base/binary.h"
#include "platform/base/cipher.h"
#include "platform/base/text.h"

#include <algorithm>
#include <cmath>

namespace orvi {
namespace {

// Day 0 of the file's day numbers: 1 January 1900 is written as 2.
const QDate Päivien_alku(1899, 12, 30);

// The text becomes bytes before it is ciphered; the zero bytes are dropped last, so the stored
// field has none.
QByteArray Salattu(const QString& teksti)
{
    return SalaaTeksti(encode(teksti)).replace('\0', QByteArray());
}

// Zero bytes are dropped between deciphering and decoding, so the decoder gets none.
QString Purettu(const QByteArray& tavut)
{
    return decode(PuraSalaus(tavut).replace('\0', QByteArray()));
}

/// A list kept from entry 1 on: the file has the empty element 0 before it, or no array at all when it is empty.
template <typename T, typename Kirjoita>
void Kirjoita_lista(BinaryWriter& out, const std::vector<T>& lista, Kirjoita kirjoita)
{
    if (lista.empty()) {
        out.array({});
        return;
    }
    // Three entries are written as four elements from index 0: an empty one, then the entries at 1
    // to 3.
    out.array({static_cast<int>(lista.size()) + 1, 0});
    kirjoita(T{});
    for (const T& alkio : lista)
        kirjoita(alkio);
}

template <typename T, typename Lue>
std::vector<T> Lue_lista(BinaryReader& in, int pienin_koko, Lue lue)
{
    const ArrayBounds rajat = in.array(pienin_koko);
    // A list may start at 0, as Kirjoita_lista writes it, or at 1, and then there is no element 0
    // to drop.
    if (rajat.lowerBound < 0 || rajat.lowerBound > 1)
        in.fail("a list starts at an index of its own");
    std::vector<T> lista;
    for (int k = 0; k < rajat.count; ++k) {
        const qint64 indeksi = qint64(rajat.lowerBound) + k;
        T alkio = lue();
        // Element 0 is dropped only after it has been read, since the reader has to get past its
        // bytes.
        if (indeksi < 1)
            continue;
        // The size already is indeksi - 1 here, so the file's element 1 lands at position 0 and
        // element 3 at position 2.
        lista.resize(indeksi - 1);
        lista.push_back(std::move(alkio));
    }
    return lista;
}

/// A list whose every element counts, element 0 included.
template <typename T, typename Kirjoita>
void Kirjoita_koko_lista(BinaryWriter& out, const std::vector<T>& lista, Kirjoita kirjoita)
{
    out.array(lista.empty() ? ArrayBounds{} : ArrayBounds{static_cast<int>(lista.size()), 0});
    for (const T& alkio : lista)
        kirjoita(alkio);
}

template <typename T, typename Lue>
std::vector<T> Lue_koko_lista(BinaryReader& in, int pienin_koko, Lue lue)
{
    // Only the count is used: the elements are placed from 0 whatever lower bound the file gives.
    std::vector<T> lista(in.array(pienin_koko).count);
    for (T& alkio : lista)
        alkio = lue();
    return lista;
}

void Kirjoita_muistilappu(BinaryWriter& out, const Muistilappu_tietue& m)
{
    out.int16(m.Tyyppi);
    out.bytes(Salattu(m.Otsikko));
    out.bytes(Salattu(m.Teksti));
    out.truth(m.Auki);
    for (qint32 luku : {m.Vasen, m.Ylä, m.Korkeus, m.Leveys, m.Varattu})
        out.int32(luku);
}

Muistilappu_tietue Lue_muistilappu(BinaryReader& in)
{
    Muistilappu_tietue m;
    m.Tyyppi = in.int16();
    m.Otsikko = Purettu(in.bytes());
    m.Teksti = Purettu(in.bytes());
    m.Auki = in.truth();
    for (qint32* luku : {&m.Vasen, &m.Ylä, &m.Korkeus, &m.Leveys, &m.Varattu})
        *luku = in.int32();
    // A note may be dragged a little above or left of the text's first character, never far.
    for (qint32* paikka : {&m.Vasen, &m.Ylä})
        *paikka = std::clamp(*paikka, -Suurin_muistilapun_koko, Suurin_muistilapun_paikka);
    for (qint32* koko : {&m.Korkeus, &m.Leveys})
        *koko = std::clamp(*koko, 0, Suurin_muistilapun_koko);
    return m;
}

void Kirjoita_merkinnät(BinaryWriter& out, const Pykälän_merkinnät& p)
{
    Kirjoita_lista(out, p.Muistilaput, [&](const Muistilappu_tietue& m) { Kirjoita_muistilappu(out, m); });
    Kirjoita_lista(out, p.Väritykset, [&](const Väritys& v) {
        out.int32(v.Alku);
        out.int32(v.Loppu);
        out.int32(v.Väri);
    });
}

Pykälän_merkinnät Lue_merkinnät(BinaryReader& in)
{
    Pykälän_merkinnät p;
    p.Muistilaput = Lue_lista<Muistilappu_tietue>(in, 28, [&] { return Lue_muistilappu(in); });
    // The 12 bytes are the three 32-bit numbers of one highlight. Each end is clamped on its own,
    // and their order is left as the file has it.
    p.Väritykset = Lue_lista<Väritys>(in, 12, [&] {
        Väritys v;
        v.Alku = in.int32();
        v.Loppu = in.int32();
        v.Väri = in.int32();
        v.Alku = std::clamp(v.Alku, 0, Suurin_merkkikohta);
        v.Loppu = std::clamp(v.Loppu, 0, Suurin_merkkikohta);
        return v;
    });
    return p;
}

void Kirjoita_puun_tila(BinaryWriter& out, const std::vector<Puun_solmutila>& tila)
{
    Kirjoita_koko_lista(out, tila, [&](const Puun_solmutila& s) {
        out.truth(s.Auki);
        out.int16(s.Valittu);
    });
}

// With five elements, a Valittu of 4 in element 0 is kept and 5 becomes 0. In the other elements
// it is kept as read.
std::vector<Puun_solmutila> Lue_puun_tila(BinaryReader& in)
{
    std::vector<Puun_solmutila> tila = Lue_koko_lista<Puun_solmutila>(in, 4, [&] {
        Puun_solmutila s;
        s.Auki = in.truth();
        s.Valittu = in.int16();
        return s;
    });
    // Element 0 names a node of the list, or none (0).
    if (!tila.empty() && (tila[0].Valittu < 0 || tila[0].Valittu >= qsizetype(tila.size())))
        tila[0].Valittu = 0;
    return tila;
}

} // namespace

// Grows the list up to the section asked for: section 3 of an empty record makes three entries and
// gives the last. Growing may move the entries, so a reference from an earlier call must not be
// used after a call for a higher number.
Pykälän_merkinnät& Kielen_tilatietue::Merkinnät(int pykälä)
{
    if (pykälä < 1)
        throw std::out_of_range("section numbers start at 1");
    if (Pykälien_merkinnät.size() < std::size_t(pykälä))
        Pykälien_merkinnät.resize(pykälä);
    return Pykälien_merkinnät[pykälä - 1];
}

// For looking only: gives null where the other overload would grow the list or throw. The pointer
// holds only until the list is resized.
const Pykälän_merkinnät* Kielen_tilatietue::Merkinnät(int pykälä) const
{
    if (pykälä < 1 || Pykälien_merkinnät.size() < std::size_t(pykälä))
        return nullptr;
    return &Pykälien_merkinnät[pykälä - 1];
}

QByteArray Koodaa_kielen_tila(const Kielen_tilatietue& t)
{
    BinaryWriter out;
    out.truth(t.Numerointi_näkyvissä);
    out.truth(t.Kohteet_näkyvissä);
    out.int16(t.Varattu_1);
    out.bytes(Salattu(t.Olemuksen_otsikko));
    out.bytes(Salattu(t.Olemuksen_nimi));
    // Merely stored: the texts are ciphered here, and deciphered on reading, whatever its value.
    out.int16(t.Salausmerkki);
    out.int32(t.Tallennettu_ikkunaväri);
    out.truth(t.Puiden_tila_talteen);
    out.truth(t.Vihjeet_käytössä);
    out.truth(t.Vihjeet_alustamatta);
    out.int32(t.Varattu_2);
    // 0 stands for no date, and the reader leaves the date unset for it.
    out.float64(t.Viimeksi_käytetty.isValid() ? double(Päivien_alku.daysTo(t.Viimeksi_käytetty)) : 0.0);
    // With the empty element 0 in front, section n lies at element n in the file and at n - 1 in
    // memory, as Merkinnät counts it.
    Kirjoita_lista(out, t.Pykälien_merkinnät, [&](const Pykälän_merkinnät& p) { Kirjoita_merkinnät(out, p); });
    // Teksti and Avain are ciphered but Isän_avain goes out as a plain string, and the reader
    // expects just that.
    Kirjoita_lista(out, t.Kokoelmalista, [&](const Kokoelman_solmu& s) {
        out.bytes(Salattu(s.Teksti));
        out.truth(s.Alisolmu);
        out.bytes(Salattu(s.Avain));
        out.string(s.Isän_avain);
    });
    out.int16(t.Varattu_3);
    out.int32(t.Muistilapun_leveys);
    out.int32(t.Muistilapun_korkeus);
    for (const auto* tila : {&t.Sisällyspuun_tila, &t.Kokoelmapuun_tila, &t.Muistilappupuun_tila})
        Kirjoita_puun_tila(out, *tila);
    // No count of histories is written: the reader fills as many as a fresh record has, so
    // changing their number changes the file's format.
    for (const Sivuhistoria& h : t.Tallennetut_sivuhistoriat) {
        Kirjoita_koko_lista(out, h.Sivut, [&](const QString& sivu) { out.string(sivu); });
        out.int16(h.Kohta);
    }
    return out.data();
}

Kielen_tilatietue Pura_kielen_tila(const QByteArray& tavut, const QString& polku)
{
    BinaryReader in(tavut, polku);
    Kielen_tilatietue t;
    t.Numerointi_näkyvissä = in.truth();
    t.Kohteet_näkyvissä = in.truth();
    t.Varattu_1 = in.int16();
    t.Olemuksen_otsikko = Purettu(in.bytes());
    t.Olemuksen_nimi = Purettu(in.bytes());
    t.Salausmerkki = in.int16();
    t.Tallennettu_ikkunaväri = in.int32();
    t.Puiden_tila_talteen = in.truth();
    t.Vihjeet_käytössä = in.truth();
    t.Vihjeet_alustamatta = in.truth();
    t.Varattu_2 = in.int32();
    const double päivät = in.float64();
    // Checked before the conversion, since turning a NaN or a far too large double into an integer
    // is undefined. A fraction is cut off by the floor, so 2.75 is still 1 January 1900.
    if (std::isfinite(päivät) && päivät != 0 && std::abs(päivät) < 3e6)
        t.Viimeksi_käytetty = Päivien_alku.addDays(qint64(std::floor(päivät)));
    t.Pykälien_merkinnät = Lue_lista<Pykälän_merkinnät>(in, 4, [&] { return Lue_merkinnät(in); });
    t.Kokoelmalista = Lue_lista<Kokoelman_solmu>(in, 8, [&] {
        Kokoelman_solmu s;
        s.Teksti = Purettu(in.bytes());
        s.Alisolmu = in.truth();
        s.Avain = Purettu(in.bytes());
        s.Isän_avain = in.string();
        return s;
    });
    t.Varattu_3 = in.int16();
    t.Muistilapun_leveys = in.int32();
    t.Muistilapun_korkeus = in.int32();
    for (auto* tila : {&t.Sisällyspuun_tila, &t.Kokoelmapuun_tila, &t.Muistilappupuun_tila})
        *tila = Lue_puun_tila(in);
    for (Sivuhistoria& h : t.Tallennetut_sivuhistoriat) {
        h.Sivut = Lue_koko_lista<QString>(in, 2, [&] { return in.string(); });
        // Kept on an existing page: with three pages 7 becomes 2, and with none the inner max
        // keeps the upper bound at 0 instead of -1. The result fits qint16, being 0 or at most the
        // 16-bit number read.
        h.Kohta = qint16(std::clamp<qsizetype>(in.int16(), 0, std::max<qsizetype>(0, qsizetype(h.Sivut.size()) - 1)));
    }
    return t;
}

} // namespace orvi
