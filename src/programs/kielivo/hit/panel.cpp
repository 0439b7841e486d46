/*
 * Draws the hit device and turns mouse events into calls on its listener. Näytä hands over a run
 * and a layout, from which the picture ring, the card pixmaps and the device images are made; the
 * later methods rely on that. Alue is the one source of where a part is: painting, hit testing and
 * partial repaints go through it, and an empty area means that the part is neither drawn nor hit.
 * A left press stores the part and the pointer's place in m_ote, moves update it, and the release
 * reads it and clears it.
 */
#include "programs/kielivo/hit/panel.h"

#include "framework/exercise/answer_marks.h"
#include "platform/ui/colours.h"
#include "platform/ui/pictures.h"
#include "platform/ui/units.h"
#include "programs/kielivo/hit/cards.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace orvi {
namespace {

// fromBgr takes red from the lowest byte, so 0xE0FFFF is a pale yellow and 0xC00000 a dark blue.
constexpr QColor Tekstin_väri = fromBgr(0xE0FFFF);
constexpr QColor Valitun_väri = fromBgr(0xC00000);
/// A wrong hit darkens the current label, dark red on the panel's pale labels.
constexpr Virhemerkki Osuman_virhemerkki{fromBgr(0x80)};
constexpr int Nupin_leveys = 15;
constexpr QMargins kuulokkeiden_reunus(6, 6, 6, 6);
constexpr QMargins raahattavan_reunus(10, 2, 10, 2);

} // namespace

