/*
 * Shows texts on the gap window's page, and on the exercise text draws what plain text cannot:
 * hint boxes, missing-character marks, widened wrong choices and the frame round a word. Keys go
 * to the controller, after which a signal tells the window. Päivitä then fetches colours and caret
 * from the controller and the exercise, while painting works out the boxes and marks afresh each
 * time. Text positions count characters in the document, whereas rectangles are in viewport
 * pixels, so sizes taken from fonts and text lines must be multiplied by the zoom.
 */
#include "exercises/gapfill/window/gap_view.h"

#include "exercises/gapfill/engine/layout.h"
#include "exercises/gapfill/engine/typing.h"
#include "framework/exercise/answer_marks.h"
#include "platform/richtext/document.h"
#include "platform/ui/fonts.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace orvi {

namespace {

// The hint's share of the gap's size on the screen: a gap showing at 18 points gets a 12-point
// hint.
constexpr double Vihjeen_koko = 2.0 / 3;
constexpr double Sanarajan_väli = 3;

} // namespace

// The rules are kept by reference and read again at every resize, so they must outlive the view.
Sivunäkymä::Sivunäkymä(QTextDocument& asiakirja, const Aukkosäännöt& säännöt, QWidget* parent)
    : TextView(asiakirja, Sivu(säännöt), parent), m_säännöt(säännöt)
{
    // A scroll bar that came and went would change the zoom under the pupil's hands.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The instructions begin with an empty line, which is margin enough on the screen.
    setMargins({double(säännöt.Vasen_reunus), 0, Aukkosivun_reunus, Aukkosivun_reunus});
}

PageSetup Sivunäkymä::Sivu(const Aukkosäännöt& säännöt)
{
    // Printing starts from this page too, so a change here also changes the paper. The top margin
    // is kept here and removed only for the screen.
    return {Aukkosivu, {double(säännöt.Vasen_reunus), Aukkosivun_reunus, Aukkosivun_reunus, Aukkosivun_reunus}};
}

void Sivunäkymä::Aseta_paneelin_leveys(int leveys)
{
    m_paneelin_leveys = leveys;
    Sovita_zoomi();
}

void Sivunäkymä::resizeEvent(QResizeEvent*)
{
    Sovita_zoomi();
}

void Sivunäkymä::Sovita_zoomi()
{
    const int näkymä = viewport()->width();
    const Tekstin_mitat mitat =
        Tekstin_mitat_näkymään(m_paneelin_leveys.value_or(näkymä), näkymä, m_säännöt.Vasen_reunus,
                               m_säännöt.Zoomin_vähennys, m_säännöt.Pienin_zoomi);
    // The exchange stores the new width and gives back the old, so the page is set again only when
    // the width changes. The first comparison is with the standard page width, which the
    // constructor has already set.
    if (std::exchange(m_sivun_leveys, mitat.Sivun_leveys) != mitat.Sivun_leveys) {
        PageSetup sivu = Sivu(m_säännöt);
        sivu.size.setWidth(mitat.Sivun_leveys);
        // Sivu brings the top margin back, so it is cleared again as in the constructor.
        sivu.margins.setTop(0);
        setPage(sivu);
    }
    setZoom(mitat.Zoomi);
}

Aukkonäkymä::Aukkonäkymä(Aukko_ohjain& ohjain, QWidget* parent)
    : Sivunäkymä(ohjain.Harjoitus().Teksti().Asiakirja(), ohjain.Harjoitus().Ajo().Säännöt, parent), m_ohjain(ohjain),
      m_harjoitus(ohjain.Harjoitus())
{
    setObjectName("TXa");
    setFocusPolicy(Qt::StrongFocus);
    // Text arriving through textTyped goes to Kirjoita and key presses go to Paina_näppäintä; both
    // paths end in Näppäilyn_jälkeen.
    m_syöte = textTyped.connect([this](const QString& teksti) {
        m_ohjain.Kirjoita(teksti);
        Näppäilyn_jälkeen();
    });
}

