/*
 * Draws the two speakers' sides and the middle column of turns in a conversation exercise, and
 * turns mouse actions on them into calls on the run, m_kulku. The widgets hold little state:
 * rectangles, font sizes, pictures and the run belong to the window, and painting reads them
 * afresh. An action changes the run first; then the window's Päivitä, called directly or through
 * Toteuta, brings the view up to date. Layout rectangles are in twips from the work area's corner
 * and become widget pixels just before use. The geometry methods need a finished layout.
 */
#include "programs/mettiset/games/conversation_views.h"

#include "framework/exercise/answer_marks.h"
#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"
#include "platform/ui/units.h"
#include "programs/mettiset/shared/text_fitting.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvi {

namespace {

constexpr QColor Keltainen(255, 255, 128);
constexpr QColor Harmaa(192, 192, 192);
constexpr QColor Vihreä(0, 128, 0);
constexpr QColor Oliivi(192, 192, 0);

QColor Valinnan_pohja(Keskustelun_kulku::Valinta ilme)
{
    switch (ilme) {
    case Keskustelun_kulku::Valinta::Valittu:
        return Keltainen;
    case Keskustelun_kulku::Valinta::Oikein:
        return Vihreä;
    case Keskustelun_kulku::Valinta::Väärin:
        return Virhemerkki().Väri;
    default:
        return Qt::transparent;
    }
}

} // namespace

QRect Pikseleinä(const QRect& twipit)
{
    return toPixels(QRectF(twipit));
}

// Carries one running colour through the text and pushes it once per character, so the result is
// as long as the text. For "ab,c" with just the "a" classed 'P', the result is red, red, black,
// black.
std::vector<QColor> Palautteen_värit(const Vastauksen_tuomio& tuomio)
{
    std::vector<QColor> värit;
    QColor väri = Qt::black;
    for (qsizetype i = 0; i < tuomio.teksti.size(); ++i) {
        // The classes may be shorter than the text; past their end a null character matches no
        // class and the running colour goes on.
        const QChar luokka = i < tuomio.luokat.size() ? tuomio.luokat[i] : QChar();
        if (luokka == u'V')
            väri = Vihreä;
        else if (luokka == u'K')
            väri = Oliivi;
        else if (luokka == u'P')
            väri = Virhemerkki().Väri;
        // Tested after the class, so a comma is black even when it is classed, and unmarked text
        // after it stays black.
        if (tuomio.teksti[i] == u',')
            väri = Qt::black;
        värit.push_back(väri);
    }
    return värit;
}

frmTokaDialogi::Puoli::Puoli(frmTokaDialogi& ikkuna, int puhuja) : QWidget(&ikkuna), m_ikkuna(ikkuna), m_puhuja(puhuja)
{
    // Without tracking Qt sends moves only while a button is down, and the cursor, tooltip and
    // status text would not follow a plain hover.
    setMouseTracking(true);
}

QRect frmTokaDialogi::Puoli::Alue() const
{
    const auto& a = m_ikkuna.m_asettelu;
    // Side 1 ends where the middle column begins. QRect::right() is left + width - 1, hence the +
    // 1: a column with left 100 and width 50 has right() 149, and side 2 starts at 150.
    return m_puhuja == 1 ? QRect(0, 0, a.keski.left(), a.keski.height())
                         : QRect(a.keski.right() + 1, 0, a.kaistat[1].width(), a.keski.height());
}

QRect frmTokaDialogi::Puoli::Omana(const QRect& twipit) const
{
    // The shift to the side's own corner is done in twips, before the conversion, as both
    // rectangles are layout ones.
    return Pikseleinä(twipit.translated(-Alue().topLeft()));
}

const Keskusteluasettelu::Puoli& frmTokaDialogi::Puoli::Osat() const
{
    // Speakers are numbered from 1 and the arrays from 0. Speaker 0, the narrator, has no side.
    return m_ikkuna.m_asettelu.puolet.at(static_cast<size_t>(m_puhuja - 1));
}

