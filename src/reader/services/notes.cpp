/*
 * Keeps a pupil's notes: their looks, titles, boxes, list rows and deletion. `Pykälän_muistilaput`
 * edits the notes of one section directly in the record and pairs each with a place number, which
 * stays the same while the object lives. `Muistilappupuun_rivit` turns the record into tree rows,
 * whose keys `Lue_muistilapun_avain` reads back into a section and a note. `Poista_muistilaput`
 * takes those same numbers, which count entries in the stored list and not places.
 */
#include "reader/services/notes.h"

#include "framework/content/topic_index.h"
#include "platform/base/numbers.h"
#include "reader/services/labels.h"
#include "reader/services/resource_texts.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvi {
namespace {

// The two colours are names that `Anna_väri` must know, since an unknown name would come out as 0.
struct Lajin_ulkoasu {
    const char* kuvake;
    const char* tausta;
    const char* teksti;
};

const Lajin_ulkoasu* Laji(int tyyppi)
{
    static const Lajin_ulkoasu lajit[] = {
        {"question", "valkoinen", "musta"},
        {"info", "valkoinen", "sininen5"},
        {"exclamation", "keltainen1", "keltainen5"},
        {"critical", "punainen1", "punainen5"},
    };
    // The range is checked before indexing, so a kind outside 0–3 gives null and each caller picks
    // its own fallback.
    return tyyppi >= 0 && tyyppi < 4 ? &lajit[tyyppi] : nullptr;
}

qint32 Sadasosiksi(double arvo, int zoom)
{
    // Brings a length seen at `zoom` % back to 100 %: 300 at 150 % is stored as 200. `zoom` must
    // not be 0.
    return roundToEven(arvo * 100 / zoom);
}

} // namespace

QString Muistilapun_otsikko(const QString& teksti)
{
    constexpr int Pisin_otsikko = 50;
    const qsizetype rivinvaihto = teksti.indexOf(u'\n');
    // The line feed counts towards the limit, so at index 49 it still ends a title of 50
    // characters; at index 50 the cut below applies instead.
    if (rivinvaihto >= 0 && rivinvaihto < Pisin_otsikko)
        return teksti.first(rivinvaihto + 1);
    if (teksti.size() > Pisin_otsikko)
        return teksti.first(Pisin_otsikko) + "...";
    return teksti;
}

Rgb Anna_muistilapun_väri(int tyyppi)
{
    const Lajin_ulkoasu* laji = Laji(tyyppi);
    return laji ? Anna_väri(QString::fromUtf8(laji->tausta)) : 0;
}

Rgb Anna_muistilapun_tekstiväri(int tyyppi)
{
    const Lajin_ulkoasu* laji = Laji(tyyppi);
    return laji ? Anna_väri(QString::fromUtf8(laji->teksti)) : 0;
}

QString Muistilapun_kuvake(int tyyppi)
{
    const Lajin_ulkoasu* laji = Laji(tyyppi);
    return laji ? QString::fromLatin1(laji->kuvake) : "question";
}

QSize Uuden_muistilapun_koko(QSize sisäkoko)
{
    // An inner size of 1024 x 768 gives 3840 x 2560.
    const float leveys = float(sisäkoko.width()) / 800 * 3000;
    return {roundToEven(leveys), roundToEven(double(sisäkoko.height()) / 600 * 2000)};
}

QString Uuden_muistilapun_teksti(int paikka)
{
    return "Muistilappu" + QString::number(paikka);
}

bool Muistilappu_kirjoitettu(const Muistilappu_tietue& lappu)
{
    // Any number is accepted, because places are dealt out afresh whenever a section is opened and
    // the number in the text may no longer be the note's place.
    static const QRegularExpression& Aloitusteksti = *new QRegularExpression("^Muistilappu\\d+$");
    const QString teksti = lappu.Teksti.trimmed();
    return !teksti.isEmpty() && !Aloitusteksti.match(teksti).hasMatch();
}

Pykälän_muistilaput::Pykälän_muistilaput(Kielen_tilatietue& tila, int pykälä) : m_tila(tila), m_pykälä(pykälä)
{
    // `as_const` picks the overload that returns a pointer, where null means that the section has
    // no entry and so no notes.
    const auto* merkinnät = std::as_const(tila).Merkinnät(pykälä);
    const int määrä = merkinnät ? sizeOf(merkinnät->Muistilaput) : 0;
    for (int paikka = 1; paikka <= määrä; ++paikka)
        m_paikat.push_back(paikka);
}

std::vector<Muistilappu_tietue>& Pykälän_muistilaput::Lista()
{
    // Looked up at each call, so the object holds no reference into a list that may move.
    return m_tila.Merkinnät(m_pykälä).Muistilaput;
}

