/*
 * Checks the panel's rules that need no window: how a corner drag becomes a size, how a renamed
 * heading reaches the entries under it, and what the note menu, the tips and the page numbers
 * give. Each rule is a plain function compared by its result. Only the rename test carries state:
 * its one list goes through the calls in turn, so each call starts from the names the last one
 * left.
 */
#include "reader/navigation/panel_rules.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(PanelRules, TheCornerKeepsTheShapeWithinItsLimits)
{
    // Start size and pressed point are equal here, so the pointer's place reads as the size asked
    // for. At 269/431, about 0.624, x = 500 asks for a height of 312, more than y = 100, so the
    // width leads; y = 400 asks for a width of 641, more than x = 450, so the height leads.
    const QSize alku(431, 269);
    struct Tapaus {
        QPoint kursori;
        QSize odotettu;
    };
    const std::vector<Tapaus> tapaukset = {
        {{500, 100}, {500, 312}},                           // below the diagonal the width leads
        {{450, 400}, {641, 400}},                           // above it the height leads...
        {{450, 380}, {609, 380}},   {{10, 10}, {320, 200}}, // far up and left: the least width
        {{2000, 2000}, {640, 399}},                         // far down and right: the greatest
    };
    for (const Tapaus& t : tapaukset) {
        const QSize koko = Paneelin_koko(alku, t.kursori, {431, 269});
        if (t.odotettu.width() > Paneelin_leveys_enintään)
            EXPECT_EQ(koko.width(), Paneelin_leveys_enintään) << t.kursori.x() << "," << t.kursori.y();
        else
            EXPECT_EQ(koko, t.odotettu) << t.kursori.x() << "," << t.kursori.y();
        EXPECT_NEAR(double(koko.height()) / koko.width(), 269.0 / 431, 0.01);
    }
    EXPECT_EQ(Paneelin_koko({0, 0}, {100, 100}, {}), QSize(0, 0)) << "no size to divide by keeps what there is";
    // The corner pressed a little inside keeps that offset: no move, no new size, and a move adds to the size.
    EXPECT_EQ(Paneelin_koko({480, 300}, {474, 296}, {474, 296}), QSize(480, 300));
    // The pointer moved 40 to the right, so the width is 480 + 40 = 520 and the height 520 * 300 /
    // 480 = 325.
    EXPECT_EQ(Paneelin_koko({480, 300}, {514, 296}, {474, 296}), QSize(520, 325));
    EXPECT_EQ(Puiden_fonttikoko(6.5), 8);
    EXPECT_EQ(Puiden_fonttikoko(14), 12);
}

TEST(PanelRules, RenamingAHeadingMovesOnlyItsOwnEntries)
{
    // "Otsikko 1" also begins "Otsikko 12", so a rename that matched by prefix would carry off the
    // second heading's entry too.
    std::vector<Kokoelman_solmu> lista = {
        {"Otsikko 1", false, "otsikko:Otsikko 1", ""},
        {"Otsikko 12", false, "otsikko:Otsikko 12", ""},
        {"1.2 Verbit", true, "key1.2|Otsikko 1", "otsikko:Otsikko 1"},
        {"2.1 Subjekti", true, "key2.1|Otsikko 12", "otsikko:Otsikko 12"},
    };
    EXPECT_EQ(Nimeä_kokoelman_solmu(lista, 0, "  Kertaus  "), Nimeäminen::Tehty);
    EXPECT_EQ(lista[0].Avain, "otsikko:Kertaus");
    EXPECT_EQ(lista[2].Avain, "key1.2|Kertaus");
    EXPECT_EQ(lista[2].Isän_avain, "otsikko:Kertaus");
    EXPECT_EQ(lista[3].Avain, "key2.1|Otsikko 12") << "not Otsikko 12's entry";

    EXPECT_EQ(Nimeä_kokoelman_solmu(lista, 0, "Otsikko 12"), Nimeäminen::Varattu);
    EXPECT_EQ(lista[0].Teksti, "Kertaus");
    EXPECT_EQ(Nimeä_kokoelman_solmu(lista, 0, "   "), Nimeäminen::Tyhjä);

    EXPECT_EQ(Nimeä_kokoelman_solmu(lista, 2, "Verbit taas"), Nimeäminen::Tehty);
    EXPECT_EQ(lista[2].Teksti, "Verbit taas");
    EXPECT_EQ(lista[2].Avain, "key1.2|Kertaus") << "an entry keeps its key";
    EXPECT_EQ(Nimeä_kokoelman_solmu(lista, 1, QString(60, u'x')), Nimeäminen::Tehty);
    EXPECT_EQ(lista[1].Teksti.size(), 50);
}

TEST(PanelRules, TheNoteMenuAndTips)
{
    EXPECT_EQ(Näytä_muistilappuvalikko(std::nullopt), Muistilappuvalikko{});
    // A second number of 0 means no single note was hit, so only deleting that one is ruled out.
    EXPECT_EQ(Näytä_muistilappuvalikko(Muistilapun_avain{3, 0}),
              (Muistilappuvalikko{
                  .Poista = false, .Poista_pykälästä = true, .Poista_kaikki = true, .Pienennä_ja_laajenna = true}));
    EXPECT_TRUE(Näytä_muistilappuvalikko(Muistilapun_avain{3, 2}).Poista);
    EXPECT_EQ(Pykälävihje("3", "Verbit", 16, true), "3. Verbit  § 16");
    EXPECT_EQ(Pykälävihje("3.1", "Persoonamuodot", 17, true), "3.1 Persoonamuodot  § 17");
    EXPECT_EQ(Pykälävihje("3.1", "Persoonamuodot", 17, false), "Persoonamuodot");
    EXPECT_EQ(Sivu_numerolla(5), Paneelin_sivu::Historia);
    EXPECT_EQ(Sivu_numerolla(0), Paneelin_sivu::Sisällys);
}

} // namespace
} // namespace orvi