QRect frmTokaDialogi::Puoli::Vaihtoehtopaneeli() const
{
    // Reading has a separate panel for the options; in the other variants they lie on the
    // instruction panel.
    return m_ikkuna.m_kulku->Muoto() == Keskustelun_kulku::Muunnelma::Lue_ja_valitse ? Osat().vaihtoehdot : Osat().ohje;
}

QRect frmTokaDialogi::Puoli::Vaihtoehdon_alue(int paikka) const
{
    // The option boxes are stored relative to their panel, so the same boxes serve both sides and
    // both panels.
    return Omana(m_ikkuna.m_asettelu.vaihtoehtolaatikot.at(static_cast<size_t>(paikka))
                     .translated(Vaihtoehtopaneeli().topLeft()));
}

std::optional<int> frmTokaDialogi::Puoli::Vaihtoehto_kohdassa(QPoint kohta) const
{
    // Options that are not on offer can't be hit, which keeps presses, double-clicks and hover
    // hints off an idle side.
    if (!Vaihtoehdot_näkyvissä())
        return std::nullopt;
    for (int i = 0; i < static_cast<int>(m_ikkuna.m_kulku->Vaihtoehdot().size()); ++i)
        if (Vaihtoehdon_alue(i).contains(kohta))
            return i;
    return std::nullopt;
}

bool frmTokaDialogi::Puoli::Vaihtoehdot_näkyvissä() const
{
    const Keskustelun_kulku& kulku = *m_ikkuna.m_kulku;
    // Both the panel and the current turn must be this side's before its options react to the
    // mouse.
    return kulku.Muoto() != Keskustelun_kulku::Muunnelma::Kirjoita && kulku.Paneelin_puhuja() == m_puhuja &&
           kulku.Nykyinen().Puhuja == m_puhuja;
}

void frmTokaDialogi::Puoli::paintEvent(QPaintEvent*)
{
    // A paint can arrive while no conversation is loaded, as Lataa empties m_kulku before filling
    // it.
    if (!m_ikkuna.m_kulku)
        return;
    const Keskustelun_kulku& kulku = *m_ikkuna.m_kulku;
    QPainter piirtäjä(this);
    Korosta_puhujan_palsta(piirtäjä, kulku.Korostettu_puhuja());

    const auto& osat = Osat();
    piirtäjä.fillRect(Omana(osat.reunus), Qt::white);
    // The faded copies are prepared at loading, so changing the speaker is just a choice between
    // two sets.
    const auto& kuvat = kulku.Haalistettu(m_puhuja) ? m_ikkuna.m_haalistetut : m_ikkuna.m_kuvat;
    if (const QImage& kuva = kuvat.at(static_cast<size_t>(m_puhuja - 1)); !kuva.isNull()) {
        piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform);
        piirtäjä.drawImage(Omana(osat.kuva), kuva);
        piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    // From here on is panel content, which belongs to one speaker at a time; the other side ends
    // with its name and picture.
    if (kulku.Paneelin_puhuja() != m_puhuja)
        return;
    const bool kirjoittaen = kulku.Muoto() == Keskustelun_kulku::Muunnelma::Kirjoita;
    const bool lukien = kulku.Muoto() == Keskustelun_kulku::Muunnelma::Lue_ja_valitse;
    // Typing has no options: its panel shows only for a turn with an instruction.
    if (kirjoittaen && kulku.Nykyinen().Ohje.isEmpty())
        return;
    // Painted before the options, because outside reading they are drawn on top of this panel.
    Piirrä_ohje(piirtäjä, kirjoittaen);
    if (kirjoittaen)
        return;
    if (lukien)
        drawTiled(piirtäjä, Omana(osat.vaihtoehdot), m_ikkuna.m_palvelut.kuvat.Pinnoite(27));
    Piirrä_vaihtoehdot(piirtäjä, lukien);
}

void frmTokaDialogi::Puoli::mousePressEvent(QMouseEvent* event)
{
    const auto paikka = Vaihtoehto_kohdassa(event->position().toPoint());
    // The run may refuse the mark; then no drag starts and nothing is redrawn.
    if (paikka && m_ikkuna.m_kulku->Merkitse(*paikka)) {
        m_raahattu = paikka;
        m_ikkuna.Päivitä();
    }
}

