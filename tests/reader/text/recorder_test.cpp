/*
 * Checks the recorder's state machine against counting devices, and then the real device class
 * against a faked microphone that is not there. The recorder is at rest, recording or playing, and
 * the looks of its buttons follow from that state and from the sound switch. Time reaches it only
 * through ticks, and the end of playing only through a call from outside, so the tests give both
 * by hand.
 */
#include "platform/audio/player.h"
#include "reader/services/messages.h"
#include "reader/text/recorder.h"
#include "reader/text/recording_panel.h"
#include "support/fake_audio.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// Devices that only count what is asked of them; the two flags make a start fail or take the
// output away.
struct Laitteet : Äänityslaitteet {
    bool aloitus_onnistuu = true;
    bool kaiuttimet = true;
    int aloitettu = 0;
    int lopetettu = 0;
    int soitettu = 0;
    // A failed start is counted too, so the count tells whether the recorder tried at all.
    bool Aloita_äänitys() override { return ++aloitettu, aloitus_onnistuu; }
    void Lopeta_äänitys() override { ++lopetettu; }
    void Soita_äänitys() override { ++soitettu; }
    void Pysäytä_soitto() override {}
    bool Onko_äänikortti() override { return kaiuttimet; }
};

using U = Äänitin::Ulkoasu;

TEST(Äänitin, RecordStopAndPlayShowTheirStateOnTheButtons)
{
    Laitteet laitteet;
    Äänitin äänitin(laitteet, true);
    äänitin.Äänitä();
    EXPECT_EQ(äänitin.Tila_nyt(), Äänitin::Tila::Äänittää);
    EXPECT_EQ(äänitin.Äänitysnappi(), U::Painettu);
    EXPECT_EQ(äänitin.Soittonappi(), U::Estetty);
    EXPECT_EQ(äänitin.Pysäytysnappi(), U::Normaali);
    EXPECT_TRUE(äänitin.Ikkuna_estetty());
    // The record button is a toggle: the second press stops the recording and does not start
    // another.
    äänitin.Äänitä();
    EXPECT_EQ(äänitin.Tila_nyt(), Äänitin::Tila::Lepää);
    EXPECT_EQ(laitteet.lopetettu, 1);

    äänitin.Soita();
    EXPECT_EQ(laitteet.soitettu, 1);
    EXPECT_TRUE(äänitin.Ikkuna_estetty());
    EXPECT_EQ(äänitin.Äänitysnappi(), U::Estetty);
    // Playing cannot be stopped by hand, so the window stays disabled until the end is reported.
    EXPECT_EQ(äänitin.Pysäytysnappi(), U::Estetty);
    äänitin.Äänitä();
    EXPECT_EQ(laitteet.aloitettu, 1) << "no recording while playing";
    äänitin.Soitto_päättyi();
    EXPECT_FALSE(äänitin.Ikkuna_estetty());
    EXPECT_EQ(äänitin.Soittonappi(), U::Normaali);

    laitteet.aloitus_onnistuu = false;
    äänitin.Äänitä();
    EXPECT_EQ(äänitin.Tila_nyt(), Äänitin::Tila::Lepää);
}

TEST(Äänitin, ARecordingStopsByItselfAtItsThreeHundredAndSecondTick)
{
    Laitteet laitteet;
    Äänitin äänitin(laitteet, true);
    // The second round shows that the tick count starts from zero again; a count carried over
    // would stop that recording too early.
    for (int kierros = 0; kierros < 2; ++kierros) {
        äänitin.Äänitä();
        for (int i = 0; i < 301; ++i)
            äänitin.Tiki();
        EXPECT_EQ(äänitin.Tila_nyt(), Äänitin::Tila::Äänittää) << kierros;
        äänitin.Tiki();
        EXPECT_EQ(äänitin.Tila_nyt(), Äänitin::Tila::Lepää) << kierros;
    }
    EXPECT_EQ(laitteet.lopetettu, 2);
}

TEST(Äänitin, TheSwitchStopsARecordingAndDisablesTheButtons)
{
    Laitteet laitteet;
    Äänitin äänitin(laitteet, true);
    äänitin.Äänitä();
    äänitin.Kytke(false);
    EXPECT_EQ(äänitin.Tila_nyt(), Äänitin::Tila::Lepää);
    EXPECT_EQ(laitteet.lopetettu, 1);
    // The switch looks pressed when the sounds are off, and normal when they are on.
    EXPECT_EQ(äänitin.Kytkin(), U::Painettu);
    for (U nappi : {äänitin.Äänitysnappi(), äänitin.Soittonappi(), äänitin.Pysäytysnappi()})
        EXPECT_EQ(nappi, U::Estetty);
    äänitin.Äänitä();
    // Still the one start from before the switch was turned: the second request never reached the
    // devices.
    EXPECT_EQ(laitteet.aloitettu, 1);

    äänitin.Kytke(true);
    EXPECT_EQ(äänitin.Kytkin(), U::Normaali);
    EXPECT_EQ(äänitin.Äänitysnappi(), U::Normaali);

    laitteet.kaiuttimet = false;
    // Only turning the switch on asks for an output, so it has to go off first for the answer to
    // matter.
    äänitin.Kytke(false);
    äänitin.Kytke(true);
    EXPECT_FALSE(äänitin.Äänet_käytössä()) << "without an output the sounds stay off";
}

TEST(Äänitin, ClosingThePanelStopsARecording)
{
    Laitteet laitteet;
    Äänitin äänitin(laitteet, true);
    äänitin.Äänitä();
    äänitin.Sulje();
    EXPECT_EQ(laitteet.lopetettu, 1);
    EXPECT_EQ(äänitin.Äänitysnappi(), U::Normaali);
    EXPECT_EQ(äänitin.Soittonappi(), U::Normaali);
}

struct Ilmoitukset : Lukijan_ilmoitukset {
    QStringList tekstit;
    Viestin_vastaus Näytä_viesti(const QString&, const QString& teksti, Viestikuvake, Viestipainikkeet) override
    {
        tekstit << teksti;
        return Viestin_vastaus::OK;
    }
    QString Kysy_teksti(const QString&, const QString&, const QString&) override { return {}; }
};

TEST(Lukijan_äänitys, WithoutAMicrophoneThePupilIsToldSoInPlainWords)
{
    FakeAudioInput mikrofoni;
    mikrofoni.present = false;
    FakeAudioOutput kaiuttimet;
    ManualClock kello;
    Player soitin(kaiuttimet, kello);
    Ilmoitukset ilmoitukset;
    Lukijan_äänitys äänitys(mikrofoni, kaiuttimet, soitin, ilmoitukset);
    // The start must fail and also explain itself: the panel's state alone would not tell the
    // pupil why nothing happens.
    EXPECT_FALSE(äänitys.Aloita_äänitys());
    EXPECT_EQ(ilmoitukset.tekstit, QStringList{noMicrophoneText});
}

} // namespace
} // namespace orvi