void Aukkonäkymä::Päivitä()
{
    std::vector<Highlight> korostukset;
    for (const Korostus& korostus : m_ohjain.Korostukset())
        korostukset.push_back({korostus.Väli.Alku, korostus.Väli.Loppu, korostus.Tausta, korostus.Teksti});
    // The marks are made transparent here because Piirrä_puuttuvien_merkit draws them in another
    // shape. Both use the same list, so after a change of text or colours Päivitä must run, or the
    // text's own "*" shows beneath the drawn one.
    for (const int merkki : Puuttuvien_merkit())
        korostukset.push_back({merkki, merkki + 1, {}, Qt::transparent});
    setHighlights(std::move(korostukset));

    const bool kirjoitetaan = Voi_kirjoittaa(m_harjoitus);
    if (const Mode tila = kirjoitetaan ? Mode::Caret : Mode::Display; tila != mode())
        setMode(tila);
    const int alku = m_harjoitus.Aukko(m_harjoitus.Aktiivinen_aukko()).Aukon_alku;
    // The caret's place is read only when writing is possible, and is then taken to exist. It
    // counts from the gap's start: with the gap at 40, an anchor of 2 and a place of 5 select 42
    // to 45.
    const Kohdistin kohdistin = kirjoitetaan ? *m_harjoitus.Kohdistimen_paikka() : Kohdistin{};
    setTextCursor(selectRange(document(), alku + kohdistin.Ankkuri, alku + kohdistin.Paikka));
}

void Aukkonäkymä::Keskitä_vihjeet(bool keskelle)
{
    Vihje_keskellä = keskelle;
    viewport()->update();
}

void Aukkonäkymä::Aseta_sanaraja(std::optional<Tekstiväli> sana)
{
    if (std::exchange(sh_SanaRaja, sana) != sana)
        viewport()->update();
}

Tekstikohta Aukkonäkymä::Kohta(QPoint piste) const
{
    // A little above or below a line still counts as on it.
    const int kohta = positionAt(piste);
    const QRectF rivi = positionRect(kohta);
    const int merkki = characterAt(piste);
    const bool rivillä = merkki >= 0 || std::abs(piste.y() - rivi.center().y()) <= 1.5 * rivi.height();
    return {rivillä ? kohta : -1, merkki};
}

QRectF Aukkonäkymä::Hae_aukon_sijainti(int aukko) const
{
    return Aukon_rivi(aukko, true);
}

QRectF Aukkonäkymä::Aukon_rivi(int aukko, bool poikki) const
{
    const Aukkotietue& tietue = m_harjoitus.Aukko(aukko);
    // An empty gap may give no rectangles at all; the caret's rectangle at its start then stands
    // in for it.
    const std::vector<QRectF> rivit =
        poikki ? rangeRects(tietue.Aukon_alku, tietue.Aukon_loppu) : rangeLines(tietue.Aukon_alku, tietue.Aukon_loppu);
    return rivit.empty() ? positionRect(tietue.Aukon_alku) : rivit.front();
}

double Aukkonäkymä::Aukon_fonttikoko(int aukko) const
{
    // The default font fills in what the gap's own format leaves unset. A 12-point text at zoom
    // 150 gives 18.
    return m_harjoitus.Aukko(aukko).Muotoilu.font().resolve(document().defaultFont()).pointSizeF() * zoom() / 100;
}

Paikkaväli Aukkonäkymä::Hae_ensimmäinen_näkyvä_aukko() const
{
    Paikkaväli näkyvät;
    // Places count from 1, so a Viimeinen of 0 means that nothing has been found yet.
    for (int paikka = 1; paikka <= m_harjoitus.Kohtia_yhteensä(); ++paikka) {
        // Only the height matters here, and every gap is asked at each bank's filling.
        const QRectF alue = Aukon_rivi(m_harjoitus.Aukko_paikalla(paikka), false);
        // A gap counts when its middle is not above the view and its top is not below it. A line
        // from -10 to 20 counts; one from -30 to 10 does not.
        if (alue.center().y() < 0 || alue.top() >= viewport()->height())
            continue;
        if (näkyvät.Viimeinen == 0)
            näkyvät.Ensimmäinen = paikka;
        näkyvät.Viimeinen = paikka;
    }
    return näkyvät;
}

void Aukkonäkymä::Näytä_aukko(int aukko)
{
    const QRectF alue = Hae_aukon_sijainti(aukko);
    const int korkeus = viewport()->height();
    // In a view 600 high, a gap starting above 6 or ending below 570 is moved. A top at 700 adds
    // 700 - 300 = 400 to the scroll bar, which brings the top to the middle; at the ends of the
    // text the bar stops at its limit.
    if (alue.top() < 0.01 * korkeus || alue.bottom() > 0.95 * korkeus)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(alue.top()) - korkeus / 2);
}