void frmTokaDialogi::Puoli::mouseReleaseEvent(QMouseEvent* event)
{
    // The drag is cleared before the drop is handled. Qt sends the release to the widget that was
    // pressed, so the point may lie outside this side and is mapped to the window, where Pudotettu
    // decides whether it hit the column.
    if (std::exchange(m_raahattu, std::nullopt))
        m_ikkuna.Pudotettu(mapTo(&m_ikkuna, event->position().toPoint()));
}

void frmTokaDialogi::Puoli::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press of a double-click has already marked the option and its release came to
    // Pudotettu, which ignores points outside the column. This handler does not set m_raahattu, so
    // the second release drops nothing.
    if (const auto paikka = Vaihtoehto_kohdassa(event->position().toPoint()))
        m_ikkuna.Toteuta(m_ikkuna.m_kulku->Valitse(*paikka));
}

void frmTokaDialogi::Puoli::mouseMoveEvent(QMouseEvent* event)
{
    const bool lukien = m_ikkuna.m_kulku->Muoto() == Keskustelun_kulku::Muunnelma::Lue_ja_valitse;
    const auto paikka = Vaihtoehto_kohdassa(event->position().toPoint());
    if (paikka && lukien)
        m_ikkuna.Näytä_tila(544);
    // A drag in progress outranks the option under the pointer, so the closed hand stays on while
    // the mouse is over empty space.
    setCursor(m_raahattu ? Qt::ClosedHandCursor : paikka ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QString vihje = lukien && paikka ? m_ikkuna.m_palvelut.viestit.Hae_viesti(543) : QString();
    // Moves come in a stream; the tooltip is set again only when its text changes.
    if (toolTip() != vihje)
        m_ikkuna.Aseta_tooltip(*this, vihje);
}

void frmTokaDialogi::Puoli::Korosta_puhujan_palsta(QPainter& piirtäjä, int puhuja)
{
    // The whole side is wiped first, so the old band colour does not remain when the speaker goes
    // back to 0.
    piirtäjä.fillRect(rect(), m_ikkuna.palette().window());
    if (puhuja != 0)
        piirtäjä.fillRect(Omana(m_ikkuna.m_asettelu.kaistat.at(static_cast<size_t>(m_puhuja - 1))),
                          puhuja == m_puhuja ? Keltainen : Harmaa);
    Piirrä_nimi(piirtäjä);
}

void frmTokaDialogi::Puoli::Piirrä_nimi(QPainter& piirtäjä)
{
    const auto& a = m_ikkuna.m_asettelu;
    const Keskustelu& sisältö = m_ikkuna.m_kulku->Sisältö();
    const QString& nimi = m_puhuja == 1 ? sisältö.Puhujan1_nimi : sisältö.Puhujan2_nimi;
    const QFont fontti = sansFont(m_ikkuna.m_nimien_koko);
    piirtäjä.setFont(fontti);
    piirtäjä.setPen(inkColour);
    const QFontMetrics mitat(fontti);
    // Both sides take the height from side 1's listen button, which keeps the two names on one
    // line.
    const int ylä = toPixels(a.puolet[0].kuuntelu.top()) - Alue().top() / twipsPerPixel;
    // nimen_x is the left edge of the first name but the right edge of the second: with the edge
    // at 200 pixels, a 60 pixel wide second name starts at 140.
    const int x = m_puhuja == 1 ? toPixels(Osat().nimen_x - Alue().left())
                                : toPixels(Osat().nimen_x - Alue().left()) - mitat.horizontalAdvance(nimi);
    // drawText with a point takes the baseline, so the ascent is added to the top.
    piirtäjä.drawText(QPoint(x, ylä + mitat.ascent()), nimi);
}

void frmTokaDialogi::Puoli::Piirrä_ohje(QPainter& piirtäjä, bool kirjoittaen)
{
    const auto& osat = Osat();
    const QString& ohjeteksti = m_ikkuna.m_kulku->Nykyinen().Ohje;
    const QRect ohje = Omana(osat.ohje);
    // Drawn even without an instruction, since the options may need the panel under them.
    drawTiled(piirtäjä, ohje, m_ikkuna.m_palvelut.kuvat.Pinnoite(63));
    if (ohjeteksti.isEmpty())
        return;
    piirtäjä.save();
    // The text box is built from the panel's size alone and so starts at 0, 0; moving the painter
    // puts it in place.
    piirtäjä.translate(ohje.topLeft());
    piirtäjä.setPen(inkColour);
    // Typing writes every instruction in the one size that the longest fits; reading fits each its own.
    const double alku = kirjoittaen ? m_ikkuna.m_ohjeen_koko : 40;
    // With m_ohjeen_koko at 14, typing passes 14 for both sizes, which leaves no range to fit in;
    // otherwise 8 and 40 are passed.
    Piirrä_teksti_rivitettynä(piirtäjä, Ohjeen_laatikko(osat.ohje.size()), ohjeteksti, sansFont(10),
                              kirjoittaen ? alku : 8, alku);
    piirtäjä.restore();
}

void frmTokaDialogi::Puoli::Piirrä_vaihtoehdot(QPainter& piirtäjä, bool lukien)
{
    const Keskustelun_kulku& kulku = *m_ikkuna.m_kulku;
    const QRect paneeli = Omana(Vaihtoehtopaneeli());
    const QFont fontti = sansFont(m_ikkuna.m_vaihtoehtojen_koko);
    piirtäjä.setFont(fontti);
    // The gap between an option and its separator, as a share of the panel's height: at 0.02 a
    // panel of 6000 twips gives 120 twips.
    const double f = lukien ? 0.02 : 0.01;
    for (int i = 0; i < static_cast<int>(kulku.Vaihtoehdot().size()); ++i) {
        const QRect alue = Vaihtoehdon_alue(i);
        const auto ilme = kulku.Vaihtoehdon_ilme(i);
        // In reading the highlight runs across the whole panel, otherwise it covers just the
        // option's box.
        if (ilme != Keskustelun_kulku::Valinta::Tavallinen)
            piirtäjä.fillRect(lukien ? QRect(paneeli.left(), alue.top(), paneeli.width(), alue.height()) : alue,
                              Valinnan_pohja(ilme));
        piirtäjä.setPen(ilme == Keskustelun_kulku::Valinta::Oikein || ilme == Keskustelun_kulku::Valinta::Väärin
                            ? Qt::white
                            : Qt::black);
        // The size was fitted to the box with the text wrapped at its width, so it is drawn so.
        piirtäjä.drawText(alue, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                          kulku.Vaihtoehdot()[static_cast<size_t>(i)].Teksti);
        // A separator under every option.
        const int y = alue.bottom() + 1 + toPixels(f * Vaihtoehtopaneeli().height());
        piirtäjä.setPen(QPen(inkColour, 1));
        piirtäjä.drawLine(paneeli.left(), y, paneeli.right(), y);
    }
}

frmTokaDialogi::Palsta::Palsta(frmTokaDialogi& ikkuna) : QWidget(&ikkuna), m_ikkuna(ikkuna)
{
    setMouseTracking(true);
}

std::optional<QRect> frmTokaDialogi::Palsta::Vuoron_alue(int t) const
{
    const Keskustelun_kulku& kulku = *m_ikkuna.m_kulku;
    const auto& laatikot = m_ikkuna.m_asettelu.vuorolaatikot;
    // The box index of turn t, counted from the top of the view: scrolled by 2, turn 4 is in box 1
    // and turn 2 gives -1, which is out of view.
    const int j = t - 1 - kulku.Vieritys();
    if (j < 0 || j >= static_cast<int>(laatikot.size()))
        return std::nullopt;
    return Pikseleinä(laatikot[static_cast<size_t>(j)]);
}

std::optional<int> frmTokaDialogi::Palsta::Vuoro_kohdassa(QPoint kohta) const
{
    // Hidden turns are passed over although they have a box, so a click or a drop there does not
    // reveal them.
    for (int t = 1; t <= m_ikkuna.m_kulku->Vuoroja(); ++t)
        if (const auto alue = Vuoron_alue(t);
            alue && alue->contains(kohta) && m_ikkuna.m_kulku->Vuoron_ilme(t) != Keskustelun_kulku::Ilme::Piilossa)
            return t;
    return std::nullopt;
}

void frmTokaDialogi::Palsta::paintEvent(QPaintEvent*)
{
    if (!m_ikkuna.m_kulku)
        return;
    const Keskustelun_kulku& kulku = *m_ikkuna.m_kulku;
    QPainter piirtäjä(this);
    piirtäjä.drawPixmap(0, 0, tausta);
    piirtäjä.setFont(sansFont(m_ikkuna.m_vuorojen_koko));
    for (int t = 1; t <= kulku.Vuoroja(); ++t) {
        const auto alue = Vuoron_alue(t);
        const auto ilme = kulku.Vuoron_ilme(t);
        if (!alue || ilme == Keskustelun_kulku::Ilme::Piilossa)
            continue;
        if (ilme == Keskustelun_kulku::Ilme::Avoin || ilme == Keskustelun_kulku::Ilme::Ratkaistu) {
            piirtäjä.fillRect(*alue, ilme == Keskustelun_kulku::Ilme::Avoin ? Keltainen : Vihreä);
            piirtäjä.setPen(QPen(Qt::black, 1));
            // A one pixel pen draws the right and bottom edges just outside the rectangle; the -1
            // keeps the frame inside the box.
            piirtäjä.drawRect(alue->adjusted(0, 0, -1, -1));
        }
        // An open turn shows an empty yellow box; its line is the answer and is not written before
        // it is solved.
        if (ilme == Keskustelun_kulku::Ilme::Avoin)
            continue;
        piirtäjä.setPen(ilme == Keskustelun_kulku::Ilme::Ratkaistu ? Qt::white : inkColour);
        // Sovita_vuorojen_fonttikoko takes the same 6 pixels a side off the box when it fits the
        // font, so change the two together.
        piirtäjä.drawText(alue->adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                          kulku.Vuoro(t).Repliikki);
    }
    // The reply box paints no background of its own: white while typing, green once right.
    if (m_ikkuna.m_vastaus->isVisible()) {
        // The reply box is a child of this column, so its geometry is already in the column's
        // coordinates.
        const QRect laatikko = m_ikkuna.m_vastaus->geometry();
        piirtäjä.fillRect(laatikko, kulku.Vastaus_lukittu() ? Vihreä : QColor(Qt::white));
        piirtäjä.setPen(QPen(Qt::black, 1));
        piirtäjä.drawRect(laatikko.adjusted(0, 0, -1, -1));
    }
}

void frmTokaDialogi::Palsta::mousePressEvent(QMouseEvent* event)
{
    if (const auto t = Vuoro_kohdassa(event->position().toPoint())) {
        m_ikkuna.m_kulku->Napsauta_vuoroa(*t);
        m_ikkuna.Päivitä();
    }
}

void frmTokaDialogi::Palsta::mouseMoveEvent(QMouseEvent* event)
{
    const auto t = Vuoro_kohdassa(event->position().toPoint());
    // No turn under the pointer counts as hidden, which clears the hint by the same path. Solved
    // turns and narration offer listening.
    const auto ilme = t ? m_ikkuna.m_kulku->Vuoron_ilme(*t) : Keskustelun_kulku::Ilme::Piilossa;
    const bool kuunneltava = ilme == Keskustelun_kulku::Ilme::Ratkaistu || ilme == Keskustelun_kulku::Ilme::Kertoja;
    if (kuunneltava)
        m_ikkuna.Näytä_tila(542);
    const QString vihje = kuunneltava ? m_ikkuna.m_palvelut.viestit.Hae_viesti(541) : QString();
    if (toolTip() != vihje)
        m_ikkuna.Aseta_tooltip(*this, vihje);
}

} // namespace orvi
