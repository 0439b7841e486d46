/*
 * Shows a section's board: the exercise buttons on their track, a report frame and a wooden base
 * with clickable items. Näytä, Näytä_kehys and Näytä_puupohja first store what they are given and
 * then lay it out from the members, so that resizeEvent can repeat the same layout at a new size
 * without the caller. The last two share m_edistyminen, and the later call decides for both.
 * Clicks leave the page as Harjoitus_valittu, Tietoisku_valittu and Muistipeli_valittu; the page
 * opens nothing itself.
 */
#include "programs/mettiset/menu/board_page.h"

#include "programs/mettiset/menu/numbered_ball.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

#include <array>

namespace orvi {

namespace {

const QColor Vihreä(0, 192, 0);
const QColor Punainen(255, 0, 0);
const QColor Oranssi(255, 140, 0);

/// The report frame's size on a board of 1024 x 640, where its text shows at the size the template gives it.
constexpr QSizeF Kehyksen_peruskoko(300, 380);

} // namespace

void Puuesine::Aseta_kuva(const QImage& kuva)
{
    m_kuva = kuva;
    update();
}

// Changes only the cursor and the opacity. A disabled item still sends its mouse signals, so the
// receiver has to ask Käytössä() before it acts, as Puuesine_vapautettu does.
void Puuesine::Aseta_käytössä(bool käytössä)
{
    m_käytössä = käytössä;
    setCursor(käytössä ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void Puuesine::paintEvent(QPaintEvent*)
{
    if (m_kuva.isNull())
        return;
    QPainter piirtäjä(this);
    piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_käytössä)
        piirtäjä.setOpacity(0.4);
    // The picture is stretched to the whole widget, so the proportions come from the geometry the
    // board sets.
    piirtäjä.drawImage(rect(), m_kuva);
}

void Puuesine::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Painettu();
}

// Qt sends the release to the widget that took the press, even when the pointer has left it. The
// test against rect() lets the user cancel a click by dragging off the item before letting go.
void Puuesine::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Vapautettu();
}

void Puuesine::mouseMoveEvent(QMouseEvent* event)
{
    Osoitin_päällä();
    // An accepted move does not go on to the parent widget, so the board does not get it a second
    // time.
    event->accept();
}

// The two frame buttons are built from m_lataaja, as the parameter has been moved from by then.
// Members are initialised in the order of their declaration, so m_lataaja must stay declared
// before them.
Jaksovalikko::Jaksovalikko(Kuvanlataaja lataaja, QWidget* parent, const TextMeasurer& mittaa)
    : QWidget(parent), m_lataaja(std::move(lataaja)), m_teksti(this), m_tietoisku(m_lataaja, this, mittaa),
      m_muistipeli(m_lataaja, this, mittaa)
{
    m_teksti.setMode(TextView::Mode::Display);
    m_teksti.setScrollable(false);
    // A little paper round the report, so that its longest row does not run to the frame's edge.
    m_teksti.setMargins({90, 45, 90, 45});
    m_tietoisku.Aseta_näppäimistö(true);
    m_muistipeli.Aseta_näppäimistö(true);
    m_yhteydet.push_back(m_tietoisku.MouseUp.connect([this](const Hiiren_tila&) { Tietoisku_valittu(); }));
    m_yhteydet.push_back(m_muistipeli.MouseUp.connect([this](const Hiiren_tila&) { Muistipeli_valittu(); }));
    // Items 1 to 3 are the info flash, the game and the trophy; 4 is the figure that shows
    // progress and has an empty hint. They stay hidden until a wooden base is laid out.
    for (int i = 1; i <= 4; ++i) {
        auto& esine = m_esineet[i - 1];
        esine = std::make_unique<Puuesine>(this);
        esine->hide();
        m_yhteydet.push_back(esine->Painettu.connect([this, i] { m_painettu_esine = i; }));
        m_yhteydet.push_back(esine->Vapautettu.connect([this, i] { Puuesine_vapautettu(i); }));
        // Made once and never freed, so the texts last as long as the program. Being static, the
        // array can be used in the lambda below without a capture.
        static const std::array<QString, 4>& vihjeet = *new std::array<QString, 4>{
            QStringLiteral("Tietoisku."), QStringLiteral("Peli."), QStringLiteral("Pokaali."), QString()};
        m_yhteydet.push_back(esine->Osoitin_päällä.connect([this, i] { Osoitin_puupohjalla(vihjeet[i - 1]); }));
    }
    for (int k = 1; k <= Kohtia_jaksossa; ++k) {
        auto& nappi = m_napit.emplace_back(std::make_unique<Näppäin>(m_lataaja, this, mittaa));
        nappi->Aseta_näppäimistö(true);
        m_yhteydet.push_back(nappi->MouseUp.connect([this, k](const Hiiren_tila&) { Harjoitus_valittu(k); }));
        m_yhteydet.push_back(nappi->MouseMove.connect([this, k](const Hiiren_tila&) { Osoitin_harjoituksella(k); }));
    }
}

