/*
 * Paints the crossword, its hint pictures and the clue, and turns mouse positions into targets for
 * the listener. Näytä hands over the model, slots and look; without a model only the backdrop is
 * painted. After a change in the model, Piirrä_ristikko compares what was last on show with the
 * present state and requests repaints of the parts that differ, which paintEvent then draws from
 * the model. Painting and hit testing use the same areas, so a click lands on what is seen.
 */
#include "exercises/crossword/window/board.h"

#include "framework/exercise/answer_marks.h"
#include "platform/ui/colours.h"
#include "platform/ui/units.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvi {

namespace {

constexpr QColor Ruudun_täyttöväri(255, 255, 128);
constexpr QColor Nykyisen_sanan_väri(192, 255, 192);
constexpr QColor Nykyisen_ruudun_väri(255, 128, 128);
constexpr QColor Ruudun_varjo(0, 0, 192);
constexpr QColor Kirjainväri(0, 0, 128);
constexpr QColor Valmis_väri(0, 128, 0);
const QColor Kehyksen_väri = withAlpha(inkColour, 70);

constexpr QPoint Varjon_siirto(1, 1);
constexpr int Tarkkeen_vara = 2;
constexpr double Pyöristys = 10;

/// The capitals whose accent would touch the top of the cell.
bool Onko_tarkkeellinen_kirjain(QChar kirjain)
{
    return QStringView(u"ÀÁÂÃÄÅÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ").contains(kirjain);
}

/// A cell with its outline and shadow.
QRect Ruudun_jälki(const QRect& ruutu)
{
    // Must cover all that Piirrä_ruutu paints, or a repaint would leave remains at the right and
    // bottom.
    return ruutu.adjusted(0, 0, 1 + Varjon_siirto.x(), 1 + Varjon_siirto.y());
}

void Piirrä_laatta(QPainter& painter, const QRect& alue, const QPen& reuna, const QColor& täyttö)
{
    painter.setPen(reuna);
    painter.setBrush(täyttö);
    // The outline is drawn centred on the path, so the path moves in by half the pen: 1.5 pixels
    // for a pen of 3. The tile then stays within its area.
    painter.drawRoundedRect(QRectF(alue) - (QMarginsF() + reuna.widthF() / 2), Pyöristys, Pyöristys);
}

} // namespace

