/*
 * Joins the sections into one searchable text, writes the index of its parts and reads both back
 * from the search package. Kokoa_koko_kirja and Lue_hakuindeksi build the same structure, in which
 * Osat[i - 1] belongs to line i of the table. The index stores only where parts end, as each start
 * is the previous end plus one. Lue_koko_kirja turns a FileError on the way into an empty result.
 */
#include "reader/navigation/book_text.h"

#include "framework/content/topic_index.h"
#include "platform/base/binary.h"
#include "platform/base/cipher.h"
#include "platform/base/error.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "reader/navigation/search_words.h"
#include "reader/services/packages.h"

namespace orvi {
namespace {

// The object replacement character, which Qt puts in plain text where a picture stands. One
// character replaces one, so positions still match the view.
constexpr QChar Kuvan_paikka = u'\uFFFC';

Hakuindeksin_osa Osa(const Aiheindeksi& taulu, int indeksi, qint32 alku, qint32 loppu)
{
    return {alku, loppu, taulu[indeksi].Avain, taulu[indeksi].Otsikko, indeksi};
}

} // namespace

const Hakuindeksin_osa* Koko_kirja::Osa_kohdassa(qsizetype kohta) const
{
    // Finds the first part that ends at or after the position, which needs Osat in ascending
    // order. With ends 2 and 4, position 3 gives the second part. The pointer is valid only while
    // Osat is unchanged.
    const auto osa = std::ranges::lower_bound(Osat, kohta, {}, &Hakuindeksin_osa::Loppu);
    if (osa == Osat.end() || osa->Alku > kohta)
        return nullptr;
    return &*osa;
}

QString Hakuteksti(const QString& näkymän_teksti)
{
    return Korvaa_lainausmerkit(QString(näkymän_teksti).replace(Kuvan_paikka, u' '));
}

Koko_kirja Kokoa_koko_kirja(const std::vector<QString>& pykälät, const Aiheindeksi& taulu)
{
    Koko_kirja kirja;
    for (int i = 1; i <= taulu.Määrä(); ++i) {
        const qint32 alku = qint32(kirja.Teksti.size());
        // A line without a text still gets a part with just its line break, so the parts keep step
        // with the table. "ab" and "c" give "ab\nc\n" with parts [0, 2] and [3, 4].
        if (i <= sizeOf(pykälät))
            kirja.Teksti += Hakuteksti(pykälät[i - 1]);
        kirja.Teksti += u'\n';
        kirja.Osat.push_back(Osa(taulu, i, alku, qint32(kirja.Teksti.size()) - 1));
    }
    return kirja;
}

QByteArray Kirjoita_hakuindeksi(const Koko_kirja& kirja)
{
    BinaryWriter kirjoitin;
    kirjoitin.int32(sizeOf(kirja.Osat));
    for (const Hakuindeksin_osa& osa : kirja.Osat)
        kirjoitin.int32(osa.Loppu);
    return kirjoitin.data();
}

namespace {

/// Each part's last character, checked against the text alone: the parts follow one another inside it.
std::vector<qint32> Lue_osien_loput(const QByteArray& indeksi, qsizetype tekstin_pituus, const QString& nimi)
{
    BinaryReader lukija(indeksi, nimi);
    const qint32 määrä = lukija.int32();
    // The count is held against the bytes that follow it before anything is read by it: 12 bytes
    // have room for two parts.
    if (määrä < 0 || määrä > (indeksi.size() - 4) / 4)
        lukija.fail("the index counts " + QString::number(määrä) + " parts");
    std::vector<qint32> loput;
    qint32 alku = 0;
    for (int i = 1; i <= määrä; ++i) {
        const qint32 loppu = lukija.int32();
        // An end just before the start is allowed and means an empty part: after a part ending at
        // 2, the next may end at 2 but not at 1.
        if (loppu < alku - 1 || loppu >= tekstin_pituus)
            lukija.fail("part " + QString::number(i) + " ends outside the text");
        loput.push_back(loppu);
        alku = loppu + 1;
    }
    return loput;
}

} // namespace

Koko_kirja Lue_hakuindeksi(QString teksti, const QByteArray& indeksi, const Aiheindeksi& taulu, const QString& nimi)
{
    Koko_kirja kirja{Korvaa_lainausmerkit(std::move(teksti)), {}};
    const std::vector<qint32> loput = Lue_osien_loput(indeksi, kirja.Teksti.size(), nimi);
    // The loop below takes loput by table line, so the counts must agree first.
    if (int(loput.size()) != taulu.Määrä())
        throw FileError(FileError::Kind::Damaged, nimi,
                        "the index has " + QString::number(loput.size()) + " parts for " +
                            QString::number(taulu.Määrä()) + " lines of the contents");
    qint32 alku = 0;
    for (int i = 1; i <= taulu.Määrä(); ++i) {
        kirja.Osat.push_back(Osa(taulu, i, alku, loput[i - 1]));
        alku = loput[i - 1] + 1;
    }
    return kirja;
}

std::optional<Koko_kirja> Lue_koko_kirja(const Lukijan_paketit& paketit, const Aiheindeksi& taulu, bool* kiista)
{
    if (kiista)
        *kiista = false;
    const QString polku = paketit.Paketin_polku(Paketin_tyyppi::Haku, false);
    if (polku.isEmpty())
        return std::nullopt;
    try {
        const Ohjelmapaketti paketti(polku);
        const QString teksti = decode(PuraSalaus(paketti.member("text.sal")));
        const QByteArray indeksi = paketti.member("search.ind");
        // The package was made from the whole book, so an index that is whole in itself and still counts other
        // parts than the table has lines is the table's fault.
        const QString nimi = polku + ":search.ind";
        // Set before Lue_hakuindeksi, which throws on the same mismatch; the flag thus survives
        // the empty result. An index broken in itself throws here already and leaves it false.
        if (kiista)
            *kiista = int(Lue_osien_loput(indeksi, teksti.size(), nimi).size()) != taulu.Määrä();
        return Lue_hakuindeksi(teksti, indeksi, taulu, nimi);
    } catch (const FileError&) {
        return std::nullopt; // the window tells the pupil that the whole book cannot be searched
    }
}

} // namespace orvi