// The results and flags are stored before the loop because Pukeudu reads them from the members.
// Progress is reported after each button, in steps of 5 from 5 to 100; an empty function is
// skipped. The places come from the last resizeEvent, which also dresses the buttons again.
void Jaksovalikko::Näytä(const Jakson_tulokset& tulokset, int ensimmäinen_numero,
                         const std::function<void(int)>& edistyminen, const std::array<bool, Kohtia_jaksossa>& tyhjät,
                         const std::array<bool, Kohtia_jaksossa>& kesken)
{
    m_tulokset = tulokset;
    m_tyhjät = tyhjät;
    m_kesken = kesken;
    m_ensimmäinen = ensimmäinen_numero;
    m_kirja.Sovita(m_lataaja, {"Suomi.kiz", 0, "kirja1.jpg", 1}, size());
    for (int k = 1; k <= Kohtia_jaksossa; ++k) {
        Pukeudu(k);
        if (edistyminen)
            edistyminen(roundToEven(100.0 * k / Kohtia_jaksossa));
    }
    update();
}

// Dresses button k from the stored results. The same button serves one section after another, so
// what an earlier section may have switched on, such as the progress bar, is switched off first.
void Jaksovalikko::Pukeudu(int k)
{
    Näppäin& nappi = Nappi(k);
    // Only the button goes: paintEvent still draws the track through its place.
    if (m_tyhjät[k - 1]) {
        nappi.hide();
        return;
    }
    const int W = m_asettelu.nappi.width(), H = m_asettelu.nappi.height();
    const std::optional<int> tulos = m_tulokset[k - 1];
    // The picture is chosen from the whole section's results, not from this one alone. 0 leads to
    // the common picture without a progress bar.
    const int kuva = Tehtyjen_kuvat(m_tulokset, m_ensimmäinen)[k - 1];
    nappi.setGeometry(m_asettelu.napit[k - 1]);

    auto& o = nappi.Muokkaa();
    o.ProgressBarVisible = false;
    nappi.Aseta_kehyksen_pyöristys(40);
    nappi.Aseta_kehyksen_leveys(W * 0.05 * twipsPerPixel);
    o.BallTextColor = Qt::black;
    // Sizes here are in twips and are rounded only after the conversion, so fractions of a pixel
    // survive. With W 128 the ball is about 25.6 pixels wide and starts about 84.5 pixels from the
    // left.
    nappi.Aseta_pallon_leveys(roundToEven(twipsPerPixel * W * 0.2));
    nappi.Aseta_pallon_vasen(roundToEven(twipsPerPixel * W * 0.66));
    nappi.Aseta_pallon_ylä(roundToEven(H * twipsPerPixel * 0.03));
    Näytä_numeropallo(nappi, k);

    o.TopPicture = true;
    if (kuva == 0) {
        nappi.Hae_yläkuva({"paitau.kiz", 1, {}, 1});
    } else {
        nappi.Hae_yläkuva({"jvpkuvat.zad", kuva, {}, 1});
        o.ProgressBarDirection = 1;
        nappi.Aseta_kehyksen_tyyli(0);
        nappi.Aseta_edistymispalkin_arvo(tulos.value_or(0));
        o.ProgressBarVisible = true;
    }
    // Orange tells a teacher an exercise tried and left from one done (green) and one not tried (red).
    // A 0 is a result: done with it is green, and a run left at 0 is orange.
    const bool kesken = !tulos && m_kesken[k - 1];
    nappi.Aseta_vihjeteksti(QStringLiteral("Harjoitus %1").arg(k) + (kesken ? QStringLiteral(" (kesken)") : QString()));
    nappi.Aseta_kehyksen_väri(tulos ? Vihreä : kesken ? Oranssi : Punainen);
    nappi.Päivitä_yläkuva(false);
    nappi.show();
}

