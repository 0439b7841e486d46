#include "programs/mettiset/games/conversation_window.h"

#include "framework/content/messages.h"
#include "framework/scoring/help.h"
#include "framework/toolbar/toolbar.h"
#include "platform/ui/colours.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"
#include "platform/ui/units.h"
#include "programs/mettiset/controls/package_loader.h"
#include "programs/mettiset/shared/text_fitting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvi {

namespace {

constexpr QColor Keltainen(255, 255, 128);
constexpr QColor Harmaa(192, 192, 192);
constexpr QColor Vihreä(0, 128, 0);
constexpr QColor Tummanpunainen(192, 0, 0);
constexpr QColor Oliivi(192, 192, 0);
const QString Latausvirhe = QStringLiteral("Tehtävää ei saada ladattua!");
constexpr int Haalistus = 150;

QRect Pikseleinä(const QRect& twipit)
{
    return toPixels(QRectF(twipit));
}

QColor Valinnan_pohja(Keskustelun_kulku::Valinta ilme)
{
    switch (ilme) {
    case Keskustelun_kulku::Valinta::Valittu:
        return Keltainen;
    case Keskustelun_kulku::Valinta::Oikein:
        return Vihreä;
    case Keskustelun_kulku::Valinta::Väärin:
        return Tummanpunainen;
    default:
        return Qt::transparent;
    }
}

/// The colours of a marked reply: green, olive or dark red by class, a comma black; an unmarked character keeps
/// the colour before it.
std::vector<QColor> Palautteen_värit(const Vastauksen_tuomio& tuomio)
{
    std::vector<QColor> värit;
    QColor väri = Qt::black;
    for (qsizetype i = 0; i < tuomio.teksti.size(); ++i) {
        const QChar luokka = i < tuomio.luokat.size() ? tuomio.luokat[i] : QChar();
        if (luokka == u'V')
            väri = Vihreä;
        else if (luokka == u'K')
            väri = Oliivi;
        else if (luokka == u'P')
            väri = Tummanpunainen;
        if (tuomio.teksti[i] == u',')
            väri = Qt::black;
        värit.push_back(väri);
    }
    return värit;
}

} // namespace

/// One speaker's side: the lit or grey band with the name, the framed picture, the instruction panel and the
/// options, which the pupil presses, double-clicks and drags.
class frmTokaDialogi::Puoli : public QWidget {
public:
    Puoli(frmTokaDialogi& ikkuna, int puhuja) : QWidget(&ikkuna), m_ikkuna(ikkuna), m_puhuja(puhuja)
    {
        setMouseTracking(true);
    }

    /// The side's rectangle in the layout, in twips.
    QRect Alue() const
    {
        const auto& a = m_ikkuna.m_asettelu;
        return m_puhuja == 1 ? QRect(0, 0, a.keski.left(), a.keski.height())
                             : QRect(a.keski.right() + 1, 0, a.kaistat[1].width(), a.keski.height());
    }
    /// A layout rectangle in this widget's pixels.
    QRect Omana(const QRect& twipit) const { return Pikseleinä(twipit.translated(-Alue().topLeft())); }
    const Keskusteluasettelu::Puoli& Osat() const
    {
        return m_ikkuna.m_asettelu.puolet.at(static_cast<size_t>(m_puhuja - 1));
    }
    QRect Vaihtoehtopaneeli() const
    {
        return m_ikkuna.m_kulku->Muoto() == Keskustelun_kulku::Muunnelma::Lue_ja_valitse ? Osat().vaihtoehdot
                                                                                         : Osat().ohje;
    }
    QRect Vaihtoehdon_alue(int paikka) const
    {
        return Omana(m_ikkuna.m_asettelu.vaihtoehtolaatikot.at(static_cast<size_t>(paikka))
                         .translated(Vaihtoehtopaneeli().topLeft()));
    }
    std::optional<int> Vaihtoehto_kohdassa(QPoint kohta) const
    {
        if (!Vaihtoehdot_näkyvissä())
            return std::nullopt;
        for (int i = 0; i < static_cast<int>(m_ikkuna.m_kulku->Vaihtoehdot().size()); ++i)
            if (Vaihtoehdon_alue(i).contains(kohta))
                return i;
        return std::nullopt;
    }
    bool Vaihtoehdot_näkyvissä() const
    {
        const Keskustelun_kulku& kulku = *m_ikkuna.m_kulku;
        return kulku.Muoto() != Keskustelun_kulku::Muunnelma::Kirjoita && kulku.Paneelin_puhuja() == m_puhuja &&
               kulku.Nykyinen().Puhuja == m_puhuja;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_ikkuna.m_kulku)
            return;
        const Keskustelun_kulku& kulku = *m_ikkuna.m_kulku;
        QPainter piirtäjä(this);
        Korosta_puhujan_palsta(piirtäjä, kulku.Korostettu_puhuja());