const std::vector<Muistilappu_tietue>& Pykälän_muistilaput::Lista() const
{
    return m_tila.Merkinnät(m_pykälä).Muistilaput;
}

qsizetype Pykälän_muistilaput::Kohta(int paikka) const
{
    const auto kohta = std::ranges::find(m_paikat, paikka);
    // Every method that is given a place comes through here, so a place without a note throws
    // before anything changes. The index found serves both `m_paikat` and the record's list, which
    // must stay in step.
    if (kohta == m_paikat.end())
        throw std::out_of_range("no note in this place");
    return kohta - m_paikat.begin();
}

const Muistilappu_tietue& Pykälän_muistilaput::Lappu(int paikka) const
{
    return Lista()[Kohta(paikka)];
}

std::optional<int> Pykälän_muistilaput::Lisää(QPoint kohta, int tyyppi, int zoom, QSize sisäkoko, QRect näkyvä)
{
    // Takes the lowest free place: with notes at 1 and 3 the new one gets 2. Nothing has been
    // changed yet if the section turns out to be full.
    int paikka = 1;
    while (std::ranges::find(m_paikat, paikka) != m_paikat.end())
        ++paikka;
    if (paikka > Muistilappuja_enintään)
        return std::nullopt;

    // The drop point moves by 100 / zoom twips, as it always has, and the box's corner lies 100 twips from it.
    const int siirto = roundToEven(100.0 / zoom);
    const QSize koko = Uuden_muistilapun_koko(sisäkoko);
    m_tila.Muistilapun_leveys = koko.width();
    m_tila.Muistilapun_korkeus = koko.height();
    Muistilappu_tietue lappu{.Tyyppi = tyyppi, .Auki = true};
    lappu.Teksti = Uuden_muistilapun_teksti(paikka);
    lappu.Otsikko = Muistilapun_otsikko(lappu.Teksti);

    const auto jälkeen = std::ranges::upper_bound(m_paikat, paikka);
    // The index is taken before the insertion, which may invalidate the iterator. Using it for
    // both lists keeps them parallel: place 2 goes between 1 and 3 in each.
    const auto indeksi = jälkeen - m_paikat.begin();
    m_paikat.insert(jälkeen, paikka);
    auto& lista = Lista();
    lista.insert(lista.begin() + indeksi, lappu);
    QRect laatikko(kohta.x() - siirto + 100, kohta.y() - siirto + 100, koko.width(), koko.height());
    // A pad let go near the edge of the text would leave its note cut off by the edge.
    if (!näkyvä.isEmpty()) {
        // The box is moved, never resized. Right comes before left and bottom before top, so a box
        // larger than the view keeps its left and top edges in sight. In a view from 0 to 4999, a
        // box 3000 wide at 4000 moves to 2000.
        laatikko.moveRight(std::min(laatikko.right(), näkyvä.right()));
        laatikko.moveLeft(std::max(laatikko.left(), näkyvä.left()));
        laatikko.moveBottom(std::min(laatikko.bottom(), näkyvä.bottom()));
        laatikko.moveTop(std::max(laatikko.top(), näkyvä.top()));
    }
    // Finds the note by its place, so it must come after both insertions.
    Aseta_laatikko(paikka, laatikko, zoom);
    muutettu = true;
    return paikka;
}

void Pykälän_muistilaput::Aseta_teksti(int paikka, const QString& teksti)
{
    auto& lappu = Lista()[Kohta(paikka)];
    lappu.Teksti = teksti;
    lappu.Otsikko = Muistilapun_otsikko(teksti);
    muutettu = true;
}

void Pykälän_muistilaput::Aseta_auki(int paikka, bool auki)
{
    Lista()[Kohta(paikka)].Auki = auki;
    muutettu = true;
}

void Pykälän_muistilaput::Aseta_laatikko(int paikka, QRect laatikko, int zoom)
{
    auto& lappu = Lista()[Kohta(paikka)];
    lappu.Vasen = Sadasosiksi(laatikko.x(), zoom);
    lappu.Ylä = Sadasosiksi(laatikko.y(), zoom);
    lappu.Leveys = Sadasosiksi(laatikko.width(), zoom);
    lappu.Korkeus = Sadasosiksi(laatikko.height(), zoom);
    muutettu = true;
}

QRectF Pykälän_muistilaput::Laatikko(int paikka, int zoom) const
{
    const auto& lappu = Lappu(paikka);
    // The reverse of `Sadasosiksi`: a stored 200 is 300 at 150 %. The result stays fractional,
    // whereas storing rounds.
    const float kerroin = float(zoom) / 100;
    return {kerroin * lappu.Vasen, kerroin * lappu.Ylä, kerroin * lappu.Leveys, kerroin * lappu.Korkeus};
}