void Jaksovalikko::Näytä_kehys(const QByteArray& rtf, const Edistyminen& edistyminen, int pelejä_jäljellä)
{
    m_teksti.setRtf(rtf);
    m_edistyminen = edistyminen;
    m_pelejä = pelejä_jäljellä;
    Asettele_kehys();
}

void Jaksovalikko::Asettele_kehys()
{
    const int i = roundToEven(0.01 * width());
    const QRect& toinen = m_asettelu.napit[1];
    const QRect& kahdeskymmenes = m_asettelu.napit[19];
    // The left edge follows button 2 and the top follows button 20, each moved out by a hundredth
    // of the board's width. On a board of 1024 x 640 that gives left 194, top 120 and a size of
    // 300 x 380, which is Kehyksen_peruskoko, so the largest zoom is 100.
    m_kehys = QRect(toinen.left() - i, kahdeskymmenes.top() - i, roundToEven(2.34 * kahdeskymmenes.width()),
                    roundToEven(4.75 * kahdeskymmenes.height()));
    const bool napit = m_edistyminen.Tietoisku || m_edistyminen.Muistipeli;
    const int SW = m_kehys.width(), SH = m_kehys.height();
    // With a button to show, the text leaves the lowest 14 % of the frame free: the buttons take
    // 10 % after a gap of 1.5 %. Otherwise it fills the frame.
    m_teksti.setGeometry(m_kehys.left(), m_kehys.top(), SW, roundToEven((napit ? 0.86 : 1.0) * SH));
    Sovita_kehyksen_teksti(
        std::max(10, qFloor(100 * std::min(SW / Kehyksen_peruskoko.width(), SH / Kehyksen_peruskoko.height()))));

    Näppäin* laatikot[] = {&m_tietoisku, &m_muistipeli};
    const QString sanat[] = {QStringLiteral("Tietoisku"), QStringLiteral("Muistipeli")};
    int koko = 60;
    for (int t = 0; t < 2; ++t) {
        Näppäin& nappi = *laatikot[t];
        // The buttons span 5 to 50 % and 55 to 100 % of the frame's width. QRect::bottom() is the
        // last row inside the rectangle, hence the + 1.
        nappi.setGeometry(m_kehys.left() + roundToEven((t == 0 ? 0.05 : 0.55) * SW),
                          m_teksti.geometry().bottom() + 1 + roundToEven(0.015 * SH), roundToEven(0.45 * SW),
                          roundToEven(0.1 * SH));
        auto& o = nappi.Muokkaa();
        o.TopTextFontName = QStringLiteral("Arial");
        o.toptext = sanat[t];
        o.toptextFontSize = nappi.Ylätekstin_suurin_fonttikoko(sanat[t], 8, 60);
        nappi.Keskitä_yläteksti();
        o.ProgressBarVisible = false;
        nappi.Aseta_pallon_näkyvyys(false);
        nappi.Aseta_kehyksen_pyöristys(30);
        o.toptextColor = QColor(0, 0, 255);
        o.TopColor = QColor(0, 0, 255);
        nappi.Aseta_kehyksen_väri(Vihreä);
        nappi.Hae_yläkuva({"pin.kiz", 2, {}, 1});
        o.TopPicture = true;
        koko = std::min(koko, o.toptextFontSize);
    }
    // Both words at the smaller size, each where its first size centred it.
    for (Näppäin* nappi : laatikot) {
        nappi->Muokkaa().toptextFontSize = koko;
        nappi->Päivitä_yläkuva();
    }
    m_tietoisku.setVisible(m_edistyminen.Tietoisku);
    m_muistipeli.setVisible(m_edistyminen.Muistipeli);
    // With no games left the button stays in view, but disabled and with a grey frame.
    m_muistipeli.Aseta_käytössä(m_pelejä >= 1);
    m_muistipeli.Aseta_kehyksen_väri(m_pelejä >= 1 ? Vihreä : QColor(0xC0, 0xC0, 0xC0));
    m_teksti.show();
}