        const auto& osat = Osat();
        piirtäjä.fillRect(Omana(osat.reunus), Qt::white);
        const auto& kuvat = kulku.Haalistettu(m_puhuja) ? m_ikkuna.m_haalistetut : m_ikkuna.m_kuvat;
        if (const QImage& kuva = kuvat.at(static_cast<size_t>(m_puhuja - 1)); !kuva.isNull()) {
            piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform);
            piirtäjä.drawImage(Omana(osat.kuva), kuva);
            piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform, false);
        }
        if (kulku.Paneelin_puhuja() != m_puhuja)
            return;
        const bool kirjoittaen = kulku.Muoto() == Keskustelun_kulku::Muunnelma::Kirjoita;
        const bool lukien = kulku.Muoto() == Keskustelun_kulku::Muunnelma::Lue_ja_valitse;
        const QString& ohjeteksti = kulku.Nykyinen().Ohje;
        // Typing has no options: its panel shows only for a turn with an instruction.
        if (kirjoittaen && ohjeteksti.isEmpty())
            return;
        const QRect ohje = Omana(osat.ohje);
        drawTiled(piirtäjä, ohje, m_ikkuna.m_palvelut.kuvat.Pinnoite(63));
        if (!ohjeteksti.isEmpty()) {
            piirtäjä.save();
            piirtäjä.translate(ohje.topLeft());
            piirtäjä.setPen(inkColour);
            // Typing writes every instruction in the one size that the longest fits; reading fits each its own.
            const double alku = kirjoittaen ? m_ikkuna.m_ohjeen_koko : 40;
            Piirrä_teksti_rivitettynä(piirtäjä, Ohjeen_laatikko(osat.ohje.size()), ohjeteksti, sansFont(10),
                                      kirjoittaen ? alku : 8, alku);
            piirtäjä.restore();
        }
        if (kirjoittaen)
            return;
        if (lukien)
            drawTiled(piirtäjä, Omana(osat.vaihtoehdot), m_ikkuna.m_palvelut.kuvat.Pinnoite(27));
        Piirrä_vaihtoehdot(piirtäjä, lukien);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const auto paikka = Vaihtoehto_kohdassa(event->position().toPoint());
        if (paikka && m_ikkuna.m_kulku->Merkitse(*paikka)) {
            m_raahattu = paikka;
            m_ikkuna.Päivitä();
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (std::exchange(m_raahattu, std::nullopt))
            m_ikkuna.Pudotettu(mapTo(&m_ikkuna, event->position().toPoint()));
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (const auto paikka = Vaihtoehto_kohdassa(event->position().toPoint()))
            m_ikkuna.Toteuta(m_ikkuna.m_kulku->Valitse(*paikka));
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const bool lukien = m_ikkuna.m_kulku->Muoto() == Keskustelun_kulku::Muunnelma::Lue_ja_valitse;
        const auto paikka = Vaihtoehto_kohdassa(event->position().toPoint());
        if (paikka && lukien)
            m_ikkuna.Näytä_tila(544);
        setCursor(m_raahattu ? Qt::ClosedHandCursor : paikka ? Qt::PointingHandCursor : Qt::ArrowCursor);
        const QString vihje = lukien && paikka ? m_ikkuna.m_palvelut.viestit.Hae_viesti(543) : QString();
        if (toolTip() != vihje)
            m_ikkuna.Aseta_tooltip(*this, vihje);
    }

