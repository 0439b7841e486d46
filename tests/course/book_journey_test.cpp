#include "platform/richtext/fields.h"
#include "platform/richtext/inline_pictures.h"
#include "reader/content/book.h"
#include "reader/text/links.h"
#include "reader/text/section_view.h"
#include "support/book_window.h"

#include <QTreeWidgetItemIterator>

#include <set>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// A pupil who reads an edition's book from its own contents, the navigation panel shown.
class Book : public testing::TestWithParam<QString>, protected Kirjaikkuna {
protected:
    Book() : Kirjaikkuna(GetParam())
    {
        driver.act([&] { navigointi->Näytä(true); });
    }

    /// Clicks the field as the pupil would, scrolled into view first.
    void Napsauta(const Field& kenttä)
    {
        driver.act([&] { Teksti().ensureVisible(kenttä.start); });
        driver.click(*Teksti().viewport(), Teksti().rangeRects(kenttä.start, kenttä.end).front().center().toPoint());
    }

    /// No message box came up since the last call.
    void Ei_viestejä()
    {
        EXPECT_EQ(ilmoitukset.näytetyt, QStringList());
        EXPECT_EQ(driver.messageText(), "");
        ilmoitukset.näytetyt.clear();
    }
};

// Every row of the contents opens its section, or its place, and every link in every section lands where it says.
TEST_P(Book, EverySectionOpensFromTheContentsAndEveryLinkAndSoundInItLands)
{
    QTreeWidget& sisällys = navigointi->Puu(Paneelin_sivu::Sisällys);
    driver.act([&] { sisällys.expandAll(); });
    QStringList avaimet;
    for (QTreeWidgetItemIterator i(&sisällys); *i; ++i)
        if (const QString avain = (*i)->data(0, Qt::UserRole).toString(); avain.startsWith("key"))
            avaimet << avain;
    ASSERT_GT(avaimet.size(), 20);

    int linkkejä = 0;
    int ääniä = 0;
    std::set<QString> avatut;
    for (const QString& avain : avaimet) {
        SCOPED_TRACE(avain.toStdString());
        const QString pykälä = avain.sliced(3).section(u'#', 0, 0);
        const QString paikka = avain.section(u'#', 1);
        QTreeWidgetItem* rivi = nullptr;
        for (QTreeWidgetItemIterator i(&sisällys); *i && !rivi; ++i)
            if ((*i)->data(0, Qt::UserRole).toString() == avain)
                rivi = *i;
        ASSERT_TRUE(rivi);
        driver.act([&] { sisällys.scrollToItem(rivi); });
        driver.click(*sisällys.viewport(), sisällys.visualItemRect(rivi).center());
        ASSERT_TRUE(Avattu(pykälä, paikka));
        Ei_viestejä();
        if (!paikka.isEmpty() || !avatut.insert(pykälä).second)
            continue;

        // A picture in a line is about as tall as the text, so the line is not pushed apart.
        for (const TextPicture& kuva : pictures(Teksti().document()))
            if (kuva.placement == QTextFrameFormat::InFlow) {
                EXPECT_LE(kuva.size.height(), 24) << "a picture in the line at " << kuva.position;
            }
        const auto avaa_uudelleen = [&] { driver.act([&] { ikkuna->Avaa_pykälä(pykälä); }); };
        for (const Field& kenttä : fields(Teksti().document())) {
            const Linkki linkki = Luokittele_linkki(kenttä.kind, kenttä.data);
            const QString sana = fieldText(Teksti().document(), kenttä);
            SCOPED_TRACE(sana.toStdString() + " -> " + kenttä.data.toStdString());
            switch (linkki.laji) {
            case Linkki::Laji::Loppumerkki:
                continue;
            case Linkki::Laji::Pykälä:
            case Linkki::Laji::Paikka:
            case Linkki::Laji::Hyppy:
                Napsauta(kenttä);
                EXPECT_TRUE(Avattu(linkki.laji == Linkki::Laji::Hyppy ? pykälä : linkki.Pykälä, linkki.Paikka));
                break;
            case Linkki::Laji::Monilinkki:
                ASSERT_GE(linkki.Pykälät.size(), 2);
                for (const QString& kohde : linkki.Pykälät) {
                    Napsauta(kenttä);
                    const QStringList rivit = driver.popupEntries();
                    const auto valinta =
                        std::ranges::find_if(rivit, [&](const QString& r) { return r.startsWith(kohde + u' '); });
                    ASSERT_NE(valinta, rivit.end()) << rivit.join(" | ").toStdString();
                    driver.choosePopupEntry(*valinta);
                    EXPECT_TRUE(Avattu(kohde));
                    avaa_uudelleen();
                }
                break;
            case Linkki::Laji::Ääni:
                EXPECT_EQ(Teksti().document().characterAt(kenttä.start - 2), QChar::ObjectReplacementCharacter)
                    << "a speaker stands before the spoken word";
                // A spoken word of the book is always heard: a link without its sound is a fault of the book.
                kaiuttimet.takeNames();
                Napsauta(kenttä);
                EXPECT_EQ(ilmoitukset.näytetyt, QStringList());
                ilmoitukset.näytetyt.clear();
                EXPECT_EQ(kaiuttimet.takeNames().size(), 1) << "the word is heard";
                driver.wait(3000);
                EXPECT_EQ(Avoin(), pykälä) << "a sound link stays in the section";
                ++ääniä;
                break;
            }
            Ei_viestejä();
            ++linkkejä;
            avaa_uudelleen();
        }
    }
    EXPECT_EQ(int(avatut.size()), ikkuna->Kirja().Pykälät().Määrä()) << "the contents list every section";
    EXPECT_GT(linkkejä, 10);
    EXPECT_GT(ääniä, 2);
    driver.screenshot("book-journey-" + GetParam());
}

