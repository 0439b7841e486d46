#include "faults/shared_places.h"
#include "framework/signin/error_log.h"
#include "framework/signin/user_name.h"
#include "framework/signin/user_register.h"
#include "platform/base/files.h"
#include "platform/base/random.h"
#include "support/journey.h"
#include "support/notebook_player.h"
#include "support/patience.h"
#include "support/special_files.h"

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <unistd.h>

namespace orvi {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// What one pupil can put in a shared folder where another pupil's program reads or writes: a pipe, a socket or a
// device, which would keep a program waiting or reading for ever, and a giant sparse file, which costs its maker no
// disk. Each is refused at once and told, and left as it lies.

/// A name in a shared folder that a program opens, and what makes it open it.
struct Place {
    const char* what;
    Ohjelma program;
    std::function<QString(Journey&)> path;
    std::function<void(Journey&)> use;
    const char* told; ///< what the pupil is told; empty when only the log tells
    bool sized;       ///< whether its format has a size
};

const Place places[] = {
    {"TheLog", Ohjelma::Kielivo, [](Journey& j) { return j.path("oppilaat/Users/" + Lokin_nimi()); },
     [](Journey& j) { j.services().loki.Kirjaa("Maija", "Koe", "Lokiin kirjoitettu rivi"); }, "", true},
    {"TheResults", Ohjelma::Kielivo, [](Journey& j) { return j.services().oppilas.Käyttäjä().Tulostiedosto; },
     saveResults, "Oppilastietoja ei voitu tallentaa", true},
    {"TheResultsRead", Ohjelma::Kielivo, [](Journey& j) { return j.services().oppilas.Käyttäjä().Tulostiedosto; },
     signInAgain, "Oppilastietoja ei voitu avata", true},
    {"MettisetResultsRead", Ohjelma::Mettiset, [](Journey& j) { return j.services().oppilas.Käyttäjä().Tulostiedosto; },
     signInAgain, "Oppilastietoja ei voitu avata", true},
    {"TheUserLock", Ohjelma::Kielivo,
     [](Journey& j) {
         Random random(1);
         return Käyttäjärekisteri(j.services().asetukset.Käyttäjäkansio, ".usf", random).Polku("Maija") + ".lock";
     },
     signInAgain, "lukkoa ei käytetty", false},
    {"TheNotebookRead", Ohjelma::Tarinvo, [](Journey& j) { return NotebookPlayer(j).file(); }, signInAgain,
     "luettaessa käyttäjän vihkoa", true},
    {"TheAnswersRead", Ohjelma::Tarinvo, unfinishedAnswers,
     [](Journey& j) {
         j.openExercise(essay);
         // A file is offered to go on with before it is read.
         if (j.messageText().contains("Haluatko jatkaa"))
             j.clickButton("Kyllä");
     },
     "Aikaisempaa harjoitusta ei voitu avata", true},
};

/// Sets the place up with a file of its own, as the pupil's earlier session left it, and gives its path.
QString preparedPlace(Journey& journey, const Place& place)
{
    journey.signIn();
    saveResults(journey);
    const QString path = place.path(journey);
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

/// What both logs say, the users folder's and the spare one's, where they are files of a real log's size.
std::string logs(const Journey& journey)
{
    QByteArray log;
    for (const QString& folder : {journey.path("oppilaat/Users"), journey.path("oppilaat")})
        if (const QFileInfo file(folder + u'/' + Lokin_nimi());
            file.isFile() && !file.isSymLink() && file.size() < 1 << 20)
            log += readFile(file.filePath());
    return log.toStdString();
}

class ANonFileInASharedPlace : public testing::TestWithParam<std::tuple<Place, Special>> {};

TEST_P(ANonFileInASharedPlace, IsRefusedAtOnceToldAndLogged)
{
    const auto& [place, kind] = GetParam();
    Journey journey(place.program);
    const QString path = preparedPlace(journey, place);
    if (!makeSpecial(kind, path)) {
        ASSERT_EQ(kind, Special::Device);
        GTEST_SKIP() << "only root can make a device";
    }

    {
        const Deadline deadline(patience, std::string(place.what) + " as a " + nameOf(kind));
        place.use(journey);
    }
    if (*place.told) {
        EXPECT_THAT(journey.messageText().toStdString(), HasSubstr(place.told));
        journey.screenshot(QString("faults-nonfile-") + place.what + nameOf(kind));
    }
    EXPECT_TRUE(isSpecial(kind, path));
    EXPECT_THAT(logs(journey), HasSubstr("jotain muuta kuin tavallinen tiedosto"));
}

INSTANTIATE_TEST_SUITE_P(, ANonFileInASharedPlace,
                         testing::Combine(testing::ValuesIn(places), testing::ValuesIn(specialKinds)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).what) + nameOf(std::get<1>(test.param));
                         });

class AGiantFileInASharedPlace : public testing::TestWithParam<Place> {};

TEST_P(AGiantFileInASharedPlace, IsRefusedUnreadAndKept)
{
    const Place& place = GetParam();
    Journey journey(place.program);
    const QString path = preparedPlace(journey, place);
    constexpr qint64 giant = 5LL << 30;
    if (!QFileInfo(path).isFile())
        saveFile(path, {});
    ASSERT_EQ(truncate(QFile::encodeName(path).constData(), giant), 0);

    place.use(journey);
    if (*place.told) {
        EXPECT_THAT(journey.messageText().toStdString(), HasSubstr(place.told));
    }
    EXPECT_EQ(QFileInfo(path).size(), giant);
    EXPECT_THAT(logs(journey), HasSubstr("suurempi kuin yksikään oppilaan tiedosto"));
}

INSTANTIATE_TEST_SUITE_P(, AGiantFileInASharedPlace, testing::ValuesIn([] {
                             std::vector<Place> sized;
                             for (const Place& place : places)
                                 if (place.sized)
                                     sized.push_back(place);
                             return sized;
                         }()),
                         [](const auto& test) { return test.param.what; });

} // namespace
} // namespace orvi