Ristikkotaulu::Ristikkotaulu(Kuuntelija& kuuntelija, QWidget* parent) : QWidget(parent), m_kuuntelija(kuuntelija)
{
    setObjectName("pohja");
    // Without tracking, moves would arrive only while a button is held, and the pointer shape
    // would not follow.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Ristikkotaulu::Näytä(const mIsoristikko& ristikko, const Kuvapaikat& paikat, Ulkoasu ulkoasu)
{
    // Forgets a press made on the previous puzzle and requests a full repaint.
    Tyhjennä();
    m_ristikko = &ristikko;
    m_paikat = &paikat;
    m_ulkoasu = std::move(ulkoasu);
    // One entry for each letter cell, in the order of Kirjainruudut; Piirrä_ristikko walks both
    // together.
    m_näkyvät_ruudut.assign(ristikko.Ruudukko().Kirjainruudut().size(), {});
    Piirrä_ristikko();
}

void Ristikkotaulu::Tyhjennä()
{
    // This pointer guards the slots and the look as well, which keep their old values.
    m_ristikko = nullptr;
    m_painettu.reset();
    update();
}

void Ristikkotaulu::Piirrä_ristikko()
{
    if (!m_ristikko)
        return;
    for (auto näkyvä = m_näkyvät_ruudut.begin(); const QPoint paikka : m_ristikko->Ruudukko().Kirjainruudut()) {
        // The exchange stores the new look and returns the old one, so a cell is repainted only
        // when its letter or a colour has changed.
        if (const Ruudun_ulkoasu asu = Ruudun_asu(paikka); std::exchange(*näkyvä++, asu) != asu)
            update(Ruudun_jälki(Näkymä().Ruudun_alue(paikka)));
    }
    // The clue depends only on the current word. The margin takes in the text's shadow.
    if (std::exchange(m_näkyvä_sana, m_ristikko->Nykyinen_sana()) != m_ristikko->Nykyinen_sana())
        update(Näkymä().Vihjerivi + (QMargins() + 2));
    // A change of slots or frame repaints everything outside the grid area.
    if (std::exchange(m_näkyvät_paikat, *m_paikat) != *m_paikat)
        update(QRegion(rect()) - Näkymä().Pohja);
}

Ristikkotaulu::Ruudun_ulkoasu Ristikkotaulu::Ruudun_asu(QPoint paikka) const
{
    const Ristikkoruutu& ruutu = m_ristikko->Ruudukko()[paikka];
    Ruudun_ulkoasu asu{m_ulkoasu.pienet_kirjaimet ? ruutu.Kirjoitettu.toLower() : ruutu.Kirjoitettu, Kirjainväri,
                       Ruudun_täyttöväri};
    // An open cell keeps the plain letter colour; a judged one turns green or takes the colour of
    // the error mark.
    if (ruutu.Tila != Kirjaimen_tila::Avoin)
        asu.väri = ruutu.Valmis() ? Valmis_väri : Virhemerkki().Väri;
    // Once the puzzle is finished, the cursor cell falls through and gets the colour of its word.
    if (paikka == m_ristikko->Nykyinen_ruutu() && !m_ristikko->Valmis())
        asu.täyttö = Nykyisen_ruudun_väri;
    else if (ruutu.Sana(m_ristikko->Suunta()) == m_ristikko->Nykyinen_sana())
        asu.täyttö = Nykyisen_sanan_väri;
    return asu;
}

std::optional<int> Ristikkotaulu::Kuvan_sana(int paikka) const
{
    // A slot may hold a word whose pixmap is null; it then counts as empty for painting and for
    // the mouse.
    const auto sana = m_paikat->Sanat()[paikka];
    return sana && !m_ulkoasu.kuvat[*sana].isNull() ? sana : std::nullopt;
}

QRect Ristikkotaulu::Kuvan_kehys(int paikka) const
{
    const auto& alueet = Näkymä().Kuvapaikat[paikka];
    return m_paikat->Kehystetty() == paikka ? alueet.Valinta : alueet.Kehys;
}

Ristikkotaulu::Kohde Ristikkotaulu::Kohde_kohdassa(QPoint kohta) const
{
    using enum Kohde::Laji;
    if (!m_ristikko)
        return {};
    // The order decides where areas overlap: clue row, then grid, then pictures. A grid position
    // without a letter cell is reported as Pohja.
    if (Näkymä().Vihjerivi.contains(kohta))
        return {Vihjerivi};
    if (Näkymä().Pohja.contains(kohta)) {
        const QPoint ruutu = Näkymä().Ruutu_kohdassa(kohta);
        return m_ristikko->Ruudukko().Kirjainruutu(ruutu) ? Kohde{Ruutu, ruutu} : Kohde{Pohja};
    }
    for (int paikka = 0; paikka < sizeOf(Näkymä().Kuvapaikat); ++paikka) {
        if (const auto sana = Kuvan_sana(paikka); sana && Kuvan_kehys(paikka).contains(kohta))
            return {.laji = Kuva, .sana = *sana};
    }
    return {};
}

void Ristikkotaulu::mousePressEvent(QMouseEvent* event)
{
    const Kohde kohde = Kohde_kohdassa(event->pos());
    // Set before the listener is called, so that a listener that shows another puzzle also cancels
    // the pending click. Any other button cancels it too.
    m_painettu = event->button() == Qt::LeftButton ? std::optional(kohde) : std::nullopt;
    m_kuuntelija.Painettu(kohde, event->button(), event->globalPosition().toPoint());
}

void Ristikkotaulu::mouseReleaseEvent(QMouseEvent* event)
{
    // Pressing on one cell and releasing on the next gives different targets and no click. With no
    // press remembered the comparison is false, so the empty optional is not read.
    if (const auto painettu = std::exchange(m_painettu, std::nullopt); painettu == Kohde_kohdassa(event->pos()))
        m_kuuntelija.Napsautettu(*painettu);
}

void Ristikkotaulu::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press. A left double click stores no target, so
    // the release after it is not reported as another click; other buttons count as a normal
    // press.
    if (event->button() == Qt::LeftButton)
        m_kuuntelija.Kaksoisnapsautettu(Kohde_kohdassa(event->pos()));
    else
        mousePressEvent(event);
}

void Ristikkotaulu::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_ristikko)
        return;
    const Kohde kohde = Kohde_kohdassa(event->pos());
    setCursor(kohde.laji == Kohde::Laji::Kuva ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_kuuntelija.Osoitettu(kohde);
}

