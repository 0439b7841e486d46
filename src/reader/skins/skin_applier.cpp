/*
 * Turns the lines of a skin into changes to the controls of the skinned windows. A newer-format
 * line enters through Lataa_skini_päälomakkeelle, an older one through Aseta_kontrollin_ominaisuus
 * and a line for the panel's form through Aseta_lomakkeen_ominaisuus; keys that none of them
 * treats specially end in the shared Aseta. Lines act in the order given: place formulas and font
 * fitting read what the controls hold at that moment. Pictures come from a cache of futures that
 * Esihae can fill before the pass. With Kuvat_odottavat set, skin pictures are queued, and
 * Anna_odottavat_kuvat must run while their controls still exist.
 */
#include "reader/skins/skin_applier.h"

#include "platform/base/beside.h"

#include "platform/base/error.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"

#include <algorithm>
#include <future>

namespace orvi {
namespace {

double Luku(const QString& arvo)
{
    return leadingNumber(arvo);
}

bool Totuus(const QString& arvo)
{
    // Any number other than 0 counts as true, so "1" and "-1" both switch a property on.
    return Luku(arvo) != 0;
}

/// The names that a pass leaves alone, as the section writes them.
bool Ohitettava_nimi(const QString& nimi)
{
    // The comparison is exact, letter case included. The caller asks only for lines without an
    // element index, so an array element of the same name is still skinned.
    return nimi == u"FrmMain" || nimi == u"frmNavigointi" || nimi == u"Pic_Muistilappu" || nimi == u"Pic_Työkalu_Kumi";
}

/// Moves or sizes the control by a "left", "top", "width" or "height" line, whose value may reckon with other
/// controls' places; false when it names one that is not there.
bool Sijoita(Olemuskohde& kohde, Olemuskontrolli& kontrolli, const QString& avain, const Kaava& kaava)
{
    // Worked out against the controls as they stand now, so a line that refers to another
    // control's width must come after the line that sets that width. A failed reference returns
    // before anything has moved.
    const std::optional<double> arvo = kaava.Arvo(Kohteen_haku(kohde));
    if (!arvo)
        return false;
    const double luku = *arvo;
    // The whole rectangle is read and written back with one side changed. Moving keeps the size,
    // and a negative width or height becomes 0: a formula giving -120 leaves an empty box, not an
    // inverted one. The last branch takes any other key for "height", so the caller must pass only
    // the four place keys.
    QRectF paikka = kontrolli.Sijainti();
    if (avain == u"left")
        paikka.moveLeft(luku);
    else if (avain == u"top")
        paikka.moveTop(luku);
    else if (avain == u"width")
        paikka.setWidth(std::max(0.0, luku));
    else
        paikka.setHeight(std::max(0.0, luku));
    kontrolli.Aseta_sijainti(paikka);
    return true;
}

/// Gives the control, no longer sized by itself, the picture of a file in the skin's folder; false when there is
/// no such picture.
bool Lataa_kuvatiedosto(Olemuskohde& kohde, Olemuskontrolli& kontrolli, const QString& nimi)
{
    // Switched off even when the file then fails to load.
    kontrolli.Aseta_automaattikoko(false);
    const QString polku = kohde.Olemuskansion_tiedosto(nimi);
    QImage kuva;
    if (!polku.isEmpty())
        kuva.load(polku);
    // Covers both an empty path and a file that could not be decoded; the picture set before is
    // then left in place.
    if (kuva.isNull())
        return false;
    kontrolli.Aseta_kuvat(nimi, {kuva, {}, {}});
    return true;
}

} // namespace

QImage Olemuksen_kuvat::Hae(Olemuskohde& kohde, Paketin_tyyppi paketti, const QString& nimi)
{
    // Blocks until the picture is decoded if Esihae has started it and it is not ready yet.
    return Tuleva(kohde, paketti, nimi).get();
}

std::shared_future<QImage> Olemuksen_kuvat::Tuleva(Olemuskohde& kohde, Paketin_tyyppi paketti, const QString& nimi)
{
    const auto avain = std::pair(int(paketti), nimi);
    if (const auto löytö = m_kuvat.find(avain); löytö != m_kuvat.end())
        return löytö->second;
    // A picture not prefetched is decoded here, in the calling thread, and stored as an already
    // finished future, so that users need not tell the two kinds of entry apart. A null picture is
    // stored too, so a missing one is not looked for again at each use.
    std::promise<QImage> kuva;
    kuva.set_value(kohde.Pura_kuva(paketti, nimi));
    return m_kuvat[avain] = kuva.get_future().share();
}

void Olemuksen_kuvat::Esihae(const Tavut& tavut, const std::vector<Skinirivi>& rivit)
{
    // The full-screen JPEG pictures are most of a pass's time; the package is read here, the decoding is shared.
    for (const Skinirivi& rivi : rivit) {
        if (lower(rivi.avain.trimmed()) != u"picture")
            continue;
        // A value that is no picture number gives an empty list, and the line starts nothing.
        const std::optional<Kuvanumero> numero = Lue_kuvanumero(rivi.arvo.trimmed());
        for (const QString& nimi : numero ? numero->nimet : std::vector<QString>{}) {
            auto avain = std::pair(int(numero->paketti), nimi);
            // The .bmp pictures are left to be decoded when first used. The lookup also stops
            // duplicates: two lines with picture "5" start three decodings, not six.
            if (!nimi.endsWith(u".jpg") || m_kuvat.contains(avain))
                continue;
            // The bytes are fetched before the background work starts, so `tavut` is called only
            // from this thread.
            std::optional<QByteArray> kuva = tavut(numero->paketti, nimi);
            // Missing or damaged, it is left empty, as Pura_kuva leaves it.
            m_kuvat[avain] = Pura_taustalla(std::move(kuva), nimi);
        }
    }
}

void Olemuksen_kuvat::Unohda_olemus()
{
    // Entries of the shared package stay. A queued picture holds its own share of the future, so
    // dropping the entry here does not take it away.
    std::erase_if(m_kuvat, [](const auto& kuva) { return kuva.first.first == int(Paketin_tyyppi::Olemus); });
}

void Olemuksen_kuvat::Unohda_alueiden_kuvat()
{
    // The suffix must match the names that Lue_kuvanumero builds for whole areas; if one changes
    // without the other, these pictures stay in memory.
    std::erase_if(m_kuvat, [](const auto& kuva) { return kuva.first.second.endsWith(u"_1280x1024.jpg"); });
}

std::optional<Kuvanumero> Lue_kuvanumero(const QString& numero)
{
    // Letters run from "a" in the order normal, pressed, disabled: ("tausta", 2) gives
    // tausta_a_1280x1024.jpg and tausta_b_1280x1024.jpg. The package stays at its default, the
    // skin's own.
    const auto alue = [](const char* nimi, int kuvia) {
        Kuvanumero tulos;
        for (int i = 0; i < kuvia; ++i)
            tulos.nimet.push_back(QString("%1_%2_1280x1024.jpg").arg(nimi).arg(QChar(u'a' + i)));
        return tulos;
    };
    const auto yhteinen = [](const char* nimi) {
        return Kuvanumero{Paketin_tyyppi::Yhteinen, {QString::fromUtf8(nimi)}};
    };
    // Numbers are compared as exact text, so callers trim the value first, and "01" is not "1".
    if (numero == u"1")
        return alue("tausta", 2);
    if (numero == u"3")
        return alue("haku", 2);
    if (numero == u"5")
        return alue("box", 3);
    if (numero == u"8")
        return alue("snd", 3);
    static const std::pair<const char16_t*, const char*> yksittäiset[] = {
        {u"14", "question.bmp"}, {u"15", "info.bmp"},       {u"16", "exclamation.bmp"}, {u"17", "critical.bmp"},
        {u"18", "kumi.bmp"},     {u"19", "checkbox_a.bmp"}, {u"20", "checkbox_b.bmp"}};
    for (const auto& [luku, nimi] : yksittäiset)
        if (numero == luku)
            return yhteinen(nimi);
    return std::nullopt;
}

bool Riippuu_koosta(const Skinirivi& rivi)
{
    // A pass for a new window size relies on this list. A newly supported key whose result depends
    // on a control's size must be added, or it keeps the value worked out for the old size.
    const QString avain = lower(rivi.avain);
    for (const char* koon_mukaan :
         {"left", "top", "width", "height", "autosize", "stretch", "region", "formregion", "visible", "text"})
        if (avain == QLatin1StringView(koon_mukaan))
            return true;
    return false;
}

Olemusten_lukija::Tulos Olemusten_lukija::Lataa_skini_päälomakkeelle(Olemuskohde& kohde, Olemuksen_kuvat& kuvat,
                                                                     const Skinirivi& rivi, bool uudelleenluku)
{
    const Olemuslomake lomake = Anna_kontrollin_lomake(rivi.osio);
    // Once the first pass has ended, a re-reading leaves the panel as it is unless the panel alone
    // is being skinned. The contents layout passes false for `uudelleenluku` and so still reaches
    // it.
    if (lomake == Olemuslomake::Paneeli && Skini_luettu && !Vain_paneeli && uudelleenluku)
        return Tulos::Ohitettu;
    if (rivi.indeksi < 0 && Ohitettava_nimi(rivi.osio))
        return Tulos::Ohitettu;
    // This control is looked up as a single one, whatever element the line names.
    const int indeksi = rivi.osio == u"Pic_Työkalu_Nasta" ? -1 : rivi.indeksi;
    // Handled before the lookup below, because the elements it makes need not exist yet. The
    // result of Luo_elementit is not looked at, so the line counts as applied even when there is
    // no such array.
    if (lower(rivi.avain) == u"load") {
        const int määrä = roundToEven(Luku(rivi.arvo));
        kohde.Luo_elementit(lomake, rivi.osio, määrä);
        return Tulos::Sovellettu;
    }
    Olemuskontrolli* kontrolli = kohde.Hae(lomake, rivi.osio, indeksi);
    if (!kontrolli)
        return Tulos::Virhe;
    // Tested after the lookup, so even in a panel-only pass a line for a control that does not
    // exist is an error and not passed over.
    if (Vain_paneeli && lomake != Olemuslomake::Paneeli)
        return Tulos::Ohitettu;

    const QString avain = lower(rivi.avain);
    if (avain == u"picture") {
        // Labels take no picture; the line is accepted without effect.
        if (kontrolli->Laji() == Olemuskontrollin_laji::Nimiö)
            return Tulos::Sovellettu;
        return Aseta_kuva(kohde, kuvat, *kontrolli, rivi) ? Tulos::Sovellettu : Tulos::Virhe;
    }
    if (avain == u"autosize") {
        // The line's value is not read. The font is fitted to four fifths of the box, from size 2
        // to 29: a box of 3000 by 500 twips gives 2400 by 400 to fit in. Text, font and size must
        // be set by earlier lines to be counted.
        if (kontrolli->Laji() == Olemuskontrollin_laji::Tekstikenttä) {
            const QRectF paikka = kontrolli->Sijainti();
            kontrolli->Aseta_fonttikoko(
                Sovita(*kontrolli, roundToEven(paikka.width() * 0.8), roundToEven(paikka.height() * 0.8), 2, 29));
            return Tulos::Sovellettu;
        }
        return Aseta(kohde, lomake, *kontrolli, rivi, false);
    }
    if (avain == u"stretch") {
        if (kontrolli->Laji() == Olemuskontrollin_laji::Kuva)
            kontrolli->Venytä();
        return Tulos::Sovellettu;
    }
    if (avain == u"region") {
        // One field serves every control, so the last "region" line of a pass decides what the
        // window finds here.
        Ikkunan_aluetiedosto = rivi.arvo;
        kontrolli->Aseta_alue(rivi.arvo);
        return Tulos::Sovellettu;
    }
    if (avain == u"font") {
        // Only Tahoma has a substitute. Any other font that the system lacks is passed by without
        // an error.
        if (!kontrolli->Aseta_fontti(rivi.arvo) && lower(rivi.arvo) == u"tahoma")
            kontrolli->Aseta_fontti("arial");
        return Tulos::Sovellettu;
    }
    if (avain == u"alignment") {
        if (kontrolli->Laji() == Olemuskontrollin_laji::Nimiö)
            kontrolli->Aseta_tasaus(leadingInt(rivi.arvo));
        return Tulos::Sovellettu;
    }
    if (avain == u"direction" || avain == u"moveleft" || avain == u"movetop") {
        // Only a single control (-1) or element 0 speaks for the panel's movement; the other
        // elements' lines are accepted and dropped. The values are recorded in Siirrot, and
        // nothing moves here.
        if (rivi.indeksi > 0)
            return Tulos::Sovellettu;
        if (avain == u"direction")
            Siirrot.Tallenna_paneelin_suunta(rivi.osio, leadingInt(rivi.arvo));
        else
            Siirrot.Tallenna_paneelin_siirto(rivi.osio, rivi.arvo, avain == u"movetop");
        return Tulos::Sovellettu;
    }
    if (avain == u"ulkoregion") {
        Ikkunan_ulkoaluetiedosto = rivi.arvo;
        return Tulos::Sovellettu;
    }
    return Aseta(kohde, lomake, *kontrolli, rivi, false);
}

Olemusten_lukija::Tulos Olemusten_lukija::Aseta_lomakkeen_ominaisuus(Olemuskohde& kohde, Olemuskontrolli& lomake,
                                                                     const Skinirivi& rivi)
{
    const QString avain = lower(rivi.avain);
    if (avain == u"formregion") {
        lomake.Aseta_alue(rivi.arvo);
        return Tulos::Sovellettu;
    }
    // Keys outside this list are accepted without effect, so that a form is never handed a picture
    // or text through Aseta.
    for (const char* tunnettu : {"left", "top", "width", "height", "visible", "tag", "forecolor", "backcolor"})
        if (avain == QLatin1StringView(tunnettu))
            return Aseta(kohde, Olemuslomake::Paneeli, lomake, rivi, false);
    return Tulos::Sovellettu;
}

Olemusten_lukija::Tulos Olemusten_lukija::Aseta_kontrollin_ominaisuus(Olemuskohde& kohde, const Skinirivi& rivi)
{
    if (rivi.indeksi < 0 && rivi.osio == u"FrmMain")
        return Tulos::Ohitettu;
    if (lower(rivi.avain) == u"load") {
        kohde.Luo_elementit(Olemuslomake::Ikkuna, rivi.osio, roundToEven(Luku(rivi.arvo)));
        return Tulos::Sovellettu;
    }
    Olemuskontrolli* kontrolli = kohde.Hae(Olemuslomake::Ikkuna, rivi.osio, rivi.indeksi);
    if (!kontrolli)
        return Tulos::Virhe;
    // The last argument marks the older format, in which "picture" names a file in the skin's
    // folder and not a picture number.
    return Aseta(kohde, Olemuslomake::Ikkuna, *kontrolli, rivi, true);
}

Olemusten_lukija::Tulos Olemusten_lukija::Aseta(Olemuskohde& kohde, Olemuslomake, Olemuskontrolli& kontrolli,
                                                const Skinirivi& rivi, bool vanha)
{
    const QString avain = lower(rivi.avain);
    const bool sijainti = avain == u"left" || avain == u"top" || avain == u"width" || avain == u"height";
    // The formula is built only when its text is new. Controls with the same text share one parsed
    // formula, while Sijoita works out its value anew for each line.
    if (sijainti)
        return Sijoita(kohde, kontrolli, avain, m_kaavat.try_emplace(rivi.arvo, rivi.arvo).first->second)
                   ? Tulos::Sovellettu
                   : Tulos::Virhe;
    if (avain == u"icon_" || (vanha && avain == u"picture"))
        return Lataa_kuvatiedosto(kohde, kontrolli, rivi.arvo) ? Tulos::Sovellettu : Tulos::Virhe;
    if (avain == u"text") {
        kontrolli.Aseta_teksti(rivi.arvo);
        return Tulos::Sovellettu;
    }
    if (avain == u"autosize") {
        // A label is fitted to its full box, from size 1 to 61, without reading the line's value.
        // For the other kinds the value is a plain switch.
        if (kontrolli.Laji() == Olemuskontrollin_laji::Nimiö) {
            const QRectF paikka = kontrolli.Sijainti();
            kontrolli.Aseta_fonttikoko(
                Sovita(kontrolli, roundToEven(paikka.width()), roundToEven(paikka.height()), 1, 61));
        } else {
            kontrolli.Aseta_automaattikoko(Totuus(rivi.arvo));
        }
        return Tulos::Sovellettu;
    }
    if (avain == u"stretch") {
        kontrolli.Venytä();
        return Tulos::Sovellettu;
    }
    if (avain == u"visible") {
        kontrolli.Aseta_näkyvyys(Totuus(rivi.arvo));
        return Tulos::Sovellettu;
    }
    if (avain == u"tag") {
        kontrolli.Aseta_tagi(rivi.arvo);
        return Tulos::Sovellettu;
    }
    if (avain == u"tooltiptext") {
        // The tool box's own buttons, swatches and pads take their tooltips from the skin.
        kontrolli.Aseta_vihje(rivi.arvo);
        return Tulos::Sovellettu;
    }
    if (avain == u"filename") {
        const QString polku = kohde.Olemuskansion_tiedosto(rivi.arvo);
        if (polku.isEmpty())
            return Tulos::Virhe;
        kontrolli.Lataa_tiedosto(polku);
        return Tulos::Sovellettu;
    }
    if (avain == u"forecolor" || avain == u"backcolor") {
        const std::optional<qint32> väri = Muunna_väriksi(rivi.arvo);
        if (!väri)
            return Tulos::Virhe;
        // Red is the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128 and blue
        // 255.
        kontrolli.Aseta_väri(avain == u"forecolor", QColor(*väri & 0xFF, (*väri >> 8) & 0xFF, (*väri >> 16) & 0xFF));
        return Tulos::Sovellettu;
    }
    if (avain == u"region") {
        kontrolli.Aseta_alue(rivi.arvo);
        return Tulos::Sovellettu;
    }
    // An unknown key counts as applied, so a skin with keys that are not handled here raises no
    // errors for them.
    return Tulos::Sovellettu;
}

int Olemusten_lukija::Sovita(const Olemuskontrolli& kontrolli, int leveys, int korkeus, int pienin, int Suurin)
{
    return Sovita_fonttikoko(kontrolli.Teksti(), kontrolli.Fontti(), leveys, korkeus, pienin, Suurin,
                             [this](const QString& teksti, const QFont& fontti, int rivin_leveys) {
                                 const auto avain = std::pair(teksti, fontti.key());
                                 // Measurements wrapped to a line width bypass the cache, because
                                 // its key holds only text and font. Storing them would hand back
                                 // a size measured for another width.
                                 if (rivin_leveys > 0)
                                     return measureText(teksti, fontti, rivin_leveys);
                                 const auto löytö = m_mitat.find(avain);
                                 return löytö != m_mitat.end() ? löytö->second
                                                               : m_mitat[avain] = measureText(teksti, fontti);
                             });
}

bool Olemusten_lukija::Aseta_kuva(Olemuskohde& kohde, Olemuksen_kuvat& kuvat, Olemuskontrolli& kontrolli,
                                  const Skinirivi& rivi)
{
    const std::optional<Kuvanumero> numero = Lue_kuvanumero(rivi.arvo.trimmed());
    if (!numero) {
        kontrolli.Aseta_automaattikoko(false);
        kontrolli.Aseta_kuvat({}, {});
        return true;
    }
    if (rivi.arvo.trimmed() == u"18")
        Kumin_indeksi = rivi.indeksi;
    // An earlier picture of the same control that still waits goes first, so that the last line's stays.
    if (std::ranges::any_of(m_odottavat, [&](const Odottava_kuva& o) { return o.kontrolli == &kontrolli; }))
        Anna_odottavat_kuvat();
    // Only the skin's own pictures wait; those of the shared package are fetched at once below.
    // The name is set now because later lines may refer to it through Kohteen_haku. The queue
    // keeps a bare pointer, so the control must outlive it.
    if (Kuvat_odottavat && numero->paketti == Paketin_tyyppi::Olemus) {
        Odottava_kuva odottava{&kontrolli, rivi.arvo.trimmed(), {}};
        for (int i = 0; i < sizeOf(numero->nimet) && i < 3; ++i)
            odottava.kuvat[i] = kuvat.Tuleva(kohde, numero->paketti, numero->nimet[i]);
        kontrolli.Aseta_kuvat(odottava.nimi, {});
        m_odottavat.push_back(std::move(odottava));
        return true;
    }
    std::array<QImage, 3> looks;
    for (int i = 0; i < sizeOf(numero->nimet) && i < 3; ++i)
        looks[i] = kuvat.Hae(kohde, numero->paketti, numero->nimet[i]);
    // The ticked box is kept for the panel's own drawing, not painted.
    if (rivi.arvo.trimmed() == u"20")
        return true;
    kontrolli.Aseta_kuvat(rivi.arvo.trimmed(), std::move(looks));
    return true;
}

void Olemusten_lukija::Anna_odottavat_kuvat()
{
    // The queue is emptied before the first picture is handed over, so a second call finds nothing
    // to repeat.
    for (Odottava_kuva& odottava : std::exchange(m_odottavat, {})) {
        std::array<QImage, 3> looks;
        // An area with two looks leaves the third future without a state, and get() may not be
        // called on such a future; that look stays null.
        for (int i = 0; i < 3; ++i)
            if (odottava.kuvat[i].valid())
                looks[i] = odottava.kuvat[i].get();
        odottava.kontrolli->Aseta_kuvat(odottava.nimi, std::move(looks));
    }
}

std::optional<QString> Kohteen_haku::Ominaisuus(Olemuslomake lomake, const QString& nimi, int indeksi,
                                                const QString& ominaisuus) const
{
    Olemuskontrolli* kontrolli = m_kohde.Hae(lomake, nimi, indeksi);
    // Nothing means that the control does not exist, which makes a place line fail. An existing
    // control asked for an unknown property gives an empty text instead.
    if (!kontrolli)
        return std::nullopt;
    const QRectF paikka = kontrolli->Sijainti();
    if (ominaisuus == u"left")
        return formatNumber(paikka.left());
    if (ominaisuus == u"top")
        return formatNumber(paikka.top());
    if (ominaisuus == u"width")
        return formatNumber(paikka.width());
    if (ominaisuus == u"height")
        return formatNumber(paikka.height());
    if (ominaisuus == u"picture")
        return kontrolli->Kuvan_nimi();
    if (ominaisuus == u"text")
        return kontrolli->Teksti();
    if (ominaisuus == u"autosize")
        return kontrolli->Automaattikoko() ? QString("True") : QString("False");
    return QString();
}

std::optional<QString> Kohteen_haku::Paneelin_ominaisuus(const QString& ominaisuus) const
{
    // The panel's form is found as a single control under this name, although skin lines for that
    // name are passed over in Lataa_skini_päälomakkeelle.
    return Ominaisuus(Olemuslomake::Paneeli, "frmNavigointi", -1, ominaisuus);
}

} // namespace orvi
