#include "support/book_window.h"
#include "support/program_name.h"
#include "support/workbook_references.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

class TextbookReferences : public testing::TestWithParam<Ohjelma> {};

// What an exercise, its hint, its feedback or the report can ask the reader to open is a section of the edition's
// book, and a place in it is one of that section's headings, which the reader brings into view.
TEST_P(TextbookReferences, EveryOpenThatAWorkbookCanSendLandsOnItsSectionAndPlace)
{
    const auto [viitteet, painos] = Työkirjan_viitteet(GetParam());
    ASSERT_GT(viitteet.size(), 20u);
    if (GetParam() == Ohjelma::Tarinvo) {
        EXPECT_TRUE(std::ranges::any_of(viitteet, [](const auto& viite) { return viite.first.contains(u'#'); }))
            << "a place is among them";
    }

    Kirjaikkuna kirja(painos);
    for (const auto& [lähetetty, missä] : viitteet) {
        const QString viite = lähetetty;
        SCOPED_TRACE((viite + " from " + missä.join(", ")).toStdString());
        kirja.driver.act([&] { kirja.ikkuna->Vastaanota_komento("sisällys"); });
        kirja.driver.act([&] { kirja.ikkuna->Vastaanota_komento("open=" + viite); });
        kirja.driver.act([&] { kirja.ikkuna->Vastaanota_komento("visible=true"); });
        const Kielioppiaihe aihe = Erota_risuaidalla(viite);
        EXPECT_TRUE(kirja.Avattu(aihe.Viite, aihe.Lisä.mid(1)));
        EXPECT_EQ(kirja.ilmoitukset.näytetyt, QStringList());
        kirja.ilmoitukset.näytetyt.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(, TextbookReferences, testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo), programName);

} // namespace
} // namespace orvi