std::vector<Aukkonäkymä::Vihjelaatikko> Aukkonäkymä::Vihjelaatikot() const
{
    // The two lists grow together, so that index i means the same gap in both and in the
    // rectangles that come back. A gap skipped in one must be skipped in the other.
    std::vector<Vihjelaatikko> laatikot;
    std::vector<Vihjepaikka> paikat;
    const double mittakaava = zoom() / 100.0;
    for (const int aukko : m_harjoitus.Teksti().Aukkojärjestys()) {
        const QString vihje = Vihjelaatikon_teksti(m_harjoitus.Aukko(aukko), m_harjoitus.Ajo());
        if (vihje.isEmpty())
            continue;
        const QRectF alue = Hae_aukon_sijainti(aukko);
        // Gaps up to a full view height above or below are kept, so the result may hold boxes that
        // are not on the screen.
        if (alue.bottom() < -viewport()->height() || alue.top() > 2 * viewport()->height())
            continue;
        // Only the family is taken over, so a bold or italic gap does not make its hint bold or
        // italic.
        QFont fontti(m_harjoitus.Aukko(aukko).Muotoilu.font().family());
        fontti.setPointSizeF(Vihjeen_koko * Aukon_fonttikoko(aukko));
        laatikot.push_back({aukko, vihje, fontti});
        paikat.push_back({alue, measureText(vihje, fontti),
                          m_harjoitus.Kohta(aukko).Vihjeen_nosto / twipsPerDocumentPixel * mittakaava});
    }
    // This is 100 twips at the current zoom: the division by 100 for the zoom percentage cancels
    // out.
    const double väli = zoom() / twipsPerDocumentPixel;
    const std::vector<QRectF> alueet = Sijoita_vastauskenttä(paikat, viewport()->width(), väli, Vihje_keskellä);
    for (size_t i = 0; i < laatikot.size(); ++i)
        laatikot[i].Alue = alueet[i];
    return laatikot;
}

int Aukkonäkymä::Vihjeen_aukko(QPoint piste) const
{
    // The boxes are worked out anew, so the test follows scrolling and zoom. Where two overlap,
    // the earlier gap in the text wins.
    for (const Vihjelaatikko& laatikko : Vihjelaatikot())
        if (laatikko.Alue.contains(piste))
            return laatikko.Aukko;
    return 0;
}

void Aukkonäkymä::paintEvent(QPaintEvent* event)
{
    // The text must come first, as everything below is painted over it.
    TextView::paintEvent(event);
    QPainter painter(viewport());
    const QColor sininen = m_harjoitus.Ajo().Värit.Valinnan_väri;
    painter.setPen(sininen);
    for (const Vihjelaatikko& laatikko : Vihjelaatikot()) {
        painter.setFont(laatikko.Fontti);
        painter.drawText(laatikko.Alue, Qt::AlignCenter | Qt::TextDontClip, laatikko.Teksti);
    }
    Piirrä_puuttuvien_merkit(painter);
    Piirrä_kapeat_väärät(painter);
    // Only the frame may follow this return; other painting added after it would be missed
    // whenever no word is framed.
    if (!sh_SanaRaja)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(sininen, 1.5, Qt::DotLine));
    // A word broken over two lines gets a frame on each.
    for (const QRectF& rivi : rangeRects(sh_SanaRaja->Alku, sh_SanaRaja->Loppu))
        painter.drawRoundedRect(rivi.adjusted(-Sanarajan_väli, -1, Sanarajan_väli, 1), 4, 4);
}

std::vector<int> Aukkonäkymä::Puuttuvien_merkit() const
{
    std::vector<int> merkit;
    if (!m_harjoitus.Ajo().Säännöt.Virheet_korostetaan)
        return merkit;
    // A "*" that the pupil types stays in the colour of typing until Enter takes it away.
    const QColor& punainen = m_harjoitus.Ajo().Värit.Väärä_väri;
    for (const int aukko : m_harjoitus.Teksti().Aukkojärjestys()) {
        const Aukkotietue& tietue = m_harjoitus.Aukko(aukko);
        for (int kohta = tietue.Aukon_alku; kohta < tietue.Aukon_loppu; ++kohta) {
            // The colour tells a mark from a "*" that belongs to the answer or is being typed, so
            // both tests are needed.
            if (document().characterAt(kohta) == u'*' && formatAt(document(), kohta).foreground().color() == punainen)
                merkit.push_back(kohta);
        }
    }
    return merkit;
}