// The contents page lists every section of a chapter under its card: a click on a section's line opens that
// section, and one elsewhere on the card its chapter.
TEST_P(Book, EveryLineOfTheContentsPageOpensItsSection)
{
    std::set<QString> pykälät;
    const Aiheindeksi& kirja = ikkuna->Kirja().Pykälät();
    for (int i = 1; i <= kirja.Määrä(); ++i)
        if (kirja[i].Avain.count(u'.') == 1)
            pykälät.insert(kirja[i].Avain);
    std::set<QString> rivit;
    for (int i = 0; QWidget* nappi = ikkuna->Kontrolli("ImageNappi", i); ++i) {
        driver.act([&] { ikkuna->Näytä_sisällys(); });
        ASSERT_TRUE(ikkuna->Näkymä().Sisällysnäkymä);
        if (i == 0)
            driver.screenshot("book-contents-" + GetParam());
        ASSERT_TRUE(nappi->isVisible() && !nappi->geometry().isEmpty()) << i;
        const QString pykälä = nappi->property("tag").toString();
        SCOPED_TRACE(pykälä.toStdString());
        // A card is clicked on its coloured band, above its sections' lines.
        driver.click(*nappi, pykälä.isEmpty() ? QPoint(nappi->width() / 2, 20) : nappi->rect().center());
        if (pykälä.isEmpty()) {
            EXPECT_EQ(Avoin(), QString::number(i + 1)) << "a card opens its chapter";
            continue;
        }
        EXPECT_TRUE(Avattu(pykälä));
        Ei_viestejä();
        rivit.insert(pykälä);
    }
    EXPECT_EQ(rivit, pykälät);
}

// Passages of the books as a teacher wrote them anew, the terms that the exercises ask for among them; each stands
// in the compiled book in its section.
TEST(BookText, ThePassagesReadAsTheTeacherWroteThem)
{
    const struct {
        const char* painos;
        const char* pykälä;
        const char* teksti;
    } cases[] = {
        {"suomi", "5.1", "Pitkä äänne voi olla myös sanan toisessa tai kolmannessa tavussa"},
        // Spoken words among the examples, in the italics of all examples.
        {"suomi", "1.1", "kissa, ystävyys, Helsinki. Napsauta sanaa"},
        {"suomi", "6.2", "kasvikset (porkkana, kurkku, tomaatti)"},
        // A list that holds a triple is not of pairs, and a diphthong that becomes a vowel does not shorten.
        {"suomi", "5.1", "Lisää sanoja, joissa pituus muuttaa merkityksen:"},
        {"suomi", "3.2", "syödä – söin (yö muuttuu ö:ksi)"},
        {"suomikir", "1.1", "Epiikan vanhimpia lajeja ovat myytit"},
        {"suomikir", "1.1", "Balladi on lyhyempi kertova runo, jonka tarina on usein synkkä."},
        {"suomikir", "1.4", "syntyy dialogi eli vuoropuhelu."},
        {"suomikir", "1.4", "Komedia eli huvinäytelmä naurattaa ja päättyy onnellisesti."},
        {"suomikir", "1.2", "”Olipa kerran…”"},
        {"suomikir", "2.1", "ja usein siinä on käännekohta, jossa tapahtumien suunta muuttuu."},
        {"suomikir", "2.2", "Kun opettaja kysyi Villeltä jotakin, Ville punastui ja painoi katseensa pulpettiin."},
        {"suomikir", "2.4",
         "Ulkopuolinen kertoja ei ole mukana tapahtumissa, eikä hän kerro, mitä henkilöt ajattelevat."},
        {"suomikir", "2.5", "Aihe ja teema on helppo sekoittaa toisiinsa."},
        {"suomikir", "2.5", "mitä päähenkilö oppii ja mitä tarina haluaa sanoa elämästä?"},
        {"suomikir", "3.1", "Mutta sisään on hyvä tulla,\nja pöydällä jo tuoksuu pulla."},
        {"suomikir", "3.2", "tulla ja pulla sekä ikkunalla ja alla: AABB."},
        {"suomikir", "3.4",
         "Kerto on toiston laji, jossa sama asia sanotaan uudestaan toisin sanoin, usein seuraavassa "
         "säkeessä. Kertosäe taas on säe tai säkeistö, joka toistuu runossa samanlaisena."},
        {"suomikir", "5.2", "sekä toiston ja kertosäkeen. Kertosäe on säe tai säkeistö, joka toistuu runossa."},
        {"suomikir", "5.2", "Etsi tekstistä kielikuvat: vertaukset, metaforat, personifikaatiot ja symbolit."},
        {"suomikir", "5.4", "Muista lukea tarinasi ääneen ja kuunnella sitä."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teksti);
        Kirjaikkuna kirja(c.painos);
        kirja.driver.act([&] { kirja.ikkuna->Avaa_pykälä(c.pykälä); });
        ASSERT_TRUE(kirja.Avattu(c.pykälä));
        const QString teksti = kirja.Teksti().document().toPlainText().replace(QChar::LineSeparator, u'\n');
        EXPECT_TRUE(teksti.contains(QString::fromUtf8(c.teksti))) << teksti.toStdString();
        EXPECT_FALSE(teksti.contains(u'*')) << "an emphasis that Markdown did not take";
    }
}

INSTANTIATE_TEST_SUITE_P(, Book, testing::Values("suomi", "suomikir"),
                         [](const auto& test) { return test.param.toStdString(); });

} // namespace
} // namespace orvi
