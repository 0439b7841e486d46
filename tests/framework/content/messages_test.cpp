/*
 * Stores two messages in a table, writes them to a temporary file and reads them back, so that
 * writer and reader are checked as a pair.
 */
#include "framework/content/messages.h"

#include "platform/base/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Messages, TextAndClipComeByNumberAndAMissingNumberGivesNeither)
{
    Viestitaulu taulu;
    taulu.Viestit[560] = {"Valitse aihepiiri.", 5601};
    taulu.Viestit[561] = {"Käynnistä harjoitus.", 0};
    const QTemporaryDir kansio;
    const QString polku = kansio.filePath("viestit.dat");
    saveFile(polku, Kirjoita_viestit(taulu));
    const Viestitaulu luettu = Lataa_viestit(polku);
    EXPECT_EQ(luettu.Hae_viesti(560), "Valitse aihepiiri.");
    EXPECT_EQ(luettu.Hae_viestiääni(560), 5601);
    EXPECT_EQ(luettu.Hae_viestiääni(561), 0) << "a text that no clip reads";
    // Number 999 was never stored: its clip is 0, just as for message 561 without a clip.
    EXPECT_EQ(luettu.Hae_viesti(999), "");
    EXPECT_EQ(luettu.Hae_viestiääni(999), 0);
}

} // namespace
} // namespace orvi