private:
    /// The speaking side is light yellow, the other grey; before the first speaker neither is lit. The name is
    /// written on it in every case.
    void Korosta_puhujan_palsta(QPainter& piirtäjä, int puhuja)
    {
        piirtäjä.fillRect(rect(), m_ikkuna.palette().window());
        if (puhuja != 0)
            piirtäjä.fillRect(Omana(m_ikkuna.m_asettelu.kaistat.at(static_cast<size_t>(m_puhuja - 1))),
                              puhuja == m_puhuja ? Keltainen : Harmaa);
        Piirrä_nimi(piirtäjä);
    }

    void Piirrä_nimi(QPainter& piirtäjä)
    {
        const auto& a = m_ikkuna.m_asettelu;
        const Keskustelu& sisältö = m_ikkuna.m_kulku->Sisältö();
        const QString& nimi = m_puhuja == 1 ? sisältö.Puhujan1_nimi : sisältö.Puhujan2_nimi;
        const QFont fontti = sansFont(m_ikkuna.m_nimien_koko);
        piirtäjä.setFont(fontti);
        piirtäjä.setPen(inkColour);
        const QFontMetrics mitat(fontti);
        const int ylä = toPixels(a.puolet[0].kuuntelu.top()) - Alue().top() / twipsPerPixel;
        const int x = m_puhuja == 1 ? toPixels(Osat().nimen_x - Alue().left())
                                    : toPixels(Osat().nimen_x - Alue().left()) - mitat.horizontalAdvance(nimi);
        piirtäjä.drawText(QPoint(x, ylä + mitat.ascent()), nimi);
    }

    void Piirrä_vaihtoehdot(QPainter& piirtäjä, bool lukien)
    {
        const Keskustelun_kulku& kulku = *m_ikkuna.m_kulku;
        const QRect paneeli = Omana(Vaihtoehtopaneeli());
        const QFont fontti = sansFont(m_ikkuna.m_vaihtoehtojen_koko);
        piirtäjä.setFont(fontti);
        const double f = lukien ? 0.02 : 0.01;
        for (int i = 0; i < static_cast<int>(kulku.Vaihtoehdot().size()); ++i) {
            const QRect alue = Vaihtoehdon_alue(i);
            const auto ilme = kulku.Vaihtoehdon_ilme(i);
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

    frmTokaDialogi& m_ikkuna;
    int m_puhuja;
    std::optional<int> m_raahattu;
};

/// The column of turns: five labels in view, the reply box over the current one when typing, and the scroll bar.
class frmTokaDialogi::Palsta : public QWidget {
public:
    explicit Palsta(frmTokaDialogi& ikkuna) : QWidget(&ikkuna), m_ikkuna(ikkuna) { setMouseTracking(true); }

    /// The place of turn t's label in this widget, when it is in view.
    std::optional<QRect> Vuoron_alue(int t) const
    {
        const Keskustelun_kulku& kulku = *m_ikkuna.m_kulku;
        const auto& laatikot = m_ikkuna.m_asettelu.vuorolaatikot;
        const int j = t - 1 - kulku.Vieritys();
        if (j < 0 || j >= static_cast<int>(laatikot.size()))
            return std::nullopt;
        return Pikseleinä(laatikot[static_cast<size_t>(j)]);
    }
    std::optional<int> Vuoro_kohdassa(QPoint kohta) const
    {
        for (int t = 1; t <= m_ikkuna.m_kulku->Vuoroja(); ++t)
            if (const auto alue = Vuoron_alue(t);
                alue && alue->contains(kohta) && m_ikkuna.m_kulku->Vuoron_ilme(t) != Keskustelun_kulku::Ilme::Piilossa)
                return t;
        return std::nullopt;
    }

    QPixmap tausta;

protected:
    void paintEvent(QPaintEvent*) override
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
                piirtäjä.drawRect(alue->adjusted(0, 0, -1, -1));
            }
            if (ilme == Keskustelun_kulku::Ilme::Avoin)
                continue;
            piirtäjä.setPen(ilme == Keskustelun_kulku::Ilme::Ratkaistu ? Qt::white : inkColour);
            piirtäjä.drawText(alue->adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                              kulku.Vuoro(t).Repliikki);
        }
        // The reply box paints no background of its own: white while typing, green once right.
        if (m_ikkuna.m_vastaus->isVisible()) {
            const QRect laatikko = m_ikkuna.m_vastaus->geometry();
            piirtäjä.fillRect(laatikko, kulku.Vastaus_lukittu() ? Vihreä : QColor(Qt::white));
            piirtäjä.setPen(QPen(Qt::black, 1));
            piirtäjä.drawRect(laatikko.adjusted(0, 0, -1, -1));
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (const auto t = Vuoro_kohdassa(event->position().toPoint())) {
            m_ikkuna.m_kulku->Napsauta_vuoroa(*t);
            m_ikkuna.Päivitä();
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const auto t = Vuoro_kohdassa(event->position().toPoint());
        const auto ilme = t ? m_ikkuna.m_kulku->Vuoron_ilme(*t) : Keskustelun_kulku::Ilme::Piilossa;
        const bool kuunneltava = ilme == Keskustelun_kulku::Ilme::Ratkaistu || ilme == Keskustelun_kulku::Ilme::Kertoja;
        if (kuunneltava)
            m_ikkuna.Näytä_tila(542);
        const QString vihje = kuunneltava ? m_ikkuna.m_palvelut.viestit.Hae_viesti(541) : QString();
        if (toolTip() != vihje)
            m_ikkuna.Aseta_tooltip(*this, vihje);
    }

private:
    frmTokaDialogi& m_ikkuna;
};