// Finds the largest whole zoom up to Suurin at which the report fits. Suurin must be at least 10,
// which the caller's std::max ensures. 10 is the floor and is used even if the text does not fit
// at it.
void Jaksovalikko::Sovita_kehyksen_teksti(int Suurin)
{
    // The text grows with its frame, so that a large screen does not leave most of the frame empty, but never beyond
    // it: the whole report shows without scrolling, and each exercise's row, which its tabs make a row of columns,
    // stays on one line, so that no name wraps under the number column.
    const auto rivit_ehjinä = [this] {
        for (QTextBlock rivi = m_teksti.document().begin(); rivi.isValid(); rivi = rivi.next())
            if (rivi.text().contains(u'\t') && rivi.layout()->lineCount() > 1)
                return false;
        return true;
    };
    const auto mahtuu = [&] {
        return m_teksti.contentSize().height() <= m_teksti.contentsRect().height() && rivit_ehjinä();
    };
    m_teksti.setZoom(Suurin);
    if (mahtuu())
        return;
    // From here on mahtuva is a zoom that fits, or the untested floor, and liian_suuri is one that
    // does not. Each try moves one of them, and the search ends when they are neighbours.
    int mahtuva = 10, liian_suuri = Suurin;
    const auto kokeile = [&](int zoom) {
        m_teksti.setZoom(zoom);
        (mahtuu() ? mahtuva : liian_suuri) = zoom;
    };
    // The text's height and its rows' widths grow about as the zoom does, so the zoom at which it would just fill
    // the frame, by its height and by the widest row that wraps, and the one beside that nearly always hold the
    // answer between them. Each try lays the whole text out.
    if (liian_suuri - mahtuva > 1) {
        double osuus = double(m_teksti.contentsRect().height()) / std::max(1, m_teksti.contentSize().height());
        for (QTextBlock rivi = m_teksti.document().begin(); rivi.isValid(); rivi = rivi.next()) {
            const QTextLayout& asettelu = *rivi.layout();
            if (!rivi.text().contains(u'\t') || asettelu.lineCount() < 2)
                continue;
            double leveys = 0; // the row's own width, its lines side by side
            for (int i = 0; i < asettelu.lineCount(); ++i)
                leveys += asettelu.lineAt(i).naturalTextWidth();
            // A row with 200 pixels of room whose lines measure 180 and 70 needs 250, a share of
            // 0.8. If Suurin is 150 and no other share is smaller, the estimate is 120. If 120
            // fits, 121 is tried next, otherwise 119.
            osuus = std::min(osuus, asettelu.lineAt(0).width() / leveys);
        }
        // std::clamp needs its lower bound not to exceed the upper one; the test for a gap above 1
        // guarantees that. It also keeps the estimate strictly between the two limits.
        const int arvio = std::clamp(int(Suurin * osuus), mahtuva + 1, liian_suuri - 1);
        kokeile(arvio);
        if (liian_suuri - mahtuva > 1)
            kokeile(mahtuva == arvio ? arvio + 1 : arvio - 1);
    }
    while (liian_suuri - mahtuva > 1)
        kokeile((mahtuva + liian_suuri) / 2);
    // The last try may have been one that was too large, so the zoom is set back to the best that
    // fits. When it is already there, another layout of the text is spared.
    if (m_teksti.zoom() != mahtuva)
        m_teksti.setZoom(mahtuva);
}

void Jaksovalikko::Näytä_puupohja(Puupohjan_kuvat kuvat, const Edistyminen& edistyminen)
{
    m_puupohjan_kuvat = std::move(kuvat);
    m_edistyminen = edistyminen;
    // Without this the previous section's base picture would be kept for a section that has none.
    if (m_puupohjan_kuvat.jaksokuva.isEmpty())
        m_pohjakuva.Unohda();
    Asettele_puupohja();
}