Osumapaneeli::Osumapaneeli(Kuuntelija& kuuntelija, mKuvaPaketti& kuvat, const Nopeuden_valitsin& nopeus,
                           QWidget* parent)
    : QWidget(parent), m_kuuntelija(kuuntelija), m_kuvapaketit(kuvat), m_nopeus(nopeus)
{
    // Without tracking Qt sends moves only while a button is down, and Osoitettu would not hear of
    // a pointer that merely passes over.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must cover all of the area that it is
    // asked to paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Osumapaneeli::Näytä(const Osuma& harjoitus, Osuma_asettelu asettelu)
{
    // Only the address is kept, so the run must stay in place for as long as the panel shows it.
    // The run and the layout are set first because the steps below read both.
    m_harjoitus = &harjoitus;
    m_asettelu = std::move(asettelu);
    m_ote.reset();
    const int kuvia = sizeOf(harjoitus.Kuvat());
    // The ring counts in twips and the layout in pixels, hence the conversion of the band's width.
    m_rata = Osumarata(kuvia, m_asettelu.Kuvan_koko, toTwips(m_asettelu.Osuma_Pohja.width()));
    m_kortit.resize(kuvia);
    for (int kuva = 0; kuva < kuvia; ++kuva)
        Päivitä_kuva(kuva);
    Lataa_Osumakuvat();
    update();
}

void Osumapaneeli::Lataa_Osumakuvat()
{
    // Device, slider and headphones are fetched for the present size, so a new size needs a new
    // load.
    m_laite = m_kuvapaketit.Näytä_pakettikuva("osuma.KIZ", "Osumalaite1.jpg", size());
    m_liuku = m_kuvapaketit.Näytä_pakettikuva("osuma.KIZ", "Osumanappi1.jpg",
                                              {Nupin_leveys, m_asettelu.Nopeus_pohja.height()});
    const QImage maski = m_kuvapaketit.Kuva("osuma.KIZ", "Osumavalitsinmaski.bmp");
    const QSize kuulokkeet = (m_asettelu.Kuuntelu_pohja - kuulokkeiden_reunus).size();
    for (const int asento : {0, 1}) {
        const QImage valitsin = m_kuvapaketit.Kuva("osuma.KIZ", QString("Osumavalitsin1%1.bmp").arg(asento + 1));
        // If the mask or the chooser picture is missing, the picture is kept as it came.
        m_valitsin[asento] = maski.isNull() || valitsin.isNull() ? valitsin : masked(valitsin, maski);
        m_kuulokkeet[asento] =
            m_kuvapaketit.Näytä_pakettikuva("Sovellus.KIZ", QString("KUULOKKEET%1.JPG").arg(asento + 1), kuulokkeet);
    }
}

void Osumapaneeli::Näytä_tyypin_valinta(bool näkyvissä)
{
    m_valinta_näkyy = näkyvissä;
    update();
}

std::optional<int> Osumapaneeli::Siirrä_kuvia(int askel)
{
    // Asking for the band alone lets paintEvent skip the device, the labels and the controls. The
    // ring moves on even while the chooser hides it.
    if (!m_valinta_näkyy)
        update(m_asettelu.Osuma_Pohja);
    return m_rata.Siirrä(askel);
}

void Osumapaneeli::Päivitä_kuva(int kuva)
{
    const Osuma::Kuva& tila = m_harjoitus->Kuvat()[kuva];
    // The card is a stored pixmap, so a change in the model stays unseen until this runs for that
    // picture.
    m_kortit[kuva] = Hae_osumakuva(m_kuvapaketit, m_harjoitus->Osumapaikat()[tila.Paikka], tila.Osuttu, m_asettelu);
}

QRect Osumapaneeli::Alue(Osa osa) const
{
    const auto jos = [](bool näkyy, QRect alue) { return näkyy ? alue : QRect(); };
    const bool pelataan = !m_valinta_näkyy;
    const bool kuunnellaan = m_harjoitus->Tila() == Osumatila::Kuuntelu;
    switch (osa.laji) {
    case Laji::Kuva:
        // The cut with the band keeps the part of a picture beyond the edge from being hit.
        return jos(pelataan, Kuvan_alue(osa.numero) & m_asettelu.Osuma_Pohja);
    case Laji::Teksti:
        return jos(pelataan && !kuunnellaan, Tekstin_alue(osa.numero));
    case Laji::Kuulokkeet:
        return jos(kuunnellaan && !m_harjoitus->Valmis(), m_asettelu.Kuuntelu_pohja);
    case Laji::Kuuntelutyyppi:
        return jos(m_valinta_näkyy && m_valinta_sallittu, m_asettelu.Kuuntelutyyppi);
    case Laji::Tekstityyppi:
        return jos(m_valinta_näkyy && m_valinta_sallittu, m_asettelu.Tekstityyppi);
    case Laji::Miinus:
        return m_asettelu.Miinus;
    case Laji::Plus:
        return m_asettelu.Plus;
    case Laji::Nopeuspohja:
        return m_asettelu.Nopeus_pohja;
    case Laji::Liuku:
        return jos(pelataan, Liukusäätimen_alue());
    case Laji::Tausta:
        break;
    }
    return rect();
}

Osumapaneeli::Osa Osumapaneeli::Osa_kohdassa(QPoint kohta) const
{
    // The first match wins, so the order settles overlaps: the slider must precede the trough that
    // it lies on. Where nothing matches, the default Osa stands for the background.
    std::vector<Osa> osat{{Laji::Kuuntelutyyppi}, {Laji::Tekstityyppi}, {Laji::Kuulokkeet}, {Laji::Miinus},
                          {Laji::Plus},           {Laji::Liuku},        {Laji::Nopeuspohja}};
    for (int kuva = 0; kuva < sizeOf(m_kortit); ++kuva)
        osat.push_back({Laji::Kuva, kuva});
    for (int teksti = 0; teksti < sizeOf(m_harjoitus->Tekstit()); ++teksti)
        osat.push_back({Laji::Teksti, teksti});
    const auto osa = std::ranges::find_if(osat, [&](Osa ehdokas) { return Alue(ehdokas).contains(kohta); });
    return osa == osat.end() ? Osa() : *osa;
}

QRect Osumapaneeli::Kuvan_alue(int kuva) const
{
    return toPixels(QRectF(m_rata.Alue(kuva))).translated(m_asettelu.Osuma_Pohja.topLeft());
}

const QString& Osumapaneeli::Teksti(int teksti) const
{
    // The label must have a word, as the slot is read unchecked. Callers first test the slot or
    // the label's area.
    return m_harjoitus->Osumapaikat()[*m_harjoitus->Tekstit()[teksti]].Teksti;
}

/// A label is as wide as its text, in the middle of its box.
QRect Osumapaneeli::Tekstin_alue(int teksti) const
{
    if (!m_harjoitus->Tekstit()[teksti])
        return {};
    const QRect laatikko = m_asettelu.Tekstilaatikot[teksti];
    const int leveys = measureText(Teksti(teksti), Tekstifontti()).width();
    // A text 80 wide in a box 200 wide that starts at 100 begins at 100 + (200 - 80) / 2 = 160.
    return {laatikko.left() + (laatikko.width() - leveys) / 2, laatikko.top(), leveys, laatikko.height()};
}

double Osumapaneeli::Liukusäätimen_osuus() const
{
    const double matka = m_asettelu.Nopeus_pohja.width() - Nupin_leveys;
    // The model keeps its speed during a drag, and the pointer's travel is added here. With a
    // trough of 215 the knob can travel 200, so a share of 0.5 pulled 50 to the right gives 0.75.
    const int veto = Pidetään(Laji::Liuku) ? (m_ote->kohta - m_ote->alku).x() : 0;
    return std::clamp(m_nopeus.Osuus() + veto / matka, 0.0, 1.0);
}

QRect Osumapaneeli::Liukusäätimen_alue() const
{
    const QRect pohja = m_asettelu.Nopeus_pohja;
    return {pohja.left() + roundToEven(Liukusäätimen_osuus() * (pohja.width() - Nupin_leveys)), pohja.top(),
            Nupin_leveys, pohja.height()};
}

/// Empty unless a label is being dragged.
QRect Osumapaneeli::Raahattavan_alue() const
{
    // A pull shorter than Qt's drag distance still counts as a click, and no floating label is
    // drawn for it.
    if (!Pidetään(Laji::Teksti) || (m_ote->kohta - m_ote->alku).manhattanLength() < QApplication::startDragDistance())
        return {};
    return Alue(m_ote->osa).translated(m_ote->kohta - m_ote->alku) + raahattavan_reunus;
}

void Osumapaneeli::mousePressEvent(QMouseEvent* event)
{
    const Osa osa = Osa_kohdassa(event->pos());
    // Any press drops the old grip, but only the left button makes a new one. The listener is
    // called last, when the panel's own state is complete.
    m_ote.reset();
    if (event->button() == Qt::LeftButton)
        m_ote = {osa, event->pos(), event->pos()};
    update();
    m_kuuntelija.Painettu(osa, event->button(), event->pos());
}

void Osumapaneeli::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so the press is handled here to give the
    // coming release its grip.
    mousePressEvent(event);
    if (Pidetään(Laji::Teksti))
        m_kuuntelija.Tekstiä_kaksoisnapsautettu();
}