frmTokaDialogi::frmTokaDialogi(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_taimeri(m_palvelut.clock, [this] { Tikki(); })
{
    setObjectName("frmTokaDialogi");
    setFocusPolicy(Qt::StrongFocus);
    m_säännöt = Valitse_sanelusäännöt(m_palvelut.asetukset.tuote.ohjelma, 2);
    m_puolet = {new Puoli(*this, 1), new Puoli(*this, 2)};
    m_palsta = new Palsta(*this);
    for (int k = 1; k <= 2; ++k) {
        auto nappi = std::make_unique<Näppäin>(Pakettikuvien_lataaja(m_palvelut.kuvat), this);
        m_yhteydet.push_back(nappi->Click.connect([this] {
            if (m_vastaus->isVisible() && !m_vastaus->isReadOnly())
                m_vastaus->setFocus();
            Toteuta(m_kulku->Kuuntelunappi());
        }));
        m_yhteydet.push_back(nappi->MouseMove.connect([this](const Hiiren_tila&) {
            const auto muoto = m_kulku->Muoto();
            Näytä_tila(muoto == Keskustelun_kulku::Muunnelma::Kirjoita         ? 534
                       : muoto == Keskustelun_kulku::Muunnelma::Lue_ja_valitse ? 540
                                                                               : 0);
        }));
        m_kuuntelu.at(static_cast<size_t>(k - 1)) = std::move(nappi);
    }
    m_vastaus = new Vastauslaatikko(m_säännöt, 0, m_kirjaimet, m_palsta);
    // A line may be longer than its box is wide: it wraps, as the line shown in the box does.
    m_vastaus->Rivitä();
    m_vastaus->hide();
    m_yhteydet.push_back(m_vastaus->Enter_painettu.connect([this] { Vastaus_annettu(); }));
    m_yhteydet.push_back(m_vastaus->Muokattu.connect([this] { m_kulku->Vastausta_muokattu(); }));
    m_yhteydet.push_back(m_vastaus->Osoitettu.connect([this] { Näytä_tila(536); }));
    m_vieritys = new QScrollBar(Qt::Vertical, m_palsta);
    m_vieritys->setFocusPolicy(Qt::NoFocus);
    m_vieritys->hide();
    QObject::connect(m_vieritys, &QScrollBar::valueChanged, m_vieritys, [this](int arvo) {
        if (m_kulku && arvo != m_kulku->Vieritys()) {
            m_kulku->Vieritä(arvo);
            Päivitä();
        }
    });
}

frmTokaDialogi::~frmTokaDialogi() = default;

bool frmTokaDialogi::Lataa()
{
    m_kulku.reset();
    m_aloitettu = false;
    m_ajastimen_kerta = -1;
    m_vastauksen_vuoro = 0;
    m_taimeri.stop();
    Nollaa_vieritys();
    const Nykyinen_harjoitus& nykyinen = m_palvelut.harjoitus;
    Keskustelu keskustelu = Lue_keskustelu(nykyinen.Tietue);
    const int puhujavuoroja = keskustelu.Puhujavuoroja();
    if (puhujavuoroja == 0) {
        m_palvelut.odotus.Sulje();
        showInformation(Palkki().Ohjelman_otsikko(), Latausvirhe);
        return false;
    }
    const int muunnelma = std::clamp(nykyinen.Harjoituksen_alatyyppi, 1, 3);
    m_kulku.emplace(std::move(keskustelu), static_cast<Keskustelun_kulku::Muunnelma>(muunnelma), m_palvelut.random,
                    [this](int leike) {
                        m_palvelut.äänet.Pysäytä_äänet();
                        return m_palvelut.äänet.Soita_leike(leike);
                    });
    // Narration is not scored, but every turn is an item, and each is worth a share of the speakers' turns.
    auto& pisteytys = m_ympäristö.pisteytys;
    pisteytys.Alusta_pisteytys(m_kulku->Vuoroja());
    for (auto& tulos : pisteytys.Kohtatulokset())
        tulos.Arvo = 100.0f / static_cast<float>(puhujavuoroja);
    m_ympäristö.apu.Alakoulun_paikka.Ikkuna = Ohjeen_ikkuna::Erikoisikkuna::Dialogi;
    const Keskustelu& sisältö = m_kulku->Sisältö();
    const QString& paketti = QStringLiteral("dialogi.kiz");
    m_kuvat = {m_palvelut.kuvat.Kuva(paketti, sisältö.Puhujan1_nimi + ".jpg"),
               m_palvelut.kuvat.Kuva(paketti, sisältö.Puhujan2_nimi + ".jpg")};
    // The silent speaker is faded: tinted once here, not at every showing.
    m_haalistetut = m_kuvat;
    for (QImage& kuva : m_haalistetut)
        Sävytä_kuva(kuva, 0, Haalistus);
    return true;
}

void frmTokaDialogi::Nollaa_vieritys()
{
    // Only the loading resets it: a later layout, after a resize or a change of settings, keeps the newest turn and
    // the reply box in view, as the run has them.
    const QSignalBlocker hiljaa(m_vieritys);
    m_vieritys->setRange(0, 0);
    m_vieritys->setValue(0);
    m_vieritys->hide();
}

void frmTokaDialogi::Asettele_näkymä()
{
    Rakenna_näkymä();
    Päivitä();
}

void frmTokaDialogi::Rakenna_näkymä()
{
    const QRect alue = Työalue();
    const Keskustelun_kulku& kulku = *m_kulku;
    const QSize koko = alue.size() * twipsPerPixel;
    m_asettelu = Asettele_keskustelu(koko, height() * twipsPerPixel, static_cast<int>(kulku.Muoto()), kulku.Vuoroja());
    for (Puoli* puoli : m_puolet)
        puoli->setGeometry(Pikseleinä(puoli->Alue()).translated(alue.topLeft()));
    Alusta_kuuntelunäppäimet();

    // The names share the listen buttons' row; the longer one sets the size.
    const auto& a = m_asettelu;
    const auto& s = kulku.Sisältö();
    m_nimien_koko = std::max(6.0, a.puolet[1].kuuntelu.width() / 87.0);
    const auto leveys = [&](const QString& nimi) {
        return toTwips(QFontMetrics(sansFont(m_nimien_koko)).horizontalAdvance(nimi));
    };
    const QString& pidempi = leveys(s.Puhujan1_nimi) > leveys(s.Puhujan2_nimi) ? s.Puhujan1_nimi : s.Puhujan2_nimi;
    if (a.nimien_tila * 0.98 < leveys(pidempi))
        while (m_nimien_koko > 6 && a.nimien_tila * 0.95 < leveys(pidempi))
            m_nimien_koko -= 1;
    m_ohjeen_koko = Laske_ohjeen_fonttikoko(s.Vuorot, a.puolet[0].ohje.size());
    Sijoita_vuorolaatikot();
}

void frmTokaDialogi::Sijoita_vuorolaatikot()
{
    const auto& a = m_asettelu;
    m_palsta->setGeometry(Pikseleinä(a.keski).translated(Työalue().topLeft()));
    m_palsta->tausta = Pinnoita_kuva(m_palsta->size(), 64);
    m_vieritys->setGeometry(Pikseleinä(a.vierityspalkki));
    m_vuorojen_koko = Sovita_vuorojen_fonttikoko();
    Aseta_tooltip(*m_vastaus, m_palvelut.viestit.Hae_viesti(535));
}

namespace {

/// The widest of the texts, measured at one size; the first of equals.
QString Levein(const std::vector<QString>& tekstit)
{
    const QFontMetrics mitat(sansFont(12));
    QString levein;
    for (const QString& teksti : tekstit)
        if (mitat.horizontalAdvance(teksti) > mitat.horizontalAdvance(levein))
            levein = teksti;
    return levein;
}

} // namespace

double frmTokaDialogi::Sovita_vuorojen_fonttikoko() const
{
    std::vector<QString> repliikit;
    for (const auto& vuoro : m_kulku->Sisältö().Vuorot)
        repliikit.push_back(vuoro.Repliikki);
    const QSize laatikko = m_asettelu.vuorolaatikot.front().size() - QSize(12 * twipsPerPixel, 0);
    return std::max(6.0, Sovita_teksti_labeliin(laatikko, sansFont(12), Levein(repliikit), 60));
}

double frmTokaDialogi::Sovita_vaihtoehtojen_fonttikoko(const Keskusteluvuoro& vuoro) const
{
    if (vuoro.Puhuja == 0)
        return 7;
    std::vector<QString> tekstit{vuoro.Repliikki};
    for (const auto& vaihtoehto : vuoro.Vaihtoehdot)
        tekstit.push_back(vaihtoehto.Teksti);
    // Speaker 2's options start smaller.
    const QSize laatikko = m_asettelu.vaihtoehtolaatikot[1].size();
    return std::max(7.0, Sovita_teksti_labeliin(laatikko, sansFont(12), Levein(tekstit), vuoro.Puhuja == 1 ? 80 : 50));
}

void frmTokaDialogi::Alusta_kuuntelunäppäimet()
{
    const auto muoto = m_kulku->Muoto();
    const QString vihje = muoto == Keskustelun_kulku::Muunnelma::Kirjoita         ? m_palvelut.viestit.Hae_viesti(533)
                          : muoto == Keskustelun_kulku::Muunnelma::Lue_ja_valitse ? m_palvelut.viestit.Hae_viesti(539)
                                                                                  : QString();
    int koko = 0;
    for (int k = 1; k <= 2; ++k) {
        Näppäin& nappi = Kuuntelunappi(k);
        const QRect paikka = m_asettelu.puolet.at(static_cast<size_t>(k - 1)).kuuntelu;
        nappi.setGeometry(Pikseleinä(paikka).translated(Työalue().topLeft()));
        auto& o = nappi.Muokkaa();
        o.toptext = QStringLiteral("Kuuntele");
        o.TopTextFontName = QStringLiteral("Arial");
        // Both say it in the same size.
        if (k == 1)
            koko = nappi.TopTextFontMax("Kuuntele", 8, 40);
        o.toptextFontSize = koko;
        nappi.Aseta_frameWidth(paikka.height() / 10.0);
        o.FrameMouseEfectColor = QColor(0, 0, 255);
        nappi.Aseta_frameColor(QColor(0x3E, 0x8E, 0x4F));
        nappi.settoptextToCenter();
        o.TopPicture = true;
        nappi.HaeTopKuva({"pin.kiz", 17, {}, 1});
        nappi.Aseta_FrameRounding(0);
        nappi.Aseta_ToolTipTeksti(vihje);
        nappi.RefreshTopPicture(false);
    }
}

void frmTokaDialogi::Aloita()
{
    m_aloitettu = true;
    Toteuta(m_kulku->Aloita());
    if (m_vastaus->isVisible())
        m_vastaus->setFocus();
}

void frmTokaDialogi::Lopeta()
{
    m_taimeri.stop();
    if (m_kulku)
        m_kulku->Pysäytä();
    m_ympäristö.apu.Alakoulun_paikka.Ikkuna = Ohjeen_ikkuna::Erikoisikkuna::Ei_mikään;
}

void frmTokaDialogi::AsetaINFO()
{
    Näytä_pysyvä_inforivi(m_kulku->Oikeat(), m_kulku->Väärät());
}

void frmTokaDialogi::Näytä_edistyminen()
{
    const auto& tulokset = m_ympäristö.pisteytys.Kohtatulokset();
    Palkki().Aseta_edistyminen(tulokset.at(static_cast<size_t>(Kohta())).Arvo, tulokset.front().Arvo);
}

void frmTokaDialogi::Näytä_tila(int viesti)
{
    Palkki().Näytä_infoteksti(viesti == 0 ? QString() : "#c000" + m_palvelut.viestit.Hae_viesti(viesti));
}

void frmTokaDialogi::Toteuta(const Keskustelun_kulku::Vaikutus& vaikutus)
{
    for (const Tapahtuma tapahtuma : vaikutus.tapahtumat)
        Kirjaa(Kohta(), tapahtuma);
    Päivitä();
    if (vaikutus.loppu) {
        m_taimeri.stop();
        Harjoitus_valmis();
    }
}

void frmTokaDialogi::Tikki()
{
    // The conversation waits while a help or message window is in front.
    if (frontWindow() != window())
        return;
    const int ennen = Kohta();
    Toteuta(m_kulku->Tikki());
    if (Kohta() != ennen && m_vastaus->isVisible())
        m_vastaus->setFocus();
}

void frmTokaDialogi::Vastaus_annettu()
{
    const auto kirjoitus = m_kulku->Kirjoita(m_vastaus->toPlainText());
    if (!kirjoitus.tuomio)
        return;
    if (kirjoitus.tuomio->oikein)
        m_vastaus->Lukitse(kirjoitus.tuomio->teksti, Qt::white);
    else
        m_vastaus->Tulosta_Palaute_Näytölle(kirjoitus.tuomio->teksti, Palautteen_värit(*kirjoitus.tuomio));
    Toteuta(kirjoitus.vaikutus);
}

void frmTokaDialogi::Pudotettu(QPoint kohta)
{
    if (!m_palsta->geometry().contains(kohta))
        return;
    const auto t = m_palsta->Vuoro_kohdassa(m_palsta->mapFrom(this, kohta));
    Toteuta(t ? m_kulku->Pudota_vuoroon(*t) : m_kulku->Pudota_palstaan());
}

void frmTokaDialogi::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Toteuta(m_kulku->Enter());
    Harjoituslomake::keyPressEvent(event);
}