void Aukkonäkymä::Piirrä_puuttuvien_merkit(QPainter& painter) const
{
    const double mittakaava = zoom() / 100.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const int kohta : Puuttuvien_merkit()) {
        const QTextBlock kappale = document().findBlock(kohta);
        // The layout counts from the start of its own paragraph, so the paragraph's position is
        // subtracted. The line is invalid while the paragraph has no layout.
        const QTextLine rivi = kappale.layout()->lineForTextPosition(kohta - kappale.position());
        if (!rivi.isValid())
            continue;
        const QFont fontti = formatAt(document(), kohta).font().resolve(document().defaultFont());
        const QRectF paikka = positionRect(kohta);
        // This puts the origin on the baseline at the character's left edge. The ascent is in
        // document units: 16 at zoom 150 lies 24 pixels below the line's top.
        painter.setTransform(QTransform()
                                 .translate(paikka.left(), paikka.top() + rivi.ascent() * mittakaava)
                                 .scale(mittakaava, mittakaava));
        painter.fillPath(Puuttuvan_merkin_kuvio(fontti), m_harjoitus.Ajo().Värit.Väärä_väri);
    }
    painter.restore();
}

void Aukkonäkymä::Piirrä_kapeat_väärät(QPainter& painter) const
{
    const double mittakaava = zoom() / 100.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Korostus& korostus : m_ohjain.Korostukset()) {
        // A wrong choice is known only by its background, so the controller must use exactly this
        // colour for it.
        if (korostus.Tausta != m_harjoitus.Ajo().Värit.Väärä_väri)
            continue;
        const int kohta = korostus.Väli.Alku;
        const QTextBlock kappale = document().findBlock(kohta);
        const QTextLine rivi = kappale.layout()->lineForTextPosition(kohta - kappale.position());
        const std::vector<QRectF> alat = rangeRects(kohta, korostus.Väli.Loppu);
        QFont fontti = formatAt(document(), kohta).font().resolve(document().defaultFont());
        fontti.setUnderline(false);
        const double leveys = QFontMetricsF(fontti).horizontalAdvance(u'o') * mittakaava;
        // A choice that runs over several lines, or is already as wide as an "o", is left as the
        // text view painted it.
        if (!rivi.isValid() || alat.size() != 1 || alat.front().width() >= leveys)
            continue;
        const QRectF& ala = alat.front();
        // The previous round left its own transform, but the rectangle is in viewport pixels.
        painter.resetTransform();
        // The face widens equally on both sides: with an "o" 10 wide, a "." 4 wide at 100 has its
        // middle at 102 and gets a face from 97 to 107.
        painter.fillRect(QRectF(ala.center().x() - leveys / 2, ala.top(), leveys, ala.height()), korostus.Tausta);
        QString teksti;
        for (int i = kohta; i < korostus.Väli.Loppu; ++i)
            teksti += document().characterAt(i);
        QPainterPath merkki;
        merkki.addText(0, 0, fontti, teksti);
        // The character is drawn at its old left edge and baseline, so it does not move when its
        // face grows.
        painter.setTransform(QTransform()
                                 .translate(ala.left(), positionRect(kohta).top() + rivi.ascent() * mittakaava)
                                 .scale(mittakaava, mittakaava));
        painter.fillPath(merkki, korostus.Teksti);
    }
    painter.restore();
}

void Aukkonäkymä::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        QAbstractScrollArea::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call): scrolls, leaving the caret
        return;
    }
    // The keypad flag is removed, so that a digit typed there reaches the controller with the same
    // modifiers as one from the main row.
    m_ohjain.Paina_näppäintä({event->key(), event->modifiers() & ~Qt::KeypadModifier, event->text()});
    Näppäilyn_jälkeen();
}

void Aukkonäkymä::Näppäilyn_jälkeen()
{
    // The signal goes first, and mode and caret are read after it, so that an update made by its
    // receiver is what gets scrolled into view.
    Näppäilty();
    if (mode() == Mode::Caret)
        ensureVisible(caretPosition());
}

} // namespace orvi