void Osumapaneeli::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_ote) {
        m_kuuntelija.Osoitettu(Osa_kohdassa(event->pos()));
        return;
    }
    // Evaluated before and after the pointer's place changes, so that both the old and the new
    // area are repainted.
    const auto liikkuva = [this] { return Pidetään(Laji::Teksti) ? Raahattavan_alue() : Alue(m_ote->osa); };
    update(liikkuva());
    m_ote->kohta = event->pos();
    update(liikkuva());
}

void Osumapaneeli::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_ote || event->button() != Qt::LeftButton)
        return;
    m_ote->kohta = event->pos();
    // Must be read while the grip still exists, since the drag counts towards the share only as
    // long as the slider is held.
    const double osuus = Liukusäätimen_osuus();
    const Osa painettu = std::exchange(m_ote, std::nullopt)->osa;
    const Osa alla = Osa_kohdassa(event->pos());
    update();
    // The slider reports its share wherever it is let go. Otherwise the release must fall on the
    // pressed part, or a label on a picture, which then counts as a click on the picture.
    if (painettu.laji == Laji::Liuku)
        m_kuuntelija.Liuku_vedetty(osuus);
    else if (alla == painettu || (painettu.laji == Laji::Teksti && alla.laji == Laji::Kuva))
        m_kuuntelija.Napsautettu(alla);
}

