#include "framework/content/edition.h"
#include "framework/signin/workbook_account.h"
#include "platform/base/files.h"
#include "support/patience.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orvi {
namespace {

/// The file that a program of the pupil's told it uses, once it has ended.
QString fileOf(QProcess& program)
{
    EXPECT_TRUE(program.waitForFinished(patienceMs));
    const QByteArray told = program.readAll();
    EXPECT_EQ(program.exitCode(), 0) << told.toStdString();
    const qsizetype from = told.indexOf("file ");
    return from < 0 ? QString() : QString::fromUtf8(told.mid(from + 5, told.indexOf('\n', from) - from - 5));
}

/// The name that the user file keeps for the place: a workbook's results or an edition's state.
QString keptFor(const Profiilitietue& profile, const QString& where, const QString& users)
{
    if (where == "kielivo")
        return QFileInfo(Tulostiedoston_polku(
                             profile, mAsetukset(Aseta_tuotetiedot(Ohjelma::Kielivo), {.Käyttäjäkansio = users})))
            .fileName();
    return profile.Kielipaikat[Hae_painos(where)->Paikka].Tilatiedosto;
}

// A new pupil's workbook and reader, or two readers of two books, started at once: each draws the name of its own
// file in the user file, and both names stay there, so the next start finds the pupil's work where it was saved.
TEST(AUserFile, ThatTwoProgramsOfANewPupilFillInAtOnceKeepsTheNamesOfBoth)
{
    constexpr int rounds = 12;
    const std::pair<QString, QString> pairs[] = {{"kielivo", "suomi"}, {"suomi", "suomikir"}};
    for (const auto& [one, other] : pairs) {
        const QTemporaryDir folder;
        const QString users = folder.filePath("users");
        for (const char* below : {"Kielivo", "Tarinvo", "Mettiset", "Suomi", "Suomikir"})
            ASSERT_TRUE(QDir().mkpath(users + '/' + below));
        Random random(1);
        const Käyttäjärekisteri register_(users, ".usf", random);
        int kept = 0;
        for (int round = 1; round <= rounds; ++round) {
            const QString name = QString("Uusi Oppilas ") + QChar(u'A' + round);
            std::array<QProcess, 2> programs;
            programs[0].start(ORVI_CLASS_PUPIL, {"account", folder.path(), name, one});
            programs[1].start(ORVI_CLASS_PUPIL, {"account", folder.path(), name, other});
            const QString first = fileOf(programs[0]);
            const QString second = fileOf(programs[1]);
            const std::optional<Profiilitietue> profile = register_.Lue_käyttäjätiedosto(name);
            ASSERT_TRUE(profile);
            kept += keptFor(*profile, one, users) == first && keptFor(*profile, other, users) == second &&
                    !first.isEmpty() && !second.isEmpty();
        }
        EXPECT_EQ(kept, rounds) << one.toStdString() << " and " << other.toStdString();
    }
}

} // namespace
} // namespace orvi
