/*
 * Checks how the word book reads and groups its data, using small files written to a temporary
 * folder. FIN.DAT leads from a word form to its base forms, and the numbered files lead from a
 * base form to translations in one language. A test may add or replace files, then calls open()
 * and looks at tabs, search results or the reported progress.
 */
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "programs/kielivo/wordbook/pages.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A line a tab: "caption: heading = translations; ...".
QStringList described(const std::vector<Sanaston_välilehti>& tabs)
{
    QStringList lines;
    for (const Sanaston_välilehti& tab : tabs) {
        QStringList sections;
        // Empty parts stay visible: a heading without translations ends in " = ", a tab without
        // sections in ": ".
        for (const Sanaston_kappale& section : tab.Kappaleet)
            sections.append(section.Otsikko + " = " + section.Käännökset.join(", "));
        lines.append(tab.Otsikko + ": " + sections.join("; "));
    }
    return lines;
}

class WordBook : public testing::Test {
protected:
    // Members are built before this body runs, so book exists before its files do and has to read
    // them in later calls.
    WordBook()
    {
        save("FIN.DAT", Kirjoita_sanalista(
                            {{"kuusi", "kuusi", "subst."}, {"kuusi", "kuu", "subst."}, {"kuusi", "kuusi", "num."}}));
        // The tabs must tidy these entries to "spruce (puu), fir (puu), six": the blank
        // translation and blank note vanish, and the capital and trailing space do not hinder the
        // match.
        save("1.dat",
             Kirjoita_kielitiedosto(
                 {"Englanti", 0, {{"kuusi", {"spruce", " ", "fir"}, "", "puu"}, {"Kuusi ", {"six"}, "", " "}}}));
        save("003.dat", Kirjoita_kielitiedosto({"Venäjä", 204, {{"kuu", {"луна"}, "", "на небе"}}}));
    }
    void save(const QString& name, const QByteArray& bytes) { saveFile(folder.filePath(name), bytes); }
    std::vector<int> open(const QString& selection = {})
    {
        std::vector<int> progress;
        book.Avaa_sanastot(selection, [&](int percent) { progress.push_back(percent); });
        return progress;
    }

    // Must stand before book, whose initialiser asks it for the path.
    QTemporaryDir folder;
    basMamukirja book{folder.path()};
};

TEST_F(WordBook, ATranslationFileHasItsStoredLayout)
{
    // A text is its length in two bytes, low byte first, then its enciphered bytes: "kuu" begins
    // 03 00. The inner brackets matter, as two chars would be added as integers.
    const auto text = [](const QByteArray& bytes) { return char(bytes.size()) + ('\0' + SalaaTeksti(bytes)); };
    // fromHex skips the spaces. The same ten bytes stand before the entries and before an entry's
    // translations, as each list here has one element.
    const QByteArray arrayOfOne = QByteArray::fromHex("0100 01000000 00000000");
    EXPECT_EQ(readFile(folder.filePath("003.dat")),
              QByteArray(text("Ven\xE4j\xE4") + QByteArray::fromHex("cc00") + arrayOfOne + text("kuu") + arrayOfOne +
                         text("\xEB\xF3\xED\xE0") + text("") + text("\xED\xE0 \xED\xE5\xE1\xE5")));
}

TEST_F(WordBook, GroupsTheEntriesOfAWordByLanguageOrByBaseForm)
{
    open();
    // A language tab lists each base form found, even kuu without an English translation; the base
    // form tabs below leave such a language out.
    EXPECT_THAT(described(Kielten_välilehdet(book, "KUUSI ", "")),
                ElementsAre("Englanti: kuusi [subst., num.] = spruce (puu), fir (puu), six; kuu [subst.] = ",
                            "Venäjä: kuusi [subst., num.] = ; kuu [subst.] = луна (на небе)"));
    EXPECT_THAT(described(Perusmuotojen_välilehdet(book, "kuusi ja kuusi", "")),
                ElementsAre("kuusi [subst., num.]: Englanti = spruce (puu), fir (puu), six",
                            "kuu [subst.]: Venäjä = луна (на небе)"));
    // A language past the end of the selection counts as in use: "0" switches off 1 and leaves 3.
    // The full stop keeps the word from being found, yet the tab remains.
    EXPECT_THAT(described(Kielten_välilehdet(book, "kuusi.", "0")), ElementsAre("Venäjä: "));
    EXPECT_THAT(Perusmuotojen_välilehdet(book, "", ""), IsEmpty());

    // The result is the default language's place among the tabs, not its number: "102" gives tabs
    // to 1 and 3, so 3 is at index 1.
    EXPECT_EQ(book.Oletuskielen_välilehti("102"), 1);
    EXPECT_EQ(book.Oletuskielen_välilehti("012"), 0);
    EXPECT_EQ(book.Oletuskielen_välilehti("121"), 0); // the default has no file
}

TEST_F(WordBook, ReadsOnlyTheLanguagesInUseAndEachOnce)
{
    save("2.dat", Kirjoita_kielitiedosto({"Pohjoissaame", 0, {{"kuu", {"mánnu"}}}}));
    save("150.dat", Kirjoita_kielitiedosto({"Viro"}));
    book.Lue_kielten_nimet();
    EXPECT_THAT(book.Käytetyt_kielet(""), ElementsAre(1, 3));

    EXPECT_THAT(open("110"), ElementsAre(25, 50, 75, 75, 100));
    EXPECT_THAT(book.Käytetyt_kielet(""), ElementsAre(1, 2, 3));
    EXPECT_THAT(book.Muodosta_hakusana("kuu", 3), IsEmpty());

    // Language 2 was read by the first open, so the new file changes nothing; this open adds
    // language 3, which "110" had switched off.
    save("2.dat", Kirjoita_kielitiedosto({"Viro", 0, {{"kuu", {"kuu"}}}}));
    EXPECT_THAT(open(), ElementsAre(75, 100));
    EXPECT_THAT(book.Muodosta_hakusana("kuu", 2), ElementsAre("mánnu"));
    EXPECT_THAT(book.Muodosta_hakusana("kuu", 3), ElementsAre("луна (на небе)"));
}

TEST_F(WordBook, ADamagedLanguageKeepsItsNameAndSparesTheOthers)
{
    // The name stands at the front of the file, so it survives the cut, while none of the
    // incomplete entries may be used.
    save("1.dat", readFile(folder.filePath("1.dat")).chopped(3));
    book.Lue_kielten_nimet();
    open();
    EXPECT_EQ(book.Kielitietueet().at(1).Nimi, "Englanti");
    EXPECT_THAT(book.Muodosta_hakusana("kuusi", 1), IsEmpty());
    EXPECT_THAT(book.Muodosta_hakusana("kuu", 3), ElementsAre("луна (на небе)"));
}

TEST_F(WordBook, FindsAWordAtTheEndOfALongList)
{
    // More entries than a 16-bit index reaches (65,535). Counting from 0, the word added next has
    // index 70,000.
    std::vector<Sanatietue> words(70'000, {"on", "olla", "verbi"});
    words.push_back({"yöllä", "yö", "subst."});
    save("FIN.DAT", Kirjoita_sanalista(words));
    open();
    EXPECT_THAT(book.Etsi_sana("YÖLLÄ"), ElementsAre(70'000));
    // 70,000 entries match, but the search returns 100.
    EXPECT_EQ(book.Etsi_sana("on").size(), 100u);
}

} // namespace
} // namespace orvi
