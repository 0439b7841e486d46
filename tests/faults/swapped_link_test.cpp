#include "exercises/gapfill/engine/saved_answers.h"
#include "framework/content/edition.h"
#include "framework/signin/error_log.h"
#include "framework/signin/pupil_data.h"
#include "framework/signin/user_register.h"
#include "framework/signin/workbook_account.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "reader/recorded_messages.h"
#include "reader/services/state_file.h"
#include "support/special_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace orvi {
namespace {

// One pupil swaps a link to a file or folder outside for a classmate's file or folder in the shared users folder, and
// back, while the classmate's program saves again and again: nothing is ever written where the link leads.

constexpr int rounds = 200;

/// A pupil signed in to Kielivo on one machine, with the reader's state beside, and what lies outside the shared
/// folder: a file, and a folder holding a file of each name that the pupil's files have.
struct Classmate {
    Classmate()
        : settings(Aseta_tuotetiedot(Ohjelma::Kielivo),
                   {.Käyttäjäkansio = users.path(), .Tulkintakansio = users.filePath("Tulkinta"), .VirheLogi = true}),
          register_(users.path(), ".usf", random), log(settings, clock, spare.path()), results(settings, log, clock),
          state(messages, clock)
    {
        register_.Luo_käyttäjä("Maija", Alusta_käyttäjätiedot("Maija", "kuu"));
        results.Avaa(Avaa_tili(register_, settings, "Maija", "kuu"));
        profile = *register_.Lue_käyttäjätiedosto("Maija");
        profile.Kielipaikat[Hae_painos("suomi")->Paikka] = {.Tilatiedosto = "TILA.DAT", .Kielikansio = "Suomi\\"};
        QDir().mkpath(outside.filePath("kansio"));
        saveFile(outside.filePath("kohde"), outsideBytes);
    }

    /// Gives the outside folder a file of the name, as a link to it would show it in place of the pupil's folder.
    void shadow(const QString& file) const
    {
        saveFile(outside.filePath("kansio/" + QFileInfo(file).fileName()), outsideBytes);
    }

    void outsideIsUntouched() const
    {
        EXPECT_EQ(readFile(outside.filePath("kohde")), outsideBytes);
        const QDir folder(outside.filePath("kansio"));
        for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            EXPECT_EQ(readFile(folder.filePath(name)), outsideBytes) << name.toStdString();
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"kansio", "kohde"}));
    }

    QTemporaryDir users;
    QTemporaryDir spare;
    QTemporaryDir outside;
    SystemClock clock;
    Random random{3};
    mAsetukset settings;
    Käyttäjärekisteri register_;
    Virheloki log;
    mOppilastiedot results;
    Kirjatut_ilmoitukset messages;
    mKielen_tila state;
    Profiilitietue profile;
    const QByteArray outsideBytes = "toisen oppilaan tiedosto";
};

struct Writer {
    const char* what;
    std::function<QString(Classmate&)> file;
    bool inAPupilsFolder; ///< its folder is swapped too
    std::function<void(Classmate&)> write;
};

void PrintTo(const Writer& writer, std::ostream* out)
{
    *out << writer.what;
}

class ASwappedLink : public testing::TestWithParam<Writer> {};

TEST_P(ASwappedLink, SendsNoSaveElsewhere)
{
    const Writer& writer = GetParam();
    for (const bool folder : {false, true}) {
        if (folder && !writer.inAPupilsFolder)
            continue;
        SCOPED_TRACE(folder ? "the folder swapped" : "the file swapped");
        Classmate classmate;
        const QString file = writer.file(classmate);
        writer.write(classmate); // the file and its folder exist before the attack
        ASSERT_TRUE(QFileInfo(file).isFile());
        classmate.shadow(file);
        {
            const Swapper swapper(folder ? QFileInfo(file).path() : file,
                                  classmate.outside.filePath(folder ? "kansio" : "kohde"), folder);
            for (int round = 0; round < rounds; ++round)
                writer.write(classmate);
        }
        classmate.outsideIsUntouched();
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ASwappedLink,
    testing::Values(Writer{"TheResults", [](Classmate& c) { return c.results.Käyttäjä().Tulostiedosto; }, true,
                           [](Classmate& c) { c.results.Tallenna_oppilastiedot(); }},
                    Writer{"TheUserFile", [](Classmate& c) { return c.register_.Polku("Maija"); }, false,
                           [](Classmate& c) {
                               try {
                                   c.register_.Tallenna_käyttäjätiedosto("Maija", c.profile);
                               } catch (const FileError&) {
                                   // refused while the link stood there
                               }
                           }},
                    Writer{"TheLog", [](Classmate& c) { return c.users.filePath(Lokin_nimi()); }, false,
                           [](Classmate& c) { c.log.Kirjaa("Maija", "Koe", "Lokiin kirjoitettu rivi"); }},
                    Writer{"TheAnswers",
                           [](Classmate& c) {
                               return Tulkinnan_polku(c.settings.Tulkintakansio, c.results.Käyttäjä().Tiedostotunnus,
                                                      18);
                           },
                           true,
                           [](Classmate& c) {
                               try {
                                   Tallenna_tulkinta(Tulkinnan_polku(c.settings.Tulkintakansio,
                                                                     c.results.Käyttäjä().Tiedostotunnus, 18),
                                                     {"Kesken jäänyt teksti."});
                               } catch (const FileError&) {
                                   // refused while the link stood there
                               }
                           }},
                    Writer{"TheReadersState", [](Classmate& c) { return c.users.filePath("Suomi/TILA.DAT"); }, true,
                           [](Classmate& c) {
                               // A refusal forgets the place for the session, so each save starts a session of its own.
                               c.state.Aseta_paikka(c.users.path(), true, c.profile, *Hae_painos("suomi"));
                               c.state.Tallenna_kielen_tila();
                           }}),
    [](const auto& test) { return test.param.what; });

} // namespace
} // namespace orvi
