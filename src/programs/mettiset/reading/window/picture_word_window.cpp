/*
 * Plays the picture-word exercises, in which words are heard, matched with pictures or written on
 * them, depending on the variant. The Kuvasana object holds the rules and the state; this window
 * passes it clicks, keys and clock ticks, mostly followed by Jälkeen, which brings the clock, the
 * stage, the score line and the widgets into step. Picture, caption and word label number i belong
 * to item i, and one further word label has no picture. Lataa makes the labels, Asettele_näkymä
 * then places them, and Päivitä decides what shows.
 */
#include "programs/mettiset/reading/window/picture_word_window.h"

#include "platform/ui/colours.h"

#include <QPainter>

#include "exercises/dictation/picture_layout.h"
#include "framework/content/messages.h"
#include "framework/exercise/answer_marks.h"
#include "framework/media/package_pictures.h"
#include "framework/media/sounds.h"
#include "framework/toolbar/toolbar.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"
#include "platform/ui/units.h"
#include "programs/mettiset/reading/picture_words_layout.h"
#include "programs/mettiset/shared/areas.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orvi {

namespace {

/// Setting a style sheet polishes the widget again even when it is the same; most updates leave it as it is.
void Aseta_tyyli(QWidget& nimiö, const QString& tyyli)
{
    if (nimiö.styleSheet() != tyyli)
        nimiö.setStyleSheet(tyyli);
}

// Makes a label whose events go to the window's filter. Mouse tracking is on because the info line
// follows the pointer with no button held down, and Qt sends no moves in that case otherwise.
QLabel* Uusi_nimiö(QWidget* isä, QObject* suodatin)
{
    auto* nimiö = new QLabel(isä);
    nimiö->setAlignment(Qt::AlignCenter);
    nimiö->setMouseTracking(true);
    nimiö->installEventFilter(suodatin);
    return nimiö;
}

// The layouts count in twips from the corner of the work area, while the corner itself is in
// pixels, so the shift comes after the conversion.
QRect Pikseleinä(const QRect& twipeinä, QPoint alku)
{
    return toPixels(QRectF(twipeinä)).translated(alku);
}

/// The pointer at the picture whose word is asked for: a green arrow, outlined white so that it shows on any picture.
QPixmap Kuvaosoitin()
{
    constexpr int Osoittimen_sivu = 32;
    QPixmap kuva(Osoittimen_sivu, Osoittimen_sivu);
    // A new pixmap starts with undefined contents; without this the arrow would stand on rubbish.
    kuva.fill(Qt::transparent);
    QPainter piirtäjä(&kuva);
    piirtäjä.setRenderHint(QPainter::Antialiasing);
    const QPolygonF nuoli({{12, 3}, {20, 3}, {20, 16}, {28, 16}, {16, 29}, {4, 16}, {12, 16}});
    piirtäjä.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    piirtäjä.setBrush(QColor(0x3E, 0x8E, 0x4F));
    piirtäjä.drawPolygon(nuoli);
    return kuva;
}

} // namespace