void Jaksovalikko::Asettele_puupohja()
{
    // A section outside the usual ones has no picture of its own, and no base.
    if (m_puupohjan_kuvat.jaksokuva.isEmpty()) {
        // An empty m_pohja also tells paintEvent to leave the base picture out.
        m_pohja = {};
        for (auto& esine : m_esineet)
            esine->hide();
        return update();
    }
    // The qualifier is needed: inside the class the member function of the same name hides the
    // free one.
    m_pohja = orvi::Asettele_puupohja(size(), m_puupohjan_kuvat.pisteet);
    m_pohjakuva.Sovita(m_lataaja, {"Suomi.kiz", 0, m_puupohjan_kuvat.jaksokuva, 1}, m_pohja.pohja.size());
    for (int i = 1; i <= 3; ++i) {
        Puuesine& esine = Esine(i);
        esine.setGeometry(m_pohja.esineet[i - 1]);
        esine.Aseta_kuva(m_puupohjan_kuvat.esineet[i - 1]);
        esine.raise();
        esine.show();
    }
    // Has to follow the loop. The loop gives the trophy its own place and picture again, which the
    // goal pose may have replaced, and the figure is raised last so that it stands in front of the
    // other items.
    Sijoita_edistymishahmo();
    update();
}

// The trophy is enabled together with the game, and a click on either one sends
// Muistipeli_valittu. An empty sijoitus.maali means that the figure is still on its way.
void Jaksovalikko::Sijoita_edistymishahmo()
{
    const Hahmon_sijoitus sijoitus = orvi::Sijoita_edistymishahmo(m_pohja, m_edistyminen);
    Esine(1).Aseta_käytössä(m_edistyminen.Tietoisku);
    Esine(2).Aseta_käytössä(m_edistyminen.Muistipeli);
    Esine(3).Aseta_käytössä(m_edistyminen.Muistipeli);
    Puuesine& hahmo = Esine(4);
    if (sijoitus.maali.isEmpty()) {
        hahmo.setGeometry(sijoitus.hahmo);
        hahmo.Aseta_kuva(sijoitus.vasemmalle ? m_puupohjan_kuvat.vasemmalle : m_puupohjan_kuvat.oikealle);
        hahmo.raise();
        hahmo.show();
        return;
    }
    // At the end of the path the figure stands in its goal pose where the trophy stood.
    Esine(3).setGeometry(sijoitus.maali);
    Esine(3).Aseta_kuva(m_puupohjan_kuvat.maali);
    hahmo.hide();
}

// Acts only if the press began on the same item. The stored press is cleared before anything is
// signalled, so no handler finds an old one. Item 4, the figure, takes no clicks.
void Jaksovalikko::Puuesine_vapautettu(int i)
{
    const bool sama = i == m_painettu_esine;
    m_painettu_esine = 0;
    if (!sama || i > 3 || !Esine(i).Käytössä())
        return;
    if (i == 1)
        Tietoisku_valittu();
    else
        Muistipeli_valittu();
}

void Jaksovalikko::resizeEvent(QResizeEvent*)
{
    // Must come first: Pukeudu and Asettele_kehys read their places from m_asettelu.
    m_asettelu = Asettele_jaksovalikko(size());
    for (int k = 1; k <= Kohtia_jaksossa; ++k)
        Pukeudu(k);
    Asettele_kehys();
    Asettele_puupohja();
    m_kirja.Sovita(m_lataaja, size());
}

void Jaksovalikko::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    if (m_kirja.Kuva().isNull())
        piirtäjä.fillRect(rect(), QColor(0xFA, 0xF7, 0xF0));
    m_kirja.Piirrä(piirtäjä, {});
    if (!m_pohja.pohja.isEmpty())
        m_pohjakuva.Piirrä(piirtäjä, m_pohja.pohja.topLeft());
    // Element k - 1 colours the segment that leads into exercise k, so the loop starts at 2. The
    // segments run from centre to centre, but the buttons are child widgets painted over the
    // board, so only the parts between them show.
    const auto punainen = Punainen_polku(m_tulokset);
    for (int k = 2; k <= Kohtia_jaksossa; ++k) {
        piirtäjä.setPen(QPen(punainen[k - 1] ? Punainen : Vihreä, m_asettelu.viivan_leveys));
        piirtäjä.drawLine(m_asettelu.Polun_osa(k));
    }
}

} // namespace orvi
