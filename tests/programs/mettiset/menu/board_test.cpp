#include "programs/mettiset/menu/board.h"
#include "programs/mettiset/menu/board_page.h"

#include "framework/toolbar/info_text.h"

#include "programs/mettiset/controls/mouse.h"
#include "support/grid_measurer.h"

#include <QDir>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Jaksovalikon_asettelu, places_the_buttons_round_a_square)
{
    const Jaksovalikon_asettelu a = Asettele_jaksovalikko({800, 640});
    // Buttons of 100 x 80 in cells of 130 x 104, from x0 = -100, y0 = -26.
    EXPECT_EQ(a.nappi, QSize(100, 80));
    EXPECT_EQ(a.napit[0], QRect(30, 26, 100, 80));
    EXPECT_EQ(a.napit[5], QRect(680, 26, 100, 80));
    EXPECT_EQ(a.napit[6], QRect(680, 130, 100, 80));
    EXPECT_EQ(a.napit[10], QRect(680, 546, 100, 80));
    EXPECT_EQ(a.napit[15], QRect(30, 546, 100, 80));
    EXPECT_EQ(a.napit[19], QRect(30, 130, 100, 80));
    EXPECT_EQ(a.Polun_osa(2), QLine(80, 66, 210, 66));
    EXPECT_EQ(a.viivan_leveys, 5);
}

TEST(Jaksovalikon_asettelu, hover_texts_name_the_exercise_and_its_grade)
{
    Arvosteluasteikko asteikko;
    asteikko.Portaat = {{49, "Harjoittele lisää"}, {79, "Hyvä"}, {100, "Erinomainen"}};
    const Luokkaharjoitus harjoitus{.Nimi = "Tavuta sanat", .Numero = 5, .Tyyppinimi = "L/K ymmärtäminen"};
    const QString teksti = Harjoituksen_infoteksti(harjoitus, 80, asteikko);
    EXPECT_TRUE(teksti.contains("¤Tavuta sanat¤"));
    EXPECT_TRUE(teksti.contains("Ymmärtäminen"));
    EXPECT_TRUE(teksti.endsWith("Erinomainen"));
    EXPECT_TRUE(Harjoituksen_infoteksti(harjoitus, std::nullopt, asteikko).endsWith("-")) << "not done";
    EXPECT_TRUE(Harjoituksen_infoteksti(harjoitus, 0, asteikko).endsWith("Harjoittele lisää")) << "done with 0";
    EXPECT_TRUE(Jakson_infoteksti(2, 3, "Hyvä")
                    .endsWith("Tehty: " + Muodosta_koodietuliite(u'v', 4) + "3" + Muodosta_koodietuliite(u'n', 0) +
                              " / 20 harjoitusta."));
    EXPECT_TRUE(Jakson_infoteksti(8, 0, "").endsWith("Siirry sanakokeisiin"));
    // Untried, the section has no grade: the dash of the board's buttons, not a zero.
    EXPECT_TRUE(Jakson_infoteksti(3, 0, "4").contains("Arvosana: " + Muodosta_koodietuliite(u'v', 4) + "-" +
                                                      Muodosta_koodietuliite(u'n', 0)));
}

/// Pictures drawn here: the book in paper colours, faces in soft greens, the reward pictures with a sun.
QImage Kuva(const Kuvalähde& lähde)
{
    QImage kuva(lähde.paketti == "Suomi.kiz" ? QSize(400, 320) : QSize(90, 70), QImage::Format_RGB32);
    if (lähde.paketti == "Suomi.kiz") {
        kuva.fill(QColor(0xFA, 0xF7, 0xF0));
        return kuva;
    }
    if (lähde.paketti == "muu.kiz") {
        kuva.fill(QColor(0xFA, 0xF7, 0xF0));
        return kuva;
    }
    kuva.fill(lähde.paketti == "jvpkuvat.zad" ? QColor(0xB9, 0xDE, 0xC1) : QColor(0x9C, 0xB8, 0xD6));
    if (lähde.paketti == "jvpkuvat.zad") {
        QPainter piirtäjä(&kuva);
        piirtäjä.setBrush(QColor(0xC0, 0x76, 0x2B));
        piirtäjä.setPen(Qt::NoPen);
        piirtäjä.drawEllipse(QPoint(45, 30), 14, 14);
    }
    return kuva;
}