frmKuvasana::frmKuvasana(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_kuuntele(Uusi_nimiö(this, this)), m_osoitin(new QLabel(this)),
      m_kirjoitus(new Vastauslaatikko(m_kirjoitussäännöt, 40, m_erikoiskirjaimet, this)),
      m_kello(m_palvelut.clock, [this] {
          // The tick comes first, as Jälkeen then reads from the exercise whether the clock goes
          // on, and at what pace.
          m_harjoitus->Kellon_tikitys();
          Jälkeen();
      })
{
    setObjectName("frmKuvasana");
    // A fixed stock of lines, made once and hidden. The layout places as many as the word list
    // needs and counts them in m_viivoja. The mouse passes through them to what lies beneath.
    for (QWidget*& viiva : m_erotinviivat) {
        viiva = new QWidget(this);
        viiva->setAttribute(Qt::WA_TransparentForMouseEvents);
        viiva->setAutoFillBackground(true);
        QPalette paletti = viiva->palette();
        paletti.setColor(QPalette::Window, inkColour);
        viiva->setPalette(paletti);
        viiva->hide();
    }
    m_kuuntele->setText("Kuuntele");
    m_kuuntele->setStyleSheet("background:#3E8E4F; color:white; border-radius:12px; font-weight:bold;");
    m_kuuntele->hide();
    m_osoitin->setPixmap(Kuvaosoitin());
    // The arrow lies over a picture, and clicks on it have to reach that picture.
    m_osoitin->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_osoitin->hide();
    m_kirjoitus->Kehystä(QColor(0x3E8E4F), 2);
    m_kirjoitus->hide();
    m_kytkennät.push_back(m_kirjoitus->Enter_painettu.connect([this] { Kirjoita(); }));
    m_kytkennät.push_back(m_kirjoitus->Muokattu.connect([this] { m_harjoitus->Vastaus_muuttui(); }));
}

bool frmKuvasana::Lataa()
{
    const int sovellus = m_palvelut.harjoitus.Harjoituksen_alatyyppi;
    std::vector<Kuvasanakohta> kohdat = Lue_kuvasanat(m_palvelut.harjoitus.Tietue.Harjoituskohteet, sovellus, false);
    Sekoita_kohdat(kohdat, m_palvelut.random);
    std::vector<Kuvasanataulun_kohta> taulu = Muodosta_kuvasanat(kohdat, sovellus);
    // Checked before anything is replaced, so a failed load leaves the earlier board in place.
    if (taulu.empty()) {
        return Latausvirhe(Palkki().Ohjelman_otsikko(), "Kuvasanaharjoitusta ei saatu ladattua.");
    }
    const int n = sizeOf(taulu);
    m_ympäristö.pisteytys.Alusta_pisteytys(n);
    // Heard first and matched then, each word is scored twice at half the value.
    const auto puoliksi = [this, n] {
        // With 10 words each is worth 100 / 20 = 5 in a round, so the two rounds together make
        // 100. The lambda holds its own copy of n, because the exercise calls it again after Lataa
        // has returned.
        for (Kohtatulos& tulos : m_ympäristö.pisteytys.Kohtatulokset())
            tulos.Arvo = 100.0f / (2 * n);
    };
    if (sovellus == 3)
        puoliksi();
    // In variant 3 the deduction stays off while the words are listened to; the Yhdistelyyn
    // callback turns it on when matching begins.
    m_ympäristö.pisteytys.Vähennys_ratkaistusta(sovellus != 3);
    m_harjoitus.emplace(std::move(taulu), sovellus, m_palvelut.random,
                        Kuvasana::Toimet{.Kirjaa = [this](int kohta, Tapahtuma t) { Kirjaa(kohta, t); },
                                         .Sano =
                                             [this](int i) {
                                                 // Stops the previous clip, so that words asked for
                                                 // in quick succession do not pile up. The lambda
                                                 // reads m_harjoitus, which holds no value until
                                                 // emplace has finished, so the exercise must not
                                                 // speak from its constructor.
                                                 m_palvelut.äänet.Pysäytä_äänet();
                                                 m_palvelut.äänet.Soita_leike(m_harjoitus->Kohta(i).Ääninumero);
                                             },
                                         .Jonossa_ms = [] { return 0; },
                                         .Yhdistelyyn =
                                             [this, puoliksi] {
                                                 puoliksi();
                                                 m_ympäristö.pisteytys.Vähennys_ratkaistusta(true);
                                             }});
    for (auto* joukko : {&m_kuvat, &m_kuvatekstit, &m_sanat}) {
        for (QLabel* nimiö : *joukko)
            delete nimiö;
        joukko->clear();
    }
    // Runs to n inclusive: n pictures and captions, but n + 1 words. Code that goes through the
    // words must not use the last index for a picture or an item.
    for (int i = 0; i <= n; ++i) {
        if (i < n) {
            m_kuvat.push_back(Uusi_nimiö(this, this));
            m_kuvat.back()->setScaledContents(true);
            m_kuvatekstit.push_back(Uusi_nimiö(this, this));
        }
        m_sanat.push_back(Uusi_nimiö(this, this));
    }
    return true;
}

// Fetches the board's pictures in one call, at the sizes their labels have now, so the labels must
// have been placed first. While the listening lasts the pictures come back faded.
std::vector<QPixmap> frmKuvasana::Kuvien_pixmapit() const
{
    // Drawn or stretched at the screen's own resolution, so that a scaled screen does not stretch it once more.
    std::vector<std::pair<mKuvaPaketti::Jäsen, QSize>> kuvat;
    kuvat.reserve(m_harjoitus->Kohtia());
    for (int i = 0; i < m_harjoitus->Kohtia(); ++i)
        kuvat.emplace_back(m_harjoitus->Kohta(i).Kuvanumero, m_kuvat[i]->contentsRect().size());
    std::vector<QPixmap> pixmapit = m_palvelut.kuvat.Näytä_pakettikuvat("PW.KIZ", kuvat);
    if (m_harjoitus->Nykyinen_vaihe() != Kuvasana::Vaihe::Kuuntelu)
        return pixmapit;
    for (QPixmap& kuva : pixmapit) {
        // A picture that could not be had stays empty and is not faded.
        if (kuva.isNull())
            continue;
        QImage himmeä = kuva.toImage();
        Säädä_vaaleutta(himmeä, 0, 1, 0.8);
        // Read before the pixmap is replaced and set again afterwards, so that the faded picture
        // keeps its size on a scaled screen.
        const qreal tarkkuus = kuva.devicePixelRatio();
        kuva = QPixmap::fromImage(himmeä);
        kuva.setDevicePixelRatio(tarkkuus);
    }
    return pixmapit;
}

// Places the board and then refreshes it. Variants 4 and 5 are grids with the words on the
// pictures; the others put the pictures around an inner area that holds the word list. The labels
// get their places before the pictures are fetched, and m_piilossa is filled before Päivitä reads
// it.
void frmKuvasana::Asettele_näkymä()
{
    const QRect alue = Työalue();
    const QPoint alku = alue.topLeft();
    const int W = toTwips(alue.width()), H = toTwips(alue.height());
    const int n = m_harjoitus->Kohtia();
    const bool ruudukko = m_harjoitus->Sovellus() >= 4;
    Pinnoita_tausta(ruudukko ? 64 : 54);

    std::vector<QRect> kuvat;
    QRect sisä;
    // Stays 0 in a grid, so lines from an earlier word list are not shown there.
    m_viivoja = 0;
    if (ruudukko) {
        kuvat = Asettele_sanakoe(n, W, H);
    } else {
        const Kuvien_asettelu asettelu = SkaalaaKuvat(n, W, H, Palkki().Ohjelman_otsikko(), m_palvelut.Ilmoittaja());
        kuvat.assign(asettelu.paikat.begin(), asettelu.paikat.begin() + n);
        sisä = asettelu.sisä;
    }
    QStringList sanat, kuvatekstit, sanakokeen_tekstit;
    for (int i = 0; i < n; ++i) {
        sanat << m_harjoitus->Sanan_teksti(i);
        kuvatekstit << m_harjoitus->Kohta(i).Sana;
        sanakokeen_tekstit << m_harjoitus->Kohta(i).Sana << m_harjoitus->Kohta(i).Lisäteksti;
    }

    // Every caption in the one size that the widest word allows. A word test never shows its captions, and their
    // fitting, a font loaded for each size tried, was a quarter of the test's build.
    const Kuvatekstien_mitat tekstit =
        ruudukko ? Kuvatekstien_mitat{} : Mitoita_kuvatekstit(kuvatekstit, kuvat.empty() ? 0 : kuvat[0].width());
    const int tekstin_korkeus = toPixels(tekstit.korkeus);
    for (int i = 0; i < n; ++i) {
        const QRect kuva = Pikseleinä(kuvat[i], alku);
        m_kuvat[i]->setGeometry(kuva);
        Aseta_tyyli(*m_kuvat[i], inkFrameStyle() + " background:white;");
        m_kuvat[i]->setToolTip(ruudukko ? m_harjoitus->Kohta(i).Lisäteksti : m_palvelut.viestit.Hae_viesti(261));
        // QRect's bottom is its last row, hence the + 1. A picture from 100 with a height of 200
        // has its bottom at 299, and a caption of 30 starts at 270 and ends flush with it.
        m_kuvatekstit[i]->setGeometry(kuva.x(), kuva.bottom() + 1 - tekstin_korkeus, kuva.width(), tekstin_korkeus);
        m_kuvatekstit[i]->setFont(sansFont(tekstit.koko, true));
    }
    // Only now: the size asked for is that of the contents, which depends on both the geometry and
    // the frame set above.
    const std::vector<QPixmap> pixmapit = Kuvien_pixmapit();
    for (int i = 0; i < n; ++i)
        m_kuvat[i]->setPixmap(pixmapit[i]);
    if (ruudukko && n > 0) {
        // A third of the picture: room for the word and, once revealed, its extra text under it, all in one size.
        const QRect ensimmäinen = m_kuvat[0]->geometry();
        const int korkeus = ensimmäinen.height() / 3;
        // Each of the two lines gets half the strip: a picture 300 high has a strip of 100, and
        // the text must fit in 50.
        const int koko =
            Sanakokeen_fonttikoko(sanakokeen_tekstit, toTwips(ensimmäinen.width() - 4), toTwips(korkeus / 2));
        for (int i = 0; i < n; ++i) {
            const QRect kuva = m_kuvat[i]->geometry();
            m_sanat[i]->setGeometry(kuva.x() + 2, kuva.bottom() + 1 - korkeus, kuva.width() - 4, korkeus);
            m_sanat[i]->setFont(sansFont(koko));
        }
    } else if (!ruudukko) {
        // Laid out twice. The first round, with no text height, gives the column and row sizes
        // from which the font is chosen; the second uses the height that this font really has.
        const Sanalista mitat = Asettele_sanalista(sisä, n, 0);
        const int koko = Sanalistan_fonttikoko(sanat, mitat.sarakkeen_leveys, mitat.rivin_korkeus);
        // The sample has rings and dots above and tails below, so its height covers both extremes.
        const int korkeus = toTwips(measureText("ÅÄgy", sansFont(koko)).height());
        const Sanalista lista = Asettele_sanalista(sisä, n, korkeus);
        for (int k = 0; k <= n; ++k) {
            // Place k in the list goes to the word that the exercise's order names. The label
            // keeps its own index, so clicks and colours still go by the word's number.
            QLabel& sana = *m_sanat[m_harjoitus->Sanajärjestys()[k]];
            sana.setGeometry(Pikseleinä(lista.solut[k], alku));
            sana.setFont(sansFont(koko, true));
        }
        // Two pixels wide, from the top of the word area to its bottom.
        m_viivoja = std::min(sizeOf(lista.viivat), sizeOf(m_erotinviivat));
        for (int i = 0; i < m_viivoja; ++i) {
            // The rectangle has no width of its own; one pixel to the left and a width of 2 put
            // the line around x, at 49 and 50 for x = 50.
            const QRect alue = Pikseleinä({lista.viivat[i], sisä.y(), 0, sisä.height()}, alku);
            m_erotinviivat[i]->setGeometry(alue.x() - 1, alue.y(), 2, alue.height());
        }
        const QRect nappi = Pikseleinä(Kuuntelunapin_alue(sisä), alku);
        m_kuuntele->setGeometry(nappi);
        m_kuuntele->setFont(sansFont(std::max(8, Sovita_fonttikoko("Kuuntele", sansFont(12), toTwips(nappi.width()),
                                                                   toTwips(nappi.height()), 8, 60)),
                                     true));
    }
    // Sized anew on each layout, and after the listening stage nothing is marked hidden, so
    // resizing the window later does not hide pictures again.
    m_piilossa.assign(n, false);
    if (m_harjoitus->Nykyinen_vaihe() == Kuvasana::Vaihe::Kuuntelu)
        for (int i : Kuuntelussa_piilotettavat(kuvat))
            m_piilossa[i] = true;
    Päivitä();
}

// Shows the exercise's present state on the labels placed by the layout. It can run often: most
// style sheets pass through Aseta_tyyli, which skips those already in force.
void frmKuvasana::Päivitä()
{
    const Kuvasana& h = *m_harjoitus;
    const int n = h.Kohtia();
    const bool kuuntelu = h.Nykyinen_vaihe() == Kuvasana::Vaihe::Kuuntelu;
    // Here the grid is recognised by its stages, revealing and writing, and not by the variant
    // number as in the layout.
    const bool ruudukko =
        h.Nykyinen_vaihe() == Kuvasana::Vaihe::Paljastus || h.Nykyinen_vaihe() == Kuvasana::Vaihe::Kirjoitus;
    for (int i = 0; i < n; ++i) {
        m_kuvat[i]->setVisible(!m_piilossa[i]);
        QLabel& teksti = *m_kuvatekstit[i];
        const bool sijoitettu = h.Sijoitettu(i);
        // A placed picture shows its word in the style of a right answer. In variant 2 one still
        // open shows its own caption text, and in the other variants it shows none.
        if (!ruudukko && sijoitettu) {
            teksti.setText(h.Kohta(i).Sana);
            Aseta_tyyli(teksti, Tyylinä(Sanan_ulkoasu().Oikein) + u' ' + inkFrameStyle());
            teksti.setToolTip(m_palvelut.viestit.Hae_viesti(265));
        } else if (h.Sovellus() == 2 && !sijoitettu) {
            teksti.setText(h.Kohta(i).Kuvateksti);
            Aseta_tyyli(teksti, "background:white; color:" + Oikean_oletusväri.name() + "; " + inkFrameStyle());
        }
        teksti.setVisible(!ruudukko && (sijoitettu || h.Sovellus() == 2));
        teksti.raise();
    }
    for (int i = 0; i <= n; ++i) {
        QLabel& sana = *m_sanat[i];
        if (ruudukko) {
            // The extra label has no item behind it, so i < n must be tested before Kohta(i) is
            // read.
            sana.setText(h.Nykyinen_vaihe() == Kuvasana::Vaihe::Paljastus && i < n
                             ? h.Kohta(i).Sana + "\n" + h.Kohta(i).Lisäteksti
                             : h.Sanan_teksti(i));
            Aseta_tyyli(sana, Tyylinä(Sanan_ulkoasu().Oikein));
            sana.setVisible(h.Sana_näkyy(i));
            sana.raise();
            continue;
        }
        sana.setText(h.Sanan_teksti(i));
        const bool löydetty = kuuntelu && h.Sana_löydetty(i);
        // The first match counts: a mistake outranks a found word, and that outranks the chosen
        // one. A found word is white because its background takes the colour of a right answer.
        const QString väri = h.Sana_väärin(i)        ? Virheen_oletusväri.name()
                             : löydetty              ? "white"
                             : h.Valittu_sana() == i ? "#0000FF"
                                                     : "black";
        Aseta_tyyli(sana,
                    QString("color:%1; background:%2;").arg(väri, löydetty ? Oikean_oletusväri.name() : "transparent"));
        sana.setToolTip(m_palvelut.viestit.Hae_viesti(kuuntelu ? (löydetty ? 422 : 429) : 261));
        sana.setVisible(h.Sana_näkyy(i));
    }
    for (int i = 0; i < sizeOf(m_erotinviivat); ++i)
        m_erotinviivat[i]->setVisible(i < m_viivoja && !ruudukko && !h.Valmis());
    m_kuuntele->setVisible(kuuntelu);
    m_kuuntele->setToolTip(m_palvelut.viestit.Hae_viesti(428));
    // The arrow belongs to matching alone, and goes away when the exercise is finished.
    const bool osoitin = !kuuntelu && !ruudukko && !h.Valmis() && h.Osoitin_näkyy();
    if (osoitin) {
        const QRect kuva = m_kuvat[h.Valittu_kuva()]->geometry();
        // The label takes the arrow's size before its width is used to set it against the
        // picture's right edge.
        m_osoitin->adjustSize();
        m_osoitin->move(kuva.right() - m_osoitin->width(), kuva.top());
        m_osoitin->raise();
    }
    m_osoitin->setVisible(osoitin);
    if (const auto kohta = h.Kirjoituskohta()) {
        // The answer box covers the word's label exactly and borrows its font, so it needs no
        // layout of its own.
        m_kirjoitus->setGeometry(m_sanat[*kohta]->geometry());
        m_kirjoitus->setFont(m_sanat[*kohta]->font());
        m_kirjoitus->setToolTip(h.Kohta(*kohta).Lisäteksti);
        // The box is emptied when it moves to another item or comes back from hiding, but not on
        // an ordinary redraw, which would wipe a half-written word. The property holds the item's
        // number plus one: unset it reads as 0, and so cannot be taken for the first item.
        if (m_kirjoitus->property("kohta").toInt() != *kohta + 1 || !m_kirjoitus->isVisible())
            m_kirjoitus->clear();
        m_kirjoitus->setProperty("kohta", *kohta + 1);
        m_kirjoitus->show();
        m_kirjoitus->raise();
        m_kirjoitus->setFocus();
    } else {
        m_kirjoitus->hide();
    }
}

// Called after input or a tick, to carry the exercise's new state over to the window. The stage
// change is handled before the last redraw, which then shows the pictures that have come back.
void frmKuvasana::Jälkeen()
{
    const Kuvasana::Kello& kello = m_harjoitus->Lausuntakello();
    if (!kello.käy) {
        m_kello.stop();
    } else if (kello.kierros != m_kellon_kierros) {
        m_kellon_kierros = kello.kierros;
        m_kello.startRepeating(kello.väli_ms);
    }
    // Pictures still marked hidden outside the listening stage mean that the stage has just
    // changed. Yhdistelyyn clears the marks, so this happens once.
    if (m_harjoitus->Nykyinen_vaihe() != Kuvasana::Vaihe::Kuuntelu && std::ranges::count(m_piilossa, true) > 0)
        Yhdistelyyn();
    AsetaINFO();
    // The end clock is checked so that further clicks on a finished board do not end the exercise
    // again.
    if (m_harjoitus->Valmis() && !Loppukello().Käynnissä())
        Harjoitus_valmis();
    Päivitä();
}

void frmKuvasana::Yhdistelyyn()
{
    // The listening is over: the pictures come back whole and unfaded.
    m_piilossa.assign(m_piilossa.size(), false);
    // Fetched anew rather than brightened: by now the stage has changed, and Kuvien_pixmapit no
    // longer fades them.
    const std::vector<QPixmap> pixmapit = Kuvien_pixmapit();
    for (int i = 0; i < m_harjoitus->Kohtia(); ++i)
        m_kuvat[i]->setPixmap(pixmapit[i]);
}

void frmKuvasana::Aloita()
{
    m_harjoitus->Kuuntele_seuraava();
    Jälkeen();
}

void frmKuvasana::Kirjoita()
{
    // No result means that the exercise did not take the answer, and then nothing changes. A wrong
    // one is shown marked in the box itself, and the redraw leaves it there as long as the same
    // item is being written.
    if (const auto tulos = m_harjoitus->Kirjoita(m_kirjoitus->toPlainText())) {
        if (!tulos->oikein)
            m_kirjoitus->Tulosta_Palaute_Näytölle(tulos->merkitty.Teksti, tulos->merkitty.Värit);
        Jälkeen();
    }
}

// Finds what lies under a dropped word. The point is in the window's coordinates, as are the
// labels' geometries, and hidden labels catch nothing.
void frmKuvasana::Pudota(QPoint ikkunassa)
{
    for (int i = 0; i < m_harjoitus->Kohtia(); ++i) {
        // The caption is tried before its picture, as it lies on the picture's lower edge and the
        // picture would otherwise take the drop.
        if (m_kuvatekstit[i]->isVisible() && m_kuvatekstit[i]->geometry().contains(ikkunassa)) {
            m_harjoitus->Pudota_kuvatekstille(i);
            return Jälkeen();
        }
        if (m_kuvat[i]->isVisible() && m_kuvat[i]->geometry().contains(ikkunassa)) {
            m_harjoitus->Pudota_kuvalle(i);
            return Jälkeen();
        }
    }
    // Dropped beside the board: the exercise is not told.
    Päivitä();
}

/// The info line while the pointer rests on a part of the board: a message, 0 for an empty line, none to leave the
/// line as it is.
std::optional<int> frmKuvasana::Tilateksti(QObject* kohde, int kuva, int teksti, int sana) const
{
    const Kuvasana& h = *m_harjoitus;
    const int sovellus = h.Sovellus();
    // The button stands for the listening stage, since Päivitä shows it in that stage alone.
    const bool kuuntelu = m_kuuntele->isVisible();
    if (kohde == m_kuuntele)
        return 421;
    if (kuva >= 0) {
        switch (sovellus) {
        case 1:
            return h.Kuva_valmis(kuva) ? 266 : 262;
        case 4:
            return 441;
        case 5: {
            if (h.Sijoitettu(kuva))
                return 447;
            const QRect alue = m_kuvat[kuva]->geometry(), laatikko = m_kirjoitus->geometry();
            // The picture being written on is the one whose area wholly encloses the answer box.
            // It gets a message for writing or for a mistake, and other open pictures get the
            // general one.
            const bool sisällä = m_kirjoitus->isVisible() && laatikko.left() > alue.left() &&
                                 laatikko.right() < alue.right() && laatikko.top() > alue.top() &&
                                 laatikko.bottom() < alue.bottom();
            return sisällä ? (h.Kirjoitettu_väärin() ? 445 : 443) : 441;
        }
        case 2:
            return 0;
        default:
            return kuuntelu ? std::optional(0) : std::nullopt;
        }
    }
    if (teksti >= 0)
        return sovellus == 1 && h.Kuva_valmis(teksti) ? std::optional(266) : std::nullopt;
    if (sana >= 0) {
        switch (sovellus) {
        case 1:
            return 262;
        case 3:
            return !kuuntelu ? 0 : h.Sana_löydetty(sana) ? 423 : 430;
        case 4:
            return 441;
        case 5:
            return 447;
        default:
            return 0;
        }
    }
    return std::nullopt;
}

// Gathers the mouse events of the labels. At most one of the three indices is 0 or more; an object
// that is none of these labels has -1 in each.
bool frmKuvasana::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (!m_harjoitus)
        return false;
    const auto* hiiri = dynamic_cast<QMouseEvent*>(tapahtuma);
    const auto indeksi = [kohde](const std::vector<QLabel*>& joukko) {
        const auto löytö = std::ranges::find(joukko, kohde);
        return löytö == joukko.end() ? -1 : int(löytö - joukko.begin());
    };
    const int kuva = indeksi(m_kuvat), teksti = indeksi(m_kuvatekstit), sana = indeksi(m_sanat);
    // Must come before the test for the left button, since a move reports no button and would be
    // turned away there.
    if (tapahtuma->type() == QEvent::MouseMove) {
        if (const auto viesti = Tilateksti(kohde, kuva, teksti, sana))
            Palkki().Näytä_infoteksti(*viesti == 0 ? QString() : "#c000" + m_palvelut.viestit.Hae_viesti(*viesti));
        return Harjoituslomake::eventFilter(kohde, tapahtuma);
    }
    if (!hiiri || hiiri->button() != Qt::LeftButton)
        return Harjoituslomake::eventFilter(kohde, tapahtuma);
    const QPoint ikkunassa = static_cast<QWidget*>(kohde)->mapTo(this, hiiri->position().toPoint());
    switch (tapahtuma->type()) {
    case QEvent::MouseButtonPress:
        if (kohde == m_kuuntele) {
            m_palvelut.äänet.Pysäytä_äänet();
            m_harjoitus->Toista_kysytty();
        } else if (sana >= 0) {
            m_harjoitus->Paina_sanaa(sana);
            // A drag begins only if the exercise really accepted the word as chosen, and only in
            // matching.
            if (m_harjoitus->Nykyinen_vaihe() == Kuvasana::Vaihe::Yhdistely && m_harjoitus->Valittu_sana() == sana)
                m_raahattu = sana;
        } else if (kuva >= 0 || teksti >= 0) {
            // The index that was not hit is -1, so the larger is the one that was: picture 3 gives
            // max(3, -1) = 3.
            m_harjoitus->Paina_kuvaa(std::max(kuva, teksti));
        }
        m_ympäristö.pisteytys.Näytä_kohdan_arvo(m_harjoitus->Nykyinen_kohta() + 1);
        Jälkeen();
        return true;
    case QEvent::MouseButtonRelease:
        // Qt sends the release to the label that was pressed, even when the pointer has left it. A
        // position outside that label therefore means a drop, and one inside it a plain click. The
        // exchange ends the drag in both cases.
        if (std::exchange(m_raahattu, std::nullopt) &&
            !static_cast<QWidget*>(kohde)->rect().contains(hiiri->position().toPoint())) {
            Pudota(ikkunassa);
        } else if (kuva >= 0) {
            m_harjoitus->Napsauta_kuvaa(kuva);
        } else if (teksti >= 0) {
            m_harjoitus->Napsauta_kuvatekstiä(teksti);
        }
        return true;
    case QEvent::MouseButtonDblClick:
        if (kuva >= 0)
            m_harjoitus->Kaksoisnapsauta_kuvaa(kuva);
        else if (teksti >= 0)
            m_harjoitus->Kaksoisnapsauta_kuvatekstiä(teksti);
        else if (sana >= 0)
            m_harjoitus->Kaksoisnapsauta_sanaa(sana);
        Jälkeen();
        return true;
    default:
        return Harjoituslomake::eventFilter(kohde, tapahtuma);
    }
}

