#include "framework/common/reader_channel.h"
#include "platform/base/files.h"
#include "support/journey.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

TEST(Startup, NamesAMissingOrDamagedFileAndEnds)
{
    const struct {
        const char* file;
        bool damaged;
        const char* message;
    } cases[] = {{"../../OrviVR.ini", false, "puuttuu tiedosto: OrviVR.ini."},
                 {"Data/index.FIN", false, "puuttuu tiedosto: index.FIN."},
                 {"Data/FIN.KT", true, "Tiedosto FIN.KT voi olla varattu tai vioittunut."}};
    for (const auto& c : cases) {
        Journey journey;
        const QString path = journey.contentPath(c.file);
        if (c.damaged)
            saveFile(path, readFile(path).chopped(1));
        else
            QFile::remove(path);
        journey.start();
        EXPECT_THAT(journey.messageText().toStdString(), testing::HasSubstr(c.message));
        journey.clickButton("OK");
        EXPECT_EQ(journey.exitCode(), 1);
    }
}

TEST(ReaderLink, OpensASectionExceptInTestModeAndQuitsAtExit)
{
    Journey journey;
    journey.signIn();
    mSendMessage& link = journey.services().oppikirja;
    EXPECT_TRUE(link.Lähetä_oppikirjalle(Oppikirjakomento::Avaa, "1.2 #Verbit"));
    EXPECT_EQ(journey.takeReaderCommands(), (QStringList{"open=1.2#Verbit", "enable_print=true", "visible=true"}));
    link.Lähetä_oppikirjalle(Oppikirjakomento::Sisällys, "x");
    EXPECT_EQ(journey.takeReaderCommands(), (QStringList{"sisällys", "visible=true"}));

    journey.changeOptions([](auto& options) { options.Testitila = true; });
    EXPECT_FALSE(link.Lähetä_oppikirjalle(Oppikirjakomento::Avaa, "1.2"));
    journey.quit();
    EXPECT_EQ(journey.takeReaderCommands(), QStringList{"quit"});
    EXPECT_EQ(journey.exitCode(), 0);
}

} // namespace
} // namespace orvi