void Pykälän_muistilaput::Poista(int paikka)
{
    // Found before either list shrinks, then used for both. The other notes keep their places:
    // removing 2 from 1, 2, 3 leaves 1 and 3, and 2 is free for the next note.
    const qsizetype kohta = Kohta(paikka);
    m_paikat.erase(m_paikat.begin() + kohta);
    auto& lista = Lista();
    lista.erase(lista.begin() + kohta);
    muutettu = true;
}

std::vector<Puurivi> Muistilappupuun_rivit(const Kielen_tilatietue& tila, const Aiheindeksi& pykälät)
{
    std::vector<Puurivi> rivit;
    for (int pykälä = 1; pykälä <= sizeOf(tila.Pykälien_merkinnät); ++pykälä) {
        const auto& laput = tila.Pykälien_merkinnät[pykälä - 1].Muistilaput;
        if (laput.empty())
            continue;
        // The section's own row index, taken before its row is added, is what its notes name as
        // parent. If the first section has two notes, they are rows 1 and 2 under row 0, and the
        // next section is row 3.
        const int isä = sizeOf(rivit);
        rivit.push_back({"key" + QString::number(pykälä),
                         Pykälän_nimike(pykälät[pykälä], pykälä, tila.Numerointi_näkyvissä, Nimikemuoto::Muistilaput),
                         "kiinni"});
        for (int lappu = 1; lappu <= sizeOf(laput); ++lappu) {
            const auto& tiedot = laput[lappu - 1];
            // The number after "ML:" is the position in the stored list, from 1, and can differ
            // from the place in an open text. A title may end in a line feed, which becomes a
            // space to keep the row on one line.
            rivit.push_back({"Pykälä:" + QString::number(pykälä) + "|ML:" + QString::number(lappu),
                             QString(tiedot.Otsikko).replace(u'\n', u' '), Muistilapun_kuvake(tiedot.Tyyppi), isä});
        }
    }
    return rivit;
}

std::optional<Muistilapun_avain> Lue_muistilapun_avain(const QString& avain)
{
    if (!avain.contains(u':')) {
        if (!avain.startsWith("key"))
            return std::nullopt;
        // "key12" gives section 12 and note 0.
        bool luku = false;
        const int pykälä = avain.sliced(3).toInt(&luku);
        return luku && pykälä > 0 ? std::optional(Muistilapun_avain{pykälä, 0}) : std::nullopt;
    }
    // "Pykälä:12|ML:3" gives section 12 and note 3. The words before the colons are not checked,
    // but both numbers must be whole and at least 1.
    const QStringList osat = avain.split(u'|');
    if (osat.size() != 2)
        return std::nullopt;
    bool pykälä_luku = false;
    bool lappu_luku = false;
    const int pykälä = osat[0].section(u':', 1).toInt(&pykälä_luku);
    const int lappu = osat[1].section(u':', 1).toInt(&lappu_luku);
    if (!pykälä_luku || !lappu_luku || pykälä < 1 || lappu < 1)
        return std::nullopt;
    return Muistilapun_avain{pykälä, lappu};
}

QString Poiston_otsikko(Poisto poisto)
{
    return Lataa_resurssiteksti(poisto == Poisto::Yksi ? Resurssiteksti::Poista_muistilappu
                                                       : Resurssiteksti::Varmistus);
}

QString Poiston_kysymys(Poisto poisto, const QString& pykälän_nimi)
{
    switch (poisto) {
    case Poisto::Yksi:
        return Lataa_resurssiteksti(Resurssiteksti::Poistetaanko_muistilappu);
    case Poisto::Pykälän:
        return Lataa_resurssiteksti(Resurssiteksti::Poistetaanko_pykälän_muistilaput, u'\r' + pykälän_nimi);
    case Poisto::Kaikki:
        return Lataa_resurssiteksti(Resurssiteksti::Poistetaanko_kaikki_muistilaput);
    }
    return {};
}

void Poista_muistilaput(Kielen_tilatietue& tila, Poisto poisto, int pykälä, int lappu)
{
    // Here `pykälä` and `lappu` are ignored. The entries themselves stay, with whatever else they
    // hold.
    if (poisto == Poisto::Kaikki) {
        for (auto& merkinnät : tila.Pykälien_merkinnät)
            merkinnät.Muistilaput.clear();
        return;
    }
    // Tests through the const overload first, so a section without an entry is left alone.
    if (!std::as_const(tila).Merkinnät(pykälä))
        return;
    // This edits the record without telling a `Pykälän_muistilaput` that is open on the section.
    // Its places would no longer match the list, so it has to be built anew afterwards.
    auto& laput = tila.Merkinnät(pykälä).Muistilaput;
    if (poisto == Poisto::Pykälän)
        laput.clear();
    else if (lappu >= 1 && lappu <= sizeOf(laput))
        laput.erase(laput.begin() + (lappu - 1));
}

} // namespace orvi
