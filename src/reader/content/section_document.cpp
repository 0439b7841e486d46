#include "reader/content/section_document.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/richtext/fields.h"
#include "platform/richtext/inline_pictures.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/pictures.h"
#include "reader/services/common.h"
#include "reader/services/packages.h"
#include "reader/services/resource_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QTextFrame>

#include <memory>
#include <numeric>

namespace orvi {
namespace {

constexpr double Sivun_puoliväli = 11850.3 / 2; ///< twips

struct Haettava {
    Paketin_tyyppi tyyppi;
    QString nimi;
};

/// Where a picture of the tags lies: a numbered one in its package, a named one among the photographs.
std::optional<Haettava> Kuvan_paikka(const QString& formaatti, const QString& tyyppi, const QString& kuvanumero)
{
    if (Numeroitu_kuva(kuvanumero))
        return Haettava{formaatti == "W" ? Paketin_tyyppi::WP : Paketin_tyyppi::JV,
                        Kuvan_jäsen(formaatti, tyyppi, kuvanumero)};
    const QString nimi = Anna_kuvapolku(kuvanumero);
    if (nimi.isEmpty())
        return std::nullopt;
    return Haettava{Paketin_tyyppi::JV, nimi};
}

/// The picture, or an empty one in its place when it cannot be had.
TextPicture Hae_kuva(Lukijan_paketit& paketit, const std::optional<Haettava>& paikka, const QString& kuvanumero,
                     int skaalaus_x, int skaalaus_y, QStringList& virheet)
{
    if (!paikka)
        return {};
    const auto tavut = paketit.Pura_kuva_paketista(paikka->tyyppi, paikka->nimi);
    if (!tavut)
        return {}; // the package's own box has told of it
    try {
        const QImage kuva = decodePicture(*tavut, paikka->nimi);
        const QSizeF koko = kuva.deviceIndependentSize();
        // A scale of 0 or below cannot be set: the empty size it gives leaves the picture at its own size.
        return TextPicture::fromImage(kuva, {koko.width() * skaalaus_x / 100, koko.height() * skaalaus_y / 100});
    } catch (const FileError&) {
        // The package is named too: the number alone does not tell the teacher which file to replace.
        virheet << Lataa_resurssiteksti(Resurssiteksti::Kuvanlataus_epäonnistui) + "\r\n\r\n" +
                       Lataa_resurssiteksti(Resurssiteksti::Kuvan_nimi, kuvanumero) + "\r\n" +
                       QDir::toNativeSeparators(paketit.Paketin_polku(paikka->tyyppi));
        return {};
    }
}

/// The four distances that the tags keep between a floating picture and the text.
void Pidä_teksti_erillään(QTextDocument& dokumentti, int kohta, const Kelluva_kuva& kuva)
{
    QTextFrame* kehys = pictureFrame(dokumentti, kohta);
    if (!kehys)
        return;
    QTextFrameFormat muoto = kehys->frameFormat();
    muoto.setLeftMargin(kuva.Vasen / twipsPerDocumentPixel);
    muoto.setTopMargin(kuva.Ylä / twipsPerDocumentPixel);
    muoto.setRightMargin(kuva.Oikea / twipsPerDocumentPixel);
    muoto.setBottomMargin(kuva.Ala / twipsPerDocumentPixel);
    kehys->setFrameFormat(muoto);
}

void Lisää_loppumerkki(QTextDocument& dokumentti, const QImage& loppumerkki)
{
    if (loppumerkki.isNull())
        return;
    QTextCursor kursori(&dokumentti);
    kursori.movePosition(QTextCursor::End);
    if (!documentText(dokumentti).endsWith(u'\n') && !dokumentti.isEmpty())
        kursori.insertBlock();
    const int kohta = kursori.position();
    insertPicture(kursori, TextPicture::fromImage(loppumerkki));
    createField(dokumentti, kohta, kohta + 1, FieldKind::Textbook, Loppumerkin_kenttä);
}

} // namespace

std::vector<int> Kelluvien_kohdat(const QTextDocument& teksti, const std::vector<Kelluva_kuva>& kuvat)
{
    if (kuvat.empty())
        return {};
    const std::unique_ptr<QTextDocument> sivu(teksti.clone());
    prepareDocument(*sivu);
    sivu->setTextWidth(Kirjan_sivu.textSize().width() / twipsPerDocumentPixel);
    std::vector<int> kohdat;
    for (const Kelluva_kuva& kuva : kuvat) {
        const double y = (kuva.Y - Kirjan_sivu.margins.top()) / twipsPerDocumentPixel;
        const int kohta = sivu->documentLayout()->hitTest({1, std::max(y, 0.0)}, Qt::FuzzyHit);
        kohdat.push_back(sivu->findBlock(std::max(kohta, 0)).position());
    }
    return kohdat;
}

Koottu_pykälä Rakenna_pykälä(QTextDocument& dokumentti, const QByteArray& rtf, Lukijan_paketit& paketit,
                             const QImage& loppumerkki, const QImage& otsikkokuva)
{
    Koottu_pykälä koottu;
    koottu.tagit = Lue_pykälän_tagit(decode(rtf));
    koottu.virheet = koottu.tagit.Virheet;
    readRtf(dokumentti, rtf);

    // From the last place on, so that the places still to fill stay where they were, and in the tags' order where
    // two pictures share a paragraph.
    const auto& kelluvat = koottu.tagit.Kelluvat;
    const std::vector<int> kohdat = Kelluvien_kohdat(dokumentti, kelluvat);
    std::vector<std::size_t> järjestys(kelluvat.size());
    std::iota(järjestys.begin(), järjestys.end(), 0);
    std::ranges::sort(järjestys, std::greater{}, [&](std::size_t i) { return std::pair(kohdat[i], i); });
    for (const std::size_t i : järjestys) {
        const Kelluva_kuva& k = kelluvat[i];
        TextPicture kuva = Hae_kuva(paketit, Kuvan_paikka(k.Formaatti, k.Tyyppi, k.Kuvanumero), k.Kuvanumero,
                                    k.Skaalaus_x, k.Skaalaus_y, koottu.virheet);
        kuva.placement = k.X > Sivun_puoliväli ? QTextFrameFormat::FloatRight : QTextFrameFormat::FloatLeft;
        QTextCursor kursori(&dokumentti);
        kursori.setPosition(kohdat[i]);
        insertPicture(kursori, kuva);
        Pidä_teksti_erillään(dokumentti, kohdat[i], k);
    }
    for (const Merkkikuva& m : koottu.tagit.Merkkikuvat) {
        const TextPicture kuva = Hae_kuva(paketit, Kuvan_paikka("W", "P", m.Kuvanumero), m.Kuvanumero, m.Skaalaus_x,
                                          m.Skaalaus_y, koottu.virheet);
        QTextCursor kursori(&dokumentti);
        kursori.setPosition(std::clamp(m.Sijainti.value_or(0), 0, dokumentti.characterCount() - 1));
        insertPicture(kursori, kuva);
    }
    Lisää_loppumerkki(dokumentti, loppumerkki);
    setHeadingPicture(dokumentti, otsikkokuva);
    // The blocks after a floating picture were laid out before it came; lay them out again round it.
    dokumentti.markContentsDirty(0, dokumentti.characterCount());
    return koottu;
}

} // namespace orvi
