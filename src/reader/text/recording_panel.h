#pragma once

#include "platform/audio/pcm.h"
#include "platform/base/clock.h"
#include "platform/base/signal.h"
#include "reader/text/panel.h"
#include "reader/text/recorder.h"

#include <functional>

namespace orvi {

class AudioInput;
class AudioOutput;
class Lukijan_ilmoitukset;
class Player;

/// How the skin draws the recording panel; places are in the panel's own pixels.
struct Äänityspaneelin_ulkoasu {
    QSize Koko{148, 36};
    QImage Tausta;
    Paneelin_nappi Soita{{6, 6, 24, 24}}, Äänitä{{34, 6, 24, 24}}, Pysäytä{{62, 6, 24, 24}}, Kytkin{{90, 6, 24, 24}},
        Sulje{{118, 6, 24, 24}};
};

/// The pupil's own voice: a recording held in memory until the next one, played through the reader's player.
class Lukijan_äänitys : public Äänityslaitteet {
public:
    Lukijan_äänitys(AudioInput& mikrofoni, AudioOutput& kaiuttimet, Player& soitin, Lukijan_ilmoitukset& ilmoitukset);
    void Aseta_mikrofoni(AudioInput& mikrofoni) { m_mikrofoni = &mikrofoni; }

    bool Aloita_äänitys() override;
    void Lopeta_äänitys() override;
    void Soita_äänitys() override;
    void Pysäytä_soitto() override;
    bool Onko_äänikortti() override;
    /// The playing has ended, or there was nothing to play.
    std::function<void()> Soitto_päättyi;

private:
    AudioInput* m_mikrofoni;
    AudioOutput& m_kaiuttimet;
    Player& m_soitin;
    Lukijan_ilmoitukset& m_ilmoitukset;
    Pcm m_äänitys;
    bool m_äänittää = false;
    Connection m_loppu;
};

/// The recording panel: play, record, stop, the sound switch and close. A recording ends by itself after about 30
/// seconds. While it records the window's other buttons rest, and while it plays the whole window does.
class Äänityspaneeli : public Liikuteltava_paneeli {
public:
    Äänityspaneeli(Lukijan_äänitys& laitteet, Clock& kello, std::optional<bool> äänet_käytössä, QWidget* isä);

    void Aseta_ulkoasu(Äänityspaneelin_ulkoasu ulkoasu);
    const Äänityspaneelin_ulkoasu& Ulkoasu() const { return m_ulkoasu; }
    /// The window's recording button: opens the panel, or closes it as its own close button does.
    void Avaa_tai_sulje();
    /// The sounds as a workbook's command sets them; the switch and the buttons show it.
    void Aseta_äänet(bool päälle);
    const Äänitin& Malli() const { return m_äänitin; }

    /// The recorder's state changed: the window rests its other buttons while recording, itself while playing.
    std::function<void(Äänitin::Tila)> Tila_muuttui;
    /// The switch changed the sounds: sound links follow.
    std::function<void(bool)> Äänet_muuttuivat;

protected:
    bool event(QEvent* tapahtuma) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* tapahtuma) override;
    void mouseReleaseEvent(QMouseEvent* tapahtuma) override;

private:
    enum class Nappi { Ei_mitään, Soita, Äänitä, Pysäytä, Kytkin, Sulje };
    Nappi Nappi_kohdassa(QPoint kohta) const;
    void Päivitä();

    Äänityspaneelin_ulkoasu m_ulkoasu;
    Äänitin m_äänitin;
    Timer m_aikaraja;
    Nappi m_painettu = Nappi::Ei_mitään;
    Äänitin::Tila m_tila = Äänitin::Tila::Lepää;
    std::optional<bool> m_äänet; ///< as last told; nothing while the recorder has not asked the output
};

} // namespace orvi
