/*
 * Composes the button's pictures from its settings and changes them as the pointer acts. The
 * refresh methods paint picture or colour, text and bar into oversized working surfaces, and the
 * view methods later cut out the middle or squeeze the whole, so a press needs no new composing.
 * Pointer input goes through m_osoitin, whose result Toteuta turns into angle, ball layout and
 * frame. Set the resolution and size before fetching pictures, since the layers are loaded at the
 * pixel sizes of that moment. Code that draws on a picture must also raise m_kuvien_versio, or a
 * look kept by a view goes stale.
 */
#include "programs/mettiset/controls/button_model.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"
#include "programs/mettiset/controls/button_geometry.h"
#include "programs/mettiset/controls/gradients.h"
#include "programs/mettiset/controls/progress_bar.h"

#include <QPainter>

namespace orvi {

Näppäinmalli::Näppäinmalli(Kuvanlataaja lataaja, TextMeasurer mittaa)
    : m_lataaja(std::move(lataaja)), m_mittaa(std::move(mittaa))
{
    // An empty store still gives a full set of settings and a first frame, before the control has
    // a size.
    Lataa({});
}

void Näppäinmalli::Lataa(const Ominaisuusvarasto& varasto)
{
    ++m_kuvien_versio;
    m_o = Näppäimen_ominaisuudet::Lataa(varasto);
    // The live ball rectangle and rounding are kept apart from the settings, because a press
    // changes them while the settings keep the rest position. The pictures are not fetched here.
    m_pallo = QRectF(m_o.BallLeft, m_o.BallTop, m_o.BallWidth, m_o.BallWidth);
    m_pallon_pyöristys = m_o.BallRounding;
    m_osoitin.Nollaa_painallus();
    Piirrä_kehys();
}

void Näppäinmalli::Aseta_kehyksen_leveys(double leveys)
{
    // The frame image covers the whole control, so it needs no redraw. The top picture's area does
    // change, and its next refresh finds the new size.
    m_o.frameWidth = leveys;
}

void Näppäinmalli::Aseta_kehyksen_tyyli(int tyyli)
{
    m_o.frameStyle = tyyli;
    Piirrä_kehys();
}

void Näppäinmalli::Aseta_kehyksen_väri(const QColor& väri)
{
    m_o.frameColor = väri;
    Piirrä_kehys();
}

void Näppäinmalli::Aseta_pallon_pyöristys(int pyöristys)
{
    m_o.BallRounding = pyöristys;
    // While the ball is hidden the live rounding stays as it was; loading the settings or setting
    // the ball's width takes the stored value up.
    if (m_o.ballVisible)
        m_pallon_pyöristys = pyöristys;
}

void Näppäinmalli::Aseta_pallon_leveys(int leveys)
{
    m_o.BallWidth = leveys;
    m_pallo.setSize({double(leveys), double(leveys)});
    m_pallon_pyöristys = m_o.BallRounding;
    Päivitä_pallo();
}

void Näppäinmalli::Aseta_pallon_vasen(int vasen)
{
    m_o.BallLeft = vasen;
    m_pallo.moveLeft(vasen);
}

void Näppäinmalli::Aseta_pallon_ylä(int ylä)
{
    m_o.BallTop = ylä;
    m_pallo.moveTop(ylä);
}

void Näppäinmalli::Aseta_koko(QSizeF twipit)
{
    ++m_kuvien_versio;
    m_koko = twipit;
    Piirrä_kehys();
}

void Näppäinmalli::Aseta_tarkkuus(double tarkkuus)
{
    ++m_kuvien_versio;
    m_tarkkuus = tarkkuus;
    m_yläkuva.tarkkuus = m_pallokuva.tarkkuus = tarkkuus;
    // Piirrä_kehys compares only device-independent sizes, which a new resolution leaves equal, so
    // the old frame has to be dropped here to be made again.
    m_kehys = QImage();
    m_kehykset.clear();
    Piirrä_kehys();
}

QRectF Näppäinmalli::Kuvan_alue() const
{
    return orvi::Kuvan_alue(m_koko, m_o.frameWidth);
}

int Näppäinmalli::Napin_kulma() const
{
    return Kulman_halkaisija(m_koko, m_koko, m_o.FrameRounding);
}

int Näppäinmalli::Kuvan_kulma() const
{
    return Kulman_halkaisija(m_koko, Kuvan_alue().size(), m_o.FrameRounding);
}

int Näppäinmalli::Pallon_kulma() const
{
    return roundToEven(m_pallo.width() / 1500 * m_pallon_pyöristys);
}

QSize Näppäinmalli::Kuvan_pikselit() const
{
    // A ring wider than half the control gives a negative area, which becomes zero here.
    return Pikseleinä(Kuvan_alue().size()).expandedTo({0, 0});
}

QSize Näppäinmalli::Pallon_pikselit() const
{
    return Pikseleinä(m_pallo.size()).expandedTo({0, 0});
}

void Näppäinmalli::Hae_yläkuva(const Kuvalähde& lähde, bool venytä)
{
    ++m_kuvien_versio;
    m_yläkuva.Lataa(m_lataaja, lähde, Kuvan_pikselit(), venytä);
    m_o.TopFileName = lähde.Avain();
    m_o.topPicturePaketti = lähde.paketti;
}

void Näppäinmalli::Pinnoita_yläkuva(const Kuvalähde& lähde)
{
    // The callback may be unset, and calling an empty std::function throws. The source is stored
    // below even when tiling fails.
    if (!m_yläkuva.Pinnoita(m_lataaja, lähde, Kuvan_pikselit()) && ilmoita)
        ilmoita(QStringLiteral("ei voi pinnoittaa"));
    m_o.TopFileName = lähde.Avain();
    m_o.topPicturePaketti = lähde.paketti;
}

void Näppäinmalli::Hae_pallokuva(const Kuvalähde& lähde, bool venytä)
{
    ++m_kuvien_versio;
    m_pallokuva.Lataa(m_lataaja, lähde, Pallon_pikselit(), venytä);
    m_o.BallFileName = lähde.Avain();
}

QFont Näppäinmalli::Kuvan_fontti() const
{
    QFont fontti(m_o.TopTextFontName);
    // Qt accepts only sizes above zero, so a stored 0 becomes 1.
    fontti.setPointSize(std::max(1, m_o.toptextFontSize));
    fontti.setBold(m_o.TopTextFontBold);
    return fontti;
}

QFont Näppäinmalli::Pallon_fontti() const
{
    QFont fontti(m_o.BallTextFontName);
    fontti.setPointSizeF(std::max(1.0f, m_o.BallTextFontSize));
    return fontti;
}

namespace {

/// An empty surface of so many pixels, at the resolution given.
QImage Pinta(QSize pikselit, double tarkkuus)
{
    // At least one pixel, because a QImage of no size is null and cannot be painted on. 100 by 40
    // at a resolution of 1.5 gives 150 by 60 device pixels. The contents are undefined until the
    // caller fills them.
    QImage pinta((QSizeF(pikselit.expandedTo({1, 1})) * tarkkuus).toSize(), QImage::Format_RGB32);
    pinta.setDevicePixelRatio(tarkkuus);
    return pinta;
}

/// The part of a working surface that shows while the button is not held, in its device pixels.
QImage Normaalinäkymä(const QImage& pinta, QSize pikselit)
{
    // The shift is taken from the surface's device pixels, as is the size copied. At resolution 1,
    // a 108 pixel surface shows its pixels 4 to 103.
    QImage näkymä =
        pinta.copy(QRect(Normaalinäkymän_siirto(pinta.size()), (QSizeF(pikselit) * pinta.devicePixelRatio()).toSize()));
    näkymä.setDevicePixelRatio(pinta.devicePixelRatio());
    return näkymä;
}

/// The whole working surface squeezed to the area, as it shows while the button is held.
QImage Painettu_näkymä(const QImage& pinta, QSize pikselit)
{
    QImage näkymä = pinta.scaled((QSizeF(pikselit) * pinta.devicePixelRatio()).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    näkymä.setDevicePixelRatio(pinta.devicePixelRatio());
    return näkymä;
}

/// The font that texts are drawn with on a working surface: its character height in pixels, plain.
QFont Piirtofontti(const QString& nimi, double pisteet)
{
    QFont fontti(nimi);
    // A point is 20 twips: at 15 twips to a pixel, 12 points are 240 twips, or 16 pixels. A pixel
    // size keeps the text independent of the image's own DPI.
    fontti.setPixelSize(std::max(1, roundToEven(pisteet * 20 / twipsPerPixel)));
    return fontti;
}

void Piirrä_teksti(QImage& pinta, QPoint kohta, const QString& teksti, const QFont& fontti, const QColor& väri)
{
    QPainter piirtäjä(&pinta);
    piirtäjä.setFont(fontti);
    piirtäjä.setPen(väri);
    // The huge rectangle only anchors the top left corner, so long text is neither wrapped nor
    // aligned to the picture's far edge.
    piirtäjä.drawText(QRect(kohta, QSize(100'000, 100'000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, teksti);
}

} // namespace

// Text and bar are painted into the same surface as the picture, so the order counts: first the
// face is renewed, then the text, then the bar on top. Passing false for the reload leaves a
// picture of another size unloaded.
void Näppäinmalli::Päivitä_yläkuva(bool lataa_uudelleen)
{
    ++m_kuvien_versio;
    const QSize koko = Kuvan_pikselit();
    if (m_o.TopPictureAutoRedraw) {
        m_pysyvä = Pinta(koko, m_tarkkuus);
        m_pysyvä.fill(m_o.TopColor);
    }
    const bool ladattu = !m_o.topPicturePaketti.isEmpty() && m_yläkuva.koon_merkki.width() != 0;
    if (m_o.TopPicture && m_yläkuva.Olemassa()) {
        if (koko == m_yläkuva.koon_merkki) {
            m_yläkuva.Palauta(koko);
        } else if (lataa_uudelleen && ladattu) {
            m_yläkuva.Lataa_uudelleen(m_lataaja, koko);
        }
        // The mark is set even when nothing was reloaded, so the next refresh at this size takes
        // the Palauta branch.
        m_yläkuva.koon_merkki = koko;
        // Copies the working surface from its normal shift onwards, so the persistent image gets
        // the same middle part that the normal view shows.
        if (m_o.TopPictureAutoRedraw)
            QPainter(&m_pysyvä).drawImage(0, 0, m_yläkuva.Työpinta(),
                                          Normaalinäkymän_siirto(m_yläkuva.Työpinta().size()).x(),
                                          Normaalinäkymän_siirto(m_yläkuva.Työpinta().size()).y());
    } else {
        if (koko != m_yläkuva.koon_merkki && lataa_uudelleen && ladattu)
            m_yläkuva.Lataa_uudelleen(m_lataaja, koko);
        // The colour covers whatever picture the reload above brought into the surface.
        if (!m_o.TopPictureAutoRedraw && m_yläkuva.Olemassa())
            m_yläkuva.Työpinta().fill(m_o.TopColor);
    }
    Piirrä_yläteksti();
    if (m_o.ProgressBarVisible)
        Päivitä_edistymispalkki();
}

void Näppäinmalli::Piirrä_yläteksti()
{
    ++m_kuvien_versio;
    if (m_o.toptext.isEmpty())
        return;
    if (m_o.TopPictureAutoRedraw) {
        QPainter piirtäjä(&m_pysyvä);
        piirtäjä.setFont(Kuvan_fontti());
        piirtäjä.setPen(m_o.toptextColor);
        const int keski = roundToEven(Kuvan_alue().width() / twipsPerPixel / 2);
        // The rectangle is centred on the face's middle: with keski at 60 it runs from -49940 to
        // 50060. The stored text position plays no part in this mode.
        piirtäjä.drawText(QRect(keski - 50'000, 0, 100'000, 100'000), Qt::AlignHCenter | Qt::AlignTop, m_o.toptext);
        return;
    }
    // Here the stored left and top count from the corner of the oversized surface, not from the
    // visible face.
    if (m_yläkuva.Olemassa())
        Piirrä_teksti(m_yläkuva.Työpinta(), {toPixels(m_o.toptextLeft), toPixels(m_o.toptextTop)}, m_o.toptext,
                      Piirtofontti(m_o.TopTextFontName, m_o.toptextFontSize), m_o.toptextColor);
}

void Näppäinmalli::Päivitä_pallo()
{
    ++m_kuvien_versio;
    const QSize koko = Pallon_pikselit();
    const bool ladattu = !m_o.BallFileName.isEmpty() && !m_pallokuva.Lähde().paketti.isEmpty();
    if (m_o.BallPicture && m_pallokuva.Olemassa()) {
        if (koko == m_pallokuva.koon_merkki)
            m_pallokuva.Palauta(koko);
        else if (ladattu)
            m_pallokuva.Lataa_uudelleen(m_lataaja, koko);
        m_pallokuva.koon_merkki = koko;
    } else {
        if (koko != m_pallokuva.koon_merkki && ladattu)
            m_pallokuva.Lataa_uudelleen(m_lataaja, koko);
        // With no picture wanted, the layer still supplies the surface that the colour and the
        // text go on.
        if (m_pallokuva.Olemassa())
            m_pallokuva.Työpinta().fill(m_o.BallColor);
    }
    if (m_o.BallText.isEmpty() || !m_pallokuva.Olemassa())
        return;
    const QSizeF teksti = QSizeF(m_mittaa(m_o.BallText, Pallon_fontti(), 0)) * twipsPerPixel;
    const double w = m_pallo.width(), h = m_pallo.height();
    // For a ball 1500 wide and a text 600 wide, (60 + 1500 - 600) / 2 = 480 twips from the
    // surface's left edge. A text wider than 1.04 times the ball starts left of the surface and is
    // cut.
    const QPoint kohta(roundToEven((0.04 * w + w - teksti.width()) / 2 / twipsPerPixel),
                       roundToEven((0.04 * h + h - teksti.height()) / 2 / twipsPerPixel));
    Piirrä_teksti(m_pallokuva.Työpinta(), kohta, m_o.BallText, Piirtofontti(m_o.BallTextFontName, m_o.BallTextFontSize),
                  m_o.BallTextColor);
}

void Näppäinmalli::Päivitä_edistymispalkki()
{
    ++m_kuvien_versio;
    if (!m_yläkuva.Olemassa())
        return;
    // Being part of the working surface, the bar shrinks with the picture in the held view.
    QPainter piirtäjä(&m_yläkuva.Työpinta());
    Piirrä_edistymispalkki(piirtäjä, Mitoita_edistymispalkki(Kuvan_alue().size(), m_o));
}

int Näppäinmalli::Yläkuvan_leveys() const
{
    // The result is in twips, not pixels.
    return roundToEven(Kuvan_alue().width());
}

int Näppäinmalli::Yläkuvan_korkeus() const
{
    return roundToEven(Kuvan_alue().height());
}

void Näppäinmalli::Keskitä_yläteksti()
{
    ++m_kuvien_versio;
    const QSizeF teksti = QSizeF(m_mittaa(m_o.toptext, Kuvan_fontti(), 0)) * twipsPerPixel;
    const QSizeF alue = Kuvan_alue().size();
    // Centres on the working surface, 1.08 times the area: 1000 wide with a text of 480 gives
    // (1080 - 480) / 2 = 300. This only stores the position; a refresh of the top picture draws
    // it.
    m_o.toptextLeft = roundToEven((1.08 * alue.width() - teksti.width()) / 2);
    m_o.toptextTop = roundToEven((1.08 * alue.height() - teksti.height()) / 2);
}

int Näppäinmalli::Ylätekstin_suurin_fonttikoko(const QString& teksti, int pienin, int suurin) const
{
    int ala = pienin == 0 ? 8 : pienin;
    int ylä = suurin == 0 ? 70 : suurin;
    const double w = Kuvan_alue().width(), h = Kuvan_alue().height();
    QFont fontti = Kuvan_fontti();
    int keski = (ala + ylä) / 2;
    // Bisection: ala counts as fitting and ylä as too large, without either bound being measured.
    // From 8 and 70 the first try is 39; if that is too large, the next is 23. At the end the
    // bounds are neighbours and keski equals ala, so a text too large even at the lower bound
    // still returns that bound. A side of zero length sets no limit.
    while (ylä - ala > 1) {
        fontti.setPointSize(std::max(1, keski));
        const QSizeF koko = QSizeF(m_mittaa(teksti, fontti, 0)) * twipsPerPixel;
        const bool liian_suuri = (0.9 * w <= koko.width() && w != 0) || (0.9 * h <= koko.height() && h != 0);
        (liian_suuri ? ylä : ala) = keski;
        keski = (ala + ylä) / 2;
    }
    return keski;
}

double Näppäinmalli::Pallon_suurin_fonttikoko(const QString& teksti) const
{
    QFont fontti = Pallon_fontti();
    const QSize nyt = m_mittaa(teksti, fontti, 0);
    const QSize pallo = Pallon_pikselit();
    const double tavoite = 0.75 * std::min(pallo.width(), pallo.height());
    // The shape at the current font size decides once which side is measured and how far the
    // search goes. A ball of 40 by 50 pixels has a target of 30, and a wide text returns the first
    // size at least 30 wide.
    const bool korkea = nyt.height() > nyt.width();
    for (int koko = 5; koko <= (korkea ? 100 : 60); ++koko) {
        fontti.setPointSize(koko);
        const QSize mitta = m_mittaa(teksti, fontti, 0);
        if (korkea ? mitta.height() > tavoite : mitta.width() >= tavoite)
            return koko;
    }
    return 5;
}

void Näppäinmalli::Piirrä_kehys()
{
    const QSize koko = Pikseleinä(m_koko).expandedTo({1, 1});
    if (m_kehys.isNull() || m_kehys.deviceIndependentSize().toSize() != koko) {
        m_kehys = Pinta(koko, m_tarkkuus);
        m_kehys.fill(m_o.frameColor);
    }
    // The gradient shows at rest and under the pointer, where only its angle differs. While held,
    // either style is plain frameColor; FrameMouseEfectColor appears only without the gradient.
    const bool liukuväri = m_o.frameStyle == 1 && m_ilme != Kehyksen_ilme::Painettu;
    if (liukuväri)
        Piirrä_kehysliukuväri(m_kehys, m_koko, m_o.CharacterizingAngle, m_o.frameColor);
    else
        m_kehys.fill(m_ilme == Kehyksen_ilme::Kohdistettu ? m_o.FrameMouseEfectColor : m_o.frameColor);
    Tunnista_kehys();
}

void Näppäinmalli::Tunnista_kehys()
{
    constexpr std::size_t Muistettavat_kehykset = 3; // at rest, under the pointer, held
    for (const QImage& aiempi : m_kehykset) {
        // QImage compares pixels, so the resolution is checked separately. Taking the earlier copy
        // brings back its cache key.
        if (aiempi == m_kehys && aiempi.devicePixelRatio() == m_kehys.devicePixelRatio()) {
            m_kehys = aiempi;
            return;
        }
    }
    if (m_kehykset.size() == Muistettavat_kehykset)
        m_kehykset.erase(m_kehykset.begin());
    // The copy shares its pixels with m_kehys until the next draw detaches that one, so the
    // remembered frame stays unchanged.
    m_kehykset.push_back(m_kehys);
}

QImage Näppäinmalli::Kuvan_näkymä() const
{
    // The persistent image is returned whole, held or not, so in this mode the top picture does
    // not shrink under a press.
    if (m_o.TopPictureAutoRedraw)
        return m_pysyvä;
    if (!m_yläkuva.Olemassa())
        return {};
    const QImage& pinta = m_yläkuva.Työpinta();
    return m_osoitin.Painettu() ? Painettu_näkymä(pinta, Kuvan_pikselit()) : Normaalinäkymä(pinta, Kuvan_pikselit());
}

QImage Näppäinmalli::Pallon_näkymä() const
{
    if (!m_pallokuva.Olemassa())
        return {};
    const QImage& pinta = m_pallokuva.Työpinta();
    return m_osoitin.Painettu() ? Painettu_näkymä(pinta, Pallon_pikselit()) : Normaalinäkymä(pinta, Pallon_pikselit());
}

std::array<qint64, 4> Näppäinmalli::Näkymien_lähteet() const
{
    const auto tunniste = [](const QImage& kuva) { return kuva.isNull() ? 0 : kuva.cacheKey(); };
    const QImage& yläkuva = m_o.TopPictureAutoRedraw ? m_pysyvä : m_yläkuva.Työpinta();
    return {tunniste(yläkuva), tunniste(m_pallokuva.Työpinta()), m_kuvien_versio, m_osoitin.Painettu() ? 1 : 0};
}

std::vector<Napin_tapahtuma> Näppäinmalli::Liike(bool sisällä)
{
    const auto tulos = m_osoitin.Liike(sisällä);
    // The new look is in place before the events are returned, so handlers raised from them see
    // the changed model.
    Toteuta(tulos);
    return tulos.tapahtumat;
}

std::vector<Napin_tapahtuma> Näppäinmalli::Painallus()
{
    const auto tulos = m_osoitin.Painallus();
    Toteuta(tulos);
    return tulos.tapahtumat;
}

std::vector<Napin_tapahtuma> Näppäinmalli::Vapautus()
{
    const auto tulos = m_osoitin.Vapautus();
    Toteuta(tulos);
    return tulos.tapahtumat;
}

void Näppäinmalli::Käännä_kulma()
{
    // Half a turn: 45 becomes 225 and then 45 again, so entering and leaving cancel out and 0 to
    // 359 stays in range.
    m_o.CharacterizingAngle =
        m_o.CharacterizingAngle > 179 ? m_o.CharacterizingAngle - 180 : m_o.CharacterizingAngle + 180;
}

void Näppäinmalli::Toteuta(const Napin_osoitin::Tulos& tulos)
{
    // The angle turns before the frame is drawn, as the gradient reads it. Parts of the result
    // left unset change nothing.
    if (tulos.käännä_kulma && m_o.frameStyle == 1)
        Käännä_kulma();
    if (tulos.painettu_asettelu)
        Painettu_asettelu(*tulos.painettu_asettelu);
    if (tulos.kehys) {
        m_ilme = *tulos.kehys;
        Piirrä_kehys();
    }
}

void Näppäinmalli::Painettu_asettelu(bool painettu)
{
    if (!m_o.ballVisible)
        return;
    // Both layouts round the ball fully, whatever BallRounding says.
    m_pallon_pyöristys = 100;
    // The held layout is worked out from the live ball, so applying it twice would shrink the ball
    // twice; Painallus ignores a press while held, which prevents that. A ball 1000 wide at 500 in
    // a picture 3000 wide moves to 620 and becomes 920 wide. Release returns to the settings, so
    // no rounding error builds up.
    if (painettu)
        m_pallo = Painettu_pallo(m_pallo, Kuvan_alue().size());
    else
        m_pallo = QRectF(m_o.BallLeft, m_o.BallTop, m_o.BallWidth, m_o.BallWidth);
}

} // namespace orvi