/// The window shows the run's state: the sides, the labels, the reply box, the scroll bar and the turn timer.
void frmTokaDialogi::Päivitä()
{
    if (!m_kulku)
        return;
    const Keskustelun_kulku& kulku = *m_kulku;
    const auto& vuoro = kulku.Nykyinen();
    // The options of the turn share one size, from the widest of them.
    if (vuoro.Puhuja != 0 && kulku.Muoto() != Keskustelun_kulku::Muunnelma::Kirjoita)
        m_vaihtoehtojen_koko = Sovita_vaihtoehtojen_fonttikoko(vuoro);
    for (int k = 1; k <= 2; ++k)
        Kuuntelunappi(k).setVisible(m_aloitettu && kulku.Kuuntelunapin_puhuja() == k);

    if (kulku.Muoto() == Keskustelun_kulku::Muunnelma::Kirjoita) {
        const auto alue = m_palsta->Vuoron_alue(kulku.Nykyinen_vuoro());
        const bool näkyy = alue && kulku.Vastaus_näkyvissä() && !kulku.Valmis();
        // Each turn gets the box empty and open.
        if (std::exchange(m_vastauksen_vuoro, kulku.Nykyinen_vuoro()) != kulku.Nykyinen_vuoro()) {
            const QSignalBlocker ei_oppilaan_muutos(m_vastaus);
            m_vastaus->clear();
            m_vastaus->setReadOnly(false);
        }
        if (alue)
            m_vastaus->Sijoita(*alue, sansFont(m_vuorojen_koko));
        // The line always fits, with room to spare for a slip.
        m_vastaus->Aseta_enimmäispituus(static_cast<int>(vuoro.Repliikki.size()) + 10);
        m_vastaus->setVisible(näkyy);
    }
    m_vieritys->setVisible(kulku.Vieritys_näkyvissä());
    m_vieritys->setEnabled(kulku.Vieritys_käytössä());
    {
        const QSignalBlocker hiljaa(m_vieritys);
        m_vieritys->setRange(0, kulku.Vierityksen_yläraja());
        m_vieritys->setValue(kulku.Vieritys());
    }

    const auto& ajastin = kulku.Vuoroajastin();
    if (!ajastin.käy || !m_aloitettu) {
        m_taimeri.stop();
    } else if (ajastin.kerta != m_ajastimen_kerta || !m_taimeri.isActive()) {
        m_taimeri.startRepeating(ajastin.väli);
    }
    m_ajastimen_kerta = ajastin.kerta;
    if (m_aloitettu)
        Näytä_edistyminen();
    for (Puoli* puoli : m_puolet)
        puoli->update();
    m_palsta->update();
}