TEST(Jaksovalikko, done_exercises_show_pictures_bars_and_a_green_track)
{
    std::vector<int> kuvat;
    Jaksovalikko valikko([&](const Kuvalähde& lähde) {
        if (lähde.paketti == "jvpkuvat.zad")
            kuvat.push_back(lähde.numero);
        return Kuva(lähde);
    });
    valikko.resize(960, 640);
    Jakson_tulokset tulokset{};
    tulokset[0] = 80;
    tulokset[1] = 55;
    tulokset[4] = 95;
    std::vector<int> edistyminen;
    std::array<bool, Kohtia_jaksossa> tyhjät{};
    tyhjät[19] = true;
    valikko.Näytä(
        tulokset, 41, [&](int arvo) { edistyminen.push_back(arvo); }, tyhjät);
    valikko.show();
    // A place without an exercise shows nothing that looks like one.
    EXPECT_FALSE(valikko.Nappi(20).isVisible());
    EXPECT_TRUE(valikko.Nappi(19).isVisible());
    int valittu = 0;

    // The wait dialog hears each button dressed, one twentieth at a time.
    ASSERT_EQ(edistyminen.size(), 20u);
    EXPECT_EQ(edistyminen.front(), 5);
    EXPECT_EQ(edistyminen[9], 50);
    EXPECT_EQ(edistyminen.back(), 100);
    const Connection yhteys = valikko.Harjoitus_valittu.connect([&](int k) { valittu = k; });

    EXPECT_EQ(valikko.Nappi(1).Malli().Ominaisuudet().frameColor, QColor(0, 192, 0));
    EXPECT_EQ(valikko.Nappi(3).Malli().Ominaisuudet().frameColor, QColor(255, 0, 0));
    EXPECT_TRUE(valikko.Nappi(1).Malli().Ominaisuudet().ProgressBarVisible);
    EXPECT_FALSE(valikko.Nappi(3).Malli().Ominaisuudet().ProgressBarVisible);
    EXPECT_EQ(valikko.Nappi(5).Malli().Ominaisuudet().ToolTipTeksti, "Harjoitus 5");
    EXPECT_NE(std::find(kuvat.begin(), kuvat.end(), 43), kuvat.end()) << "exercise 5 is the third done";

    // The pointer on the face turns the frame yellow; on the ring it is green again.
    Näppäin& ensimmäinen = valikko.Nappi(1);
    const QPoint kasvo = ensimmäinen.rect().center();
    Liiku(ensimmäinen, kasvo);
    EXPECT_EQ(ensimmäinen.Malli().Kehys().pixelColor(1, 40), QColor(255, 255, 0));
    const QImage kuva = valikko.grab().toImage();
    QDir().mkpath(QT_TESTCASE_BUILDDIR "/../screens");
    kuva.save(QT_TESTCASE_BUILDDIR "/../screens/mettiset-board.png");
    Liiku(ensimmäinen, {1, 40});
    EXPECT_EQ(ensimmäinen.Malli().Kehys().pixelColor(1, 40), QColor(0, 192, 0));

    const QLine vihreä = valikko.Asettelu().Polun_osa(2);
    const QLine punainen = valikko.Asettelu().Polun_osa(4);
    EXPECT_EQ(kuva.pixelColor((vihreä.p1() + vihreä.p2()) / 2), QColor(0, 192, 0));
    EXPECT_EQ(kuva.pixelColor((punainen.p1() + punainen.p2()) / 2), QColor(255, 0, 0));

    Näppäin& toinen = valikko.Nappi(2);
    Liiku(toinen, toinen.rect().center());
    Paina(toinen, toinen.rect().center());
    Päästä(toinen, toinen.rect().center());
    EXPECT_EQ(valittu, 2);
}