void frmKuvasana::keyPressEvent(QKeyEvent* tapahtuma)
{
    const bool yhdistely = m_harjoitus && m_harjoitus->Nykyinen_vaihe() == Kuvasana::Vaihe::Yhdistely;
    // Outside matching only Enter keeps its code; other keys become 0 and fall to the default, so
    // the arrows go to the base class there.
    switch (yhdistely || tapahtuma->key() == Qt::Key_Return || tapahtuma->key() == Qt::Key_Enter ? tapahtuma->key()
                                                                                                 : 0) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_harjoitus->Enter();
        return Jälkeen();
    // In matching the arrows across move the pointer over the pictures, up and down the choice in the word list.
    case Qt::Key_Left:
    case Qt::Key_Right:
        m_harjoitus->Siirrä_osoitinta(tapahtuma->key() == Qt::Key_Right ? 1 : -1, Kuvien_järjestys());
        return Jälkeen();
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_harjoitus->Siirrä_sanavalintaa(tapahtuma->key() == Qt::Key_Down ? 1 : -1);
        return Jälkeen();
    default:
        Harjoituslomake::keyPressEvent(tapahtuma);
    }
}

std::vector<int> frmKuvasana::Kuvien_järjestys() const
{
    // As a line of text is read: by rows from the top, each from the left.
    std::vector<int> järjestys(std::min(m_kuvat.size(), size_t(m_harjoitus->Kohtia())));
    std::iota(järjestys.begin(), järjestys.end(), 0);
    // A picture counts as lower when its middle is below the other's bottom. With rows at 0 to 99
    // and 120 to 219, the lower one's middle 170 exceeds 99, so it comes later. Within a row
    // neither does, and the left edge decides, even if the tops differ a little.
    std::ranges::stable_sort(järjestys, [this](int a, int b) {
        const QRect p = m_kuvat[a]->geometry(), q = m_kuvat[b]->geometry();
        return std::pair(p.top() + p.height() / 2 > q.bottom() ? 1 : 0, p.left()) <
               std::pair(q.top() + q.height() / 2 > p.bottom() ? 1 : 0, q.left());
    });
    return järjestys;
}