QRect frmTokaDialogi::Vaihtoehdon_alue(int paikka) const
{
    Puoli& puoli = *m_puolet.at(static_cast<size_t>(std::max(m_kulku->Nykyinen().Puhuja, 1) - 1));
    return puoli.Vaihtoehdon_alue(paikka).translated(puoli.pos());
}

QRect frmTokaDialogi::Vuoron_alue(int t) const
{
    return m_palsta->Vuoron_alue(t).value_or(QRect()).translated(m_palsta->pos());
}

QRect frmTokaDialogi::Ohjepaneeli(int puhuja) const
{
    const Puoli& puoli = *m_puolet.at(static_cast<size_t>(puhuja - 1));
    return puoli.Omana(puoli.Osat().ohje).translated(puoli.pos());
}

QRect frmTokaDialogi::Palstan_alue() const
{
    return m_palsta->geometry();
}

void frmTokaDialogi::ppApunäyttö()
{
    const auto& vuoro = m_kulku->Nykyinen();
    Apunäytön_tiedot tiedot{.Oikea_ratkaisu = vuoro.Repliikki, .Ratkaisun_ääni = vuoro.Ääni, .Vihje = vuoro.Ohje};
    // The first accepted wording is accepted but never shown.
    for (size_t i = 1; i < vuoro.Hyväksytyt.size(); ++i)
        tiedot.Vaihtoehdot.push_back({vuoro.Hyväksytyt[i].Teksti, vuoro.Hyväksytyt[i].Numero});
    Näytä_apunäyttö(Kohta(), std::move(tiedot), {});
    Näytä_edistyminen();
    if (m_vastaus->isVisible())
        m_vastaus->setFocus();
}

void frmTokaDialogi::ppKuuntelu()
{
    if (m_vastaus->isVisible() && !m_vastaus->isReadOnly())
        m_vastaus->setFocus();
    const auto vaikutus = m_kulku->Kuuntele();
    // The toolbar's listen books its event without touching the info line.
    for (const Tapahtuma tapahtuma : vaikutus.tapahtumat)
        m_ympäristö.pisteytys.Kirjaa_tapahtuma(Kohta(), tapahtuma, true, 100);
    Näytä_edistyminen();
}

void frmTokaDialogi::ppSanakirja()
{
    Hae_sanastosta({}, Kohta());
}

} // namespace orvi