TEST(Jaksovalikko, a_memory_game_without_plays_left_stays_grey_and_dead)
{
    Jaksovalikko valikko(Kuva);
    valikko.resize(960, 640);
    Jakson_tulokset tulokset{};
    std::fill_n(tulokset.begin(), 10, 65);
    valikko.Näytä(tulokset, 1);
    valikko.Näytä_kehys("{\\rtf1\\ansi Aakkoset ja \\b tavut\\b0 .}", Laske_edistyminen(tulokset), 0);
    valikko.show();
    int pelit = 0;
    const Connection yhteys = valikko.Muistipeli_valittu.connect([&] { ++pelit; });

    Näppäin& peli = valikko.Muistipeli();
    EXPECT_TRUE(valikko.Tietoisku().isVisible());
    ASSERT_TRUE(peli.isVisible());
    const int koko = peli.Malli().Ominaisuudet().toptextFontSize;
    EXPECT_EQ(koko, valikko.Tietoisku().Malli().Ominaisuudet().toptextFontSize) << "both at the smaller size";
    EXPECT_LT(koko, 30) << "fitted to the button, not to an unknown size";
    const QPoint kasvo = peli.rect().center();
    Liiku(peli, kasvo);
    Paina(peli, kasvo);
    Päästä(peli, kasvo);
    EXPECT_EQ(peli.Malli().Kehys().pixelColor(1, 1), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(pelit, 0);
    EXPECT_TRUE(valikko.Kehyksen_teksti().document().toPlainText().startsWith("Aakkoset ja tavut"));
    const QImage kuva = valikko.grab().toImage();
    kuva.save(QT_TESTCASE_BUILDDIR "/../screens/mettiset-board-frame.png");

    // A new best above 70 gives three plays: green, and the game starts.
    valikko.Näytä_kehys("{\\rtf1\\ansi Aakkoset}", Laske_edistyminen(tulokset), 3);
    Liiku(peli, kasvo);
    Paina(peli, kasvo);
    Päästä(peli, kasvo);
    EXPECT_EQ(pelit, 1);
}

// The section report's text is drawn larger as its frame grows, so that a large screen does not leave most of the
// frame empty, and smaller on a small one, where it would not fit.
TEST(Jaksovalikko, the_report_text_grows_and_shrinks_with_its_frame)
{
    // Frames of 2.34 button widths by 4.75 button heights, buttons an eighth of the board each way.
    const struct {
        QSize lauta;
        int zoom;
    } tapaukset[] = {
        {{1024, 640}, 100},  // 300 x 380
        {{2048, 1280}, 199}, // 599 x 760
        {{1920, 990}, 155},  // 562 x 589: the height sets it
        {{800, 500}, 77},    // 234 x 294
    };
    Jaksovalikko valikko(Kuva);
    valikko.show();
    for (const auto& t : tapaukset) {
        valikko.resize(t.lauta);
        valikko.Näytä_kehys("{\\rtf1\\ansi Aakkoset}", {}, 0);
        EXPECT_EQ(valikko.Kehyksen_teksti().zoom(), t.zoom) << t.lauta.width() << " x " << t.lauta.height();
    }
    // A report of a heading and twenty rows, as the sections have, is drawn smaller until it shows whole.
    QByteArray raportti = "{\\rtf1\\ansi\\fs20 \\b Ensimm\\'e4inen luokka\\b0\\par Arvosana: -\\par\\par";
    for (int k = 1; k <= 20; ++k)
        raportti += " " + QByteArray::number(k) + ".\\tab -\\tab Harjoitus\\par";
    raportti += "}";
    for (const QSize lauta : {QSize(1024, 640), QSize(1280, 625), QSize(1920, 990)}) {
        valikko.resize(lauta);
        valikko.Näytä_kehys(raportti, {}, 0);
        const TextView& teksti = valikko.Kehyksen_teksti();
        EXPECT_LE(teksti.contentSize().height(), teksti.contentsRect().height()) << lauta.width();
        EXPECT_GT(teksti.contentSize().height(), teksti.contentsRect().height() * 9 / 10) << lauta.width();
    }
}

TEST(Jaksovalikko, every_exercise_row_of_the_report_stays_on_one_line)
{
    // Few rows leave room in height, so only the width of the longest name can hold the text back.
    QByteArray raportti = "{\\rtf1\\ansi\\fs20 \\b Ensimm\\'e4inen luokka: Lause\\b0\\par Arvosana: 10\\par\\par ";
    for (int k = 16; k <= 18; ++k)
        raportti += QByteArray::number(k) + ".\\tab  10\\tab Kysymyssana vai muu sana?\\par ";
    raportti += "}";
    Jaksovalikko valikko(Kuva);
    valikko.show();
    for (const QSize lauta : {QSize(1024, 638), QSize(1280, 670), QSize(1920, 990)}) {
        valikko.resize(lauta);
        valikko.Näytä_kehys(raportti, {}, 0);
        const QTextDocument& teksti = valikko.Kehyksen_teksti().document();
        for (QTextBlock rivi = teksti.begin(); rivi.isValid(); rivi = rivi.next())
            EXPECT_EQ(rivi.layout()->lineCount(), 1) << lauta.width() << ": " << rivi.text().toStdString();
    }
}

/// A base whose path runs right, left and right again; the objects stand along the top, the start beside point 1.
Puupohjan_kuvat Puupohja()
{
    Puupohjan_kuvat kuvat{.jaksokuva = "Suomi01.jpg",
                          .pisteet = {{{0.2, 0.9, 0.25},
                                       {0.8, 0.7, 0.25},
                                       {0.2, 0.5, 0.2},
                                       {0.8, 0.3, 0.2},
                                       {0.2, 0.1, 0},
                                       {0.5, 0.1, 0},
                                       {0.8, 0.1, 0},
                                       {0.1, 0.95, 0},
                                       {0.5, 0.5, 0.25}}}};
    QImage puu(20, 20, QImage::Format_RGB32);
    puu.fill(QColor(0xB0, 0x7A, 0x46));
    kuvat.esineet.fill(puu);
    kuvat.vasemmalle = kuvat.oikealle = kuvat.maali = puu;
    return kuvat;
}

TEST(Puupohja, the_figure_walks_the_path_and_the_objects_open_with_the_results)
{
    Jaksovalikko valikko(Kuva);
    valikko.resize(960, 640);
    valikko.show();
    int tietoiskut = 0, pelit = 0;
    QString vihje;
    const Connection t = valikko.Tietoisku_valittu.connect([&] { ++tietoiskut; });
    const Connection p = valikko.Muistipeli_valittu.connect([&] { ++pelit; });
    const Connection v = valikko.Osoitin_puupohjalla.connect([&](const QString& teksti) { vihje = teksti; });
    const auto näytä = [&](int tuloksia, int tulos) {
        Jakson_tulokset tulokset{};
        std::fill_n(tulokset.begin(), tuloksia, tulos);
        valikko.Näytä_puupohja(Puupohja(), Laske_edistyminen(tulokset));
        return valikko.Pohja();
    };
    const auto napsauta = [](Puuesine& esine) {
        Paina(esine, esine.rect().center());
        Päästä(esine, esine.rect().center());
    };
    // How far a picture's centre stands from a point of the base.
    const auto ohi = [](const QRect& kuva, const Puupohjan_asettelu& a, int piste) {
        const QPointF kohta = QPointF(a.pohja.topLeft()) + QPointF(a.pisteet[piste - 1].x, a.pisteet[piste - 1].y);
        return (QRectF(kuva).center() - kohta).manhattanLength();
    };

    // 960 x 640: buttons of 120 x 80, the base 259 x 363 from (510, 130); the objects stand on points 5 to 7.
    Puupohjan_asettelu a = näytä(0, 0);
    EXPECT_EQ(a.pohja, QRect(510, 130, 259, 363));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(valikko.Esine(i).geometry().size(), QSize(60, 60));
        EXPECT_LE(ohi(valikko.Esine(i).geometry(), a, i + 4), 1.5) << i;
    }
    // Nothing done: the figure waits at point 8 and every object is locked.
    EXPECT_LE(ohi(valikko.Esine(4).geometry(), a, 8), 1.5);
    for (int i = 1; i <= 3; ++i)
        napsauta(valikko.Esine(i));
    EXPECT_EQ(tietoiskut + pelit, 0);

    // One result of 50 brings the figure onto the path at point 1; the size there follows its z, taken at the
    // button's width on a board 1024 pixels wide.
    a = näytä(1, 50);
    EXPECT_LE(ohi(valikko.Esine(4).geometry(), a, 1), 1.5);
    EXPECT_EQ(valikko.Esine(4).height(), qRound(128 / 1.5 * qRound(a.pisteet[0].z) / 100));

    // Ten at 60: at point 2, and the info flash, the game and the trophy all open.
    a = näytä(10, 60);
    EXPECT_LE(ohi(valikko.Esine(4).geometry(), a, 2), 1.5);
    napsauta(valikko.Esine(1));
    napsauta(valikko.Esine(2));
    napsauta(valikko.Esine(3));
    napsauta(valikko.Esine(4));
    EXPECT_EQ(tietoiskut, 1);
    EXPECT_EQ(pelit, 2) << "the game and the trophy both start the game; the figure does nothing";
    Liiku(valikko.Esine(3), {5, 5});
    EXPECT_EQ(vihje, "Pokaali.");
    const QImage kuva = valikko.grab().toImage();
    kuva.save(QT_TESTCASE_BUILDDIR "/../screens/mettiset-board-base.png");

    // All twenty at 70: the goal figure stands on point 9 in the trophy's place, and the walker is gone.
    a = näytä(20, 70);
    EXPECT_FALSE(valikko.Esine(4).isVisible());
    const QRect maali = valikko.Esine(3).geometry();
    EXPECT_EQ(maali.height(), qRound(a.pisteet[8].z));
    EXPECT_EQ(maali.width(), qRound(0.8 * a.pisteet[8].z));
    EXPECT_LE(ohi(maali, a, 9), 1.5);
}

} // namespace
} // namespace orvi