bool frmKuvasana::focusNextPrevChild(bool seuraava)
{
    // Tab moves the pointer too, while the pictures are being matched; elsewhere it moves the focus.
    if (m_harjoitus && m_harjoitus->Nykyinen_vaihe() == Kuvasana::Vaihe::Yhdistely && !m_harjoitus->Valmis() &&
        !m_kirjoitus->isVisible()) {
        // Goes through the pictures in reading order, like the arrow keys, and returning true
        // tells Qt that the Tab has been used.
        m_harjoitus->Siirrä_osoitinta(seuraava ? 1 : -1, Kuvien_järjestys());
        Jälkeen();
        return true;
    }
    return Harjoituslomake::focusNextPrevChild(seuraava);
}

void frmKuvasana::AsetaINFO()
{
    if (m_harjoitus)
        Näytä_pysyvä_inforivi(m_harjoitus->Oikeat(), m_harjoitus->Väärät());
}

void frmKuvasana::ppKuuntelu()
{
    const int kohta = m_harjoitus->Nykyinen_kohta();
    m_palvelut.äänet.Pysäytä_äänet();
    m_palvelut.äänet.Soita_leike(m_harjoitus->Kohta(kohta).Ääninumero);
    // Listening is recorded against the item, except in the writing stage when no item is waiting
    // to be written.
    if (m_harjoitus->Nykyinen_vaihe() != Kuvasana::Vaihe::Kirjoitus || m_harjoitus->Kirjoituskohta())
        Kirjaa(kohta + 1, Tapahtuma::Kuuntelu);
}

void frmKuvasana::ppApunäyttö()
{
    // Without an item to help with, no help is shown.
    const std::optional<int> kohta = m_harjoitus->Apunäytön_kohta();
    if (!kohta)
        return;
    const Kuvasanataulun_kohta& k = m_harjoitus->Kohta(*kohta);
    Apunäytön_tiedot tiedot;
    tiedot.Oikea_ratkaisu = k.Sijoitettava;
    tiedot.Ratkaisun_ääni = k.Ääninumero;
    tiedot.Kuvan_numero = k.Kuvanumero;
    tiedot.Lisävihje_1 = k.Lisäteksti;
    Näytä_apunäyttö(*kohta + 1, tiedot, {});
    Päivitä();
}

void frmKuvasana::Lopeta()
{
    // Otherwise a tick could still drive the exercise after it has been left.
    m_kello.stop();
}

} // namespace orvi
