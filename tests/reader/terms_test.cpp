/*
 * Covers the term list behind word lookup: decoding its text, finding terms for a word, picking
 * the word at a text position, and loading the list from an encrypted file. The first line of the
 * text is the list's key and the lines after it are terms. Loading reports problems through the
 * message recorder and returns a list that is not in use.
 */
#include "reader/content/terms.h"

#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "recorded_messages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(BookTerms, ExactlyOneOrFiveThatBeginLikeTheWord)
{
    const Termilista lista =
        Pura_termit("Suki031.sal\r\nadjektiivi\r\nx\r\nverbi\r\nverbien taivutus\r\nverbioppi\r\n");
    EXPECT_EQ(lista.Avain, "Suki031.sal");
    // The one-letter line "x" is dropped, while the line break at the end leaves an empty last
    // term.
    EXPECT_EQ(lista.Termit, QStringList({"adjektiivi", "verbi", "verbien taivutus", "verbioppi", ""}));
    // No term equals "verbit", so those beginning with "verbi" are returned. "VERBI" does equal a
    // term once case is ignored, and then that one comes alone.
    EXPECT_EQ(lista.Hae_vastaavat_termit("Verbit"), QStringList({"verbi", "verbien taivutus", "verbioppi"}));
    EXPECT_EQ(lista.Hae_vastaavat_termit("VERBI"), QStringList({"verbi"}));
    EXPECT_EQ(lista.Hae_vastaavat_termit("Suki031.sal"), QStringList()) << "the key is no term";

    const Termilista monta = Pura_termit("Suki031.sal\r\nkala1\r\nkala2\r\nkala3\r\nkala4\r\nkala5\r\nkala6\r\nkala7");
    EXPECT_EQ(monta.Termit.size(), 7);
    // All seven terms begin with "kala", but the result stops at five, in list order.
    EXPECT_EQ(monta.Hae_vastaavat_termit("kalat"), QStringList({"kala1", "kala2", "kala3", "kala4", "kala5"}));
}

TEST(BookTerms, TheWordUnderThePointerLosesItsPunctuation)
{
    // Decoded from UTF-8 so that a curly quote counts as one position, not three bytes. Positions
    // lie between characters: 6 is just after the hyphen at index 5, and 49 is the end of the
    // text, behind a lone hyphen.
    const QString teksti = QString::fromUtf8("Linja-auto ajoi. (Verbit), “metafora” -sana ja  -");
    const std::pair<int, const char*> cases[] = {
        {1, "Linja"},   {6, "Linja-auto"}, {7, "auto"},  {13, "ajoi"}, {19, "Verbit"},
        {24, "Verbit"}, {30, "metafora"},  {40, "sana"}, {45, "ja"},   {49, ""},
    };
    for (const auto& [kohta, sana] : cases)
        EXPECT_EQ(Anna_sana_kohdasta(teksti, kohta), QString::fromUtf8(sana)) << kohta
                                                                              << " (a hyphen ends a word unless "
                                                                                 "the pointer is on it)";
}

TEST(BookTerms, AMissingOrEmptyFileIsToldOnce)
{
    const QTemporaryDir dir;
    Kirjatut_ilmoitukset ilmoitukset;
    EXPECT_FALSE(Lue_termit(dir.filePath("termit.fin"), ilmoitukset).Käytössä());
    // This file exists and decrypts, but holds no key or terms, so it takes the other message than
    // the missing file.
    saveFile(dir.filePath("termit.rul"), SalaaTeksti("\r\n"));
    EXPECT_FALSE(Lue_termit(dir.filePath("termit.rul"), ilmoitukset).Käytössä());
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 2);
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains("termit.fin ei ole olemassa.\r\nOhjelmassa olevaa termit"));
    EXPECT_TRUE(ilmoitukset.näytetyt[1].contains("termit.rul avaaminen epäonnistui."));
    saveFile(dir.filePath("termit.rul"), SalaaTeksti("Suki030.sal\r\nvertaus\r\n"));
    EXPECT_EQ(Lue_termit(dir.filePath("termit.rul"), ilmoitukset).Termit, QStringList({"vertaus", ""}));
}

} // namespace
} // namespace orvi