void Ristikkotaulu::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), paperColour);
    painter.drawPixmap(0, 0, m_ulkoasu.tausta);
    if (!m_ristikko)
        return;
    Piirrä_kirjainruudut(painter, event->region());

    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int paikka = 0; paikka < sizeOf(Näkymä().Kuvapaikat); ++paikka) {
        // This check is also what allows Piirrä_kuva to read the slot's word without testing it.
        if (Kuvan_sana(paikka) && event->region().intersects(Kuvan_kehys(paikka)))
            Piirrä_kuva(painter, paikka);
    }
    if (event->region().intersects(Näkymä().Vihjerivi))
        Piirrä_vihje(painter);
}

/// The cells come column by column, so each covers the shadows of those before it.
void Ristikkotaulu::Piirrä_kirjainruudut(QPainter& painter, const QRegion& alue) const
{
    for (const QPoint paikka : m_ristikko->Ruudukko().Kirjainruudut()) {
        if (alue.intersects(Ruudun_jälki(Näkymä().Ruudun_alue(paikka))))
            Piirrä_ruutu(painter, paikka);
    }
}

void Ristikkotaulu::Piirrä_ruutu(QPainter& painter, QPoint paikka) const
{
    const Ruudun_ulkoasu asu = Ruudun_asu(paikka);
    const QRect ruutu = Näkymä().Ruudun_alue(paikka);
    const QRect reunoineen = ruutu.adjusted(0, 0, 1, 1);
    // Three layers, each covering part of the one before: a 20 pixel cell gets a 21 pixel shadow
    // moved by one, a 21 pixel black square and a 19 pixel fill, which leaves a black line one
    // pixel wide on every side.
    painter.fillRect(reunoineen.translated(Varjon_siirto), Ruudun_varjo);
    painter.fillRect(reunoineen, Qt::black);
    painter.fillRect(ruutu.adjusted(1, 1, 0, 0), asu.täyttö);
    if (asu.kirjain.isNull())
        return;

    // Accented capitals are set one size smaller and lower to make room for the accent. Small
    // letters are not in the list and keep the normal size.
    const bool tarkkeellinen = Onko_tarkkeellinen_kirjain(asu.kirjain);
    painter.setFont(sansFont(Näkymä().Ristikon_kirjasinkoko - (tarkkeellinen ? 1 : 0), true));
    painter.setPen(asu.väri);
    painter.drawText(reunoineen.adjusted(0, tarkkeellinen ? Tarkkeen_vara : 0, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     asu.kirjain);
}

void Ristikkotaulu::Piirrä_kuva(QPainter& painter, int paikka) const
{
    const QRect kehys = Kuvan_kehys(paikka);
    const bool kehystetty = m_paikat->Kehystetty() == paikka;
    Piirrä_laatta(painter, kehys, kehystetty ? QPen(m_ulkoasu.vihjeen_väri, 3) : QPen(Kehyksen_väri, 1), Qt::white);
    // The framed picture fills the larger frame up to 6 pixels from its edge; the others use their
    // own picture area. The pixmap is scaled to fit.
    painter.drawPixmap(kehystetty ? kehys - (QMargins() + 6) : Näkymä().Kuvapaikat[paikka].Kuva,
                       m_ulkoasu.kuvat[*Kuvan_sana(paikka)]);
}

void Ristikkotaulu::Piirrä_vihje(QPainter& painter) const
{
    const QString& vihje = m_ristikko->Sana(m_ristikko->Nykyinen_sana()).Vihje;
    const QRect alue = Näkymä().Vihjerivi;
    const int tapa = Qt::AlignCenter | Qt::TextWordWrap;
    // Lightness runs from 0 to 255 and is the mean of the strongest and weakest colour part, so
    // pure yellow comes to 127 and counts as dark.
    const bool vaalea_teksti = m_ulkoasu.vihjeen_väri.lightness() > 160;
    painter.setFont(sansFont(Näkymä().Vihjeen_kirjasinkoko, true));
    // In a box the tile contrasts with the text. Without one, a black copy shifted by a pixel does
    // that job, solid behind light text and faint behind dark; it must be drawn before the text
    // itself.
    if (m_ulkoasu.vihje_laatikossa) {
        Piirrä_laatta(painter, alue, QPen(Kehyksen_väri, 1), vaalea_teksti ? inkColour : paperColour);
    } else {
        painter.setPen(QColor(0, 0, 0, vaalea_teksti ? 255 : 60));
        painter.drawText(alue.translated(Varjon_siirto), tapa, vihje);
    }
    painter.setPen(m_ulkoasu.vihjeen_väri);
    painter.drawText(alue, tapa, vihje);
}

} // namespace orvi