void Osumapaneeli::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Nearly every frame changes the band alone.
    if (m_valinta_näkyy || !m_asettelu.Osuma_Pohja.contains(event->rect())) {
        // With no device picture, grey fills the panel, which Qt has not cleared.
        if (m_laite.isNull())
            painter.fillRect(rect(), Qt::gray);
        painter.drawPixmap(0, 0, m_laite);
        Piirrä_tekstit(painter);
        Piirrä_säätimet(painter);
    }
    if (m_valinta_näkyy)
        Piirrä_tyypin_valinta(painter);
    else
        Piirrä_rata(painter);
    Piirrä_raahattava(painter);
}

void Osumapaneeli::Piirrä_rata(QPainter& painter) const
{
    // The clip to the band must not outlive this method, or a label dragged outside the band would
    // be cut off.
    painter.save();
    painter.setClipRect(m_asettelu.Osuma_Pohja);
    painter.fillRect(m_asettelu.Osuma_Pohja, Qt::white);
    for (int kuva = 0; kuva < sizeOf(m_kortit); ++kuva)
        painter.drawPixmap(Kuvan_alue(kuva).topLeft(), m_kortit[kuva]);
    painter.restore();
}

void Osumapaneeli::Piirrä_tekstit(QPainter& painter) const
{
    painter.setFont(Tekstifontti());
    const QColor valittu = m_harjoitus->Valittu_väärin() ? Osuman_virhemerkki.Väri : Valitun_väri;
    for (int teksti = 0; teksti < sizeOf(m_harjoitus->Tekstit()); ++teksti) {
        const QRect alue = Alue({Laji::Teksti, teksti});
        // A hidden label or one without a word stops here, before Teksti would read its slot.
        if (alue.isEmpty())
            continue;
        painter.setPen(teksti == m_harjoitus->Valittu_teksti() ? valittu : Tekstin_väri);
        painter.drawText(alue, Qt::AlignCenter | Qt::TextDontClip, Teksti(teksti));
    }
}

void Osumapaneeli::Piirrä_säätimet(QPainter& painter) const
{
    if (const QRect liuku = Alue({Laji::Liuku}); !liuku.isEmpty())
        painter.drawPixmap(liuku.topLeft(), m_liuku);
    if (const QRect pohja = Alue({Laji::Kuulokkeet}); !pohja.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(pohja, 14, 14);
        // The bool serves as index: 0 is the picture at rest, 1 the pressed one, shown while the
        // pointer stays inside.
        painter.drawPixmap((pohja - kuulokkeiden_reunus).topLeft(), m_kuulokkeet[Alhaalla(Laji::Kuulokkeet)]);
    }
}

void Osumapaneeli::Piirrä_tyypin_valinta(QPainter& painter) const
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(m_asettelu.Tyypin_valinta, m_valitsin[0]);
    if (Alhaalla(Laji::Kuuntelutyyppi) || Alhaalla(Laji::Tekstityyppi)) {
        // The whole pressed picture is drawn, but the clip lets through just the half held down.
        // The clip may stay set, as no label can be dragged while a chooser part is held.
        painter.setClipRect(Alue(m_ote->osa));
        painter.drawImage(m_asettelu.Tyypin_valinta, m_valitsin[1]);
    }
}

void Osumapaneeli::Piirrä_raahattava(QPainter& painter) const
{
    const QRect alue = Raahattavan_alue();
    if (alue.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(Tekstifontti());
    painter.setPen(Valitun_väri);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRoundedRect(QRectF(alue).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.drawText(alue, Qt::AlignCenter, Teksti(m_ote->osa.numero));
}

} // namespace orvi
