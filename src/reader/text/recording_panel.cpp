/*
 * Puts the pupil's recording panel on screen and joins it to the microphone and the player. A
 * press marks the button under the pointer, and a release over the same button passes the action
 * to the recorder `m_äänitin`, which is given `Lukijan_äänitys` as its devices. The end of playing
 * travels the other way, from the player's signal through `Soitto_päättyi` to the recorder. After
 * such a change `Päivitä` repaints, runs or stops the recording timer and tells the window what is
 * new.
 */
#include "reader/text/recording_panel.h"

#include "platform/audio/devices.h"
#include "platform/audio/player.h"
#include "reader/services/messages.h"

#include "reader/services/resource_texts.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace orvi {

Lukijan_äänitys::Lukijan_äänitys(AudioInput& mikrofoni, AudioOutput& kaiuttimet, Player& soitin,
                                 Lukijan_ilmoitukset& ilmoitukset)
    : m_mikrofoni(&mikrofoni), m_kaiuttimet(kaiuttimet), m_soitin(soitin), m_ilmoitukset(ilmoitukset)
{
    // The callback is looked up when the signal fires, so the panel can set it after this object
    // is built.
    m_loppu = m_soitin.finished.connect([this] {
        if (Soitto_päättyi)
            Soitto_päättyi();
    });
}

// True only once the microphone has started. The old recording is dropped before the checks, so
// after a failed start there is nothing to play.
bool Lukijan_äänitys::Aloita_äänitys()
{
    m_soitin.stop();
    m_äänitys = {};
    if (!m_mikrofoni->available()) {
        m_ilmoitukset.Näytä_viesti("Äänitys", noMicrophoneText, Viestikuvake::Virhe, Viestipainikkeet::OK);
        return false;
    }
    if (!m_mikrofoni->start()) {
        m_ilmoitukset.Näytä_viesti("Virhe!", "Äänityksen aloittaminen ei onnistunut.", Viestikuvake::Virhe,
                                   Viestipainikkeet::OK);
        return false;
    }
    m_äänittää = true;
    return true;
}

void Lukijan_äänitys::Lopeta_äänitys()
{
    // Clearing the flag in the same step means that a second call, or one after a failed start,
    // leaves `m_äänitys` as it is.
    if (std::exchange(m_äänittää, false))
        m_äänitys = m_mikrofoni->stop();
}

void Lukijan_äänitys::Soita_äänitys()
{
    // Nothing recorded plays nothing, and says nothing.
    if (m_äänitys.samples.empty()) {
        // The end is reported before this call returns, since no signal will come from the player.
        // The caller must be ready for `Soitto_päättyi` inside its own call.
        if (Soitto_päättyi)
            Soitto_päättyi();
        return;
    }
    m_soitin.play(m_äänitys, "recording");
}

void Lukijan_äänitys::Pysäytä_soitto()
{
    m_soitin.stop();
}

bool Lukijan_äänitys::Onko_äänikortti()
{
    return m_kaiuttimet.available();
}

// `m_äänet` starts from the value the recorder is given, so `Päivitä` does not report the starting
// state as a change. `Soitto_päättyi` holds one function: a second panel on the same devices would
// take the end of playing from the first.
Äänityspaneeli::Äänityspaneeli(Lukijan_äänitys& laitteet, Clock& kello, std::optional<bool> äänet_käytössä,
                               QWidget* isä)
    : Liikuteltava_paneeli(isä, kello), m_äänitin(laitteet, äänet_käytössä), m_aikaraja(kello,
                                                                                        [this] {
                                                                                            m_äänitin.Tiki();
                                                                                            Päivitä();
                                                                                        }),
      m_äänet(äänet_käytössä)
{
    setObjectName("Äänitys");
    laitteet.Soitto_päättyi = [this] {
        m_äänitin.Soitto_päättyi();
        Päivitä();
    };
    Aseta_ulkoasu({});
}

void Äänityspaneeli::Aseta_ulkoasu(Äänityspaneelin_ulkoasu ulkoasu)
{
    // The size is read from the member, as the parameter has been moved from by then.
    m_ulkoasu = std::move(ulkoasu);
    Aseta_koko(m_ulkoasu.Koko);
}

void Äänityspaneeli::Avaa_tai_sulje()
{
    if (Liikkeessä())
        return;
    if (Auki()) {
        // The recorder is closed before the panel, and `Päivitä` then passes its new state on.
        // Opening leaves the recorder alone and so has nothing to report.
        m_äänitin.Sulje();
        Aseta_auki(false, 100);
        Päivitä();
        return;
    }
    Aseta_auki(true, 100);
}

void Äänityspaneeli::Aseta_äänet(bool päälle)
{
    m_äänitin.Kytke(päälle);
    Päivitä();
}

void Äänityspaneeli::Päivitä()
{
    update();
    // The timer runs only while recording. `Päivitä` is also called from the timer's own tick, so
    // the `isActive` test keeps a running timer from being started again every 100 ms.
    const Äänitin::Tila tila = m_äänitin.Tila_nyt();
    if (tila == Äänitin::Tila::Äänittää && !m_aikaraja.isActive())
        m_aikaraja.startRepeating(100);
    if (tila != Äänitin::Tila::Äänittää)
        m_aikaraja.stop();
    if (tila != m_tila) {
        // Stored before the callback runs, so that a callback leading back here finds no change
        // and is not called twice.
        m_tila = tila;
        if (Tila_muuttui)
            Tila_muuttui(tila);
    }
    // The output is not asked here: the switch is known once the panel shows it or a sound needs it.
    if (m_äänitin.Äänet_tiedossa() && m_äänitin.Äänet_käytössä() != m_äänet) {
        // An empty `m_äänet` differs from both true and false, so the first known answer is
        // reported whichever it is.
        m_äänet = m_äänitin.Äänet_käytössä();
        if (Äänet_muuttuivat)
            Äänet_muuttuivat(*m_äänet);
    }
}

Äänityspaneeli::Nappi Äänityspaneeli::Nappi_kohdassa(QPoint kohta) const
{
    // The first match wins, so where a skin lets places overlap, the earlier button in this table
    // gets the click. With the default places x = 32 falls between play (6 to 29) and record (34
    // to 57) and gives `Ei_mitään`.
    const std::pair<const Paneelin_nappi*, Nappi> napit[] = {{&m_ulkoasu.Soita, Nappi::Soita},
                                                             {&m_ulkoasu.Äänitä, Nappi::Äänitä},
                                                             {&m_ulkoasu.Pysäytä, Nappi::Pysäytä},
                                                             {&m_ulkoasu.Kytkin, Nappi::Kytkin},
                                                             {&m_ulkoasu.Sulje, Nappi::Sulje}};
    for (const auto& [nappi, nimi] : napit)
        if (nappi->Paikka.contains(kohta))
            return nimi;
    return Nappi::Ei_mitään;
}

bool Äänityspaneeli::event(QEvent* tapahtuma)
{
    if (tapahtuma->type() != QEvent::ToolTip)
        return Liikuteltava_paneeli::event(tapahtuma);
    auto* vihje = static_cast<QHelpEvent*>(tapahtuma);
    const Nappi nappi = Nappi_kohdassa(vihje->pos());
    using enum Resurssiteksti;
    // The sound switch has no text here, so over it, as between the buttons, a tip still showing
    // is hidden.
    const std::optional<Resurssiteksti> teksti = nappi == Nappi::Soita     ? Kuuntele_äänitys
                                                 : nappi == Nappi::Äänitä  ? Aloita_äänitys
                                                 : nappi == Nappi::Pysäytä ? Pysäytä
                                                 : nappi == Nappi::Sulje   ? Sulje_navigointi_ikkuna
                                                                           : std::optional<Resurssiteksti>();
    if (teksti)
        QToolTip::showText(vihje->globalPos(), Lataa_resurssiteksti(*teksti), this);
    else
        QToolTip::hideText();
    return true;
}

void Äänityspaneeli::mousePressEvent(QMouseEvent* tapahtuma)
{
    if (tapahtuma->button() != Qt::LeftButton)
        return;
    // A press only marks the button; the action waits for the release. A press outside the buttons
    // takes hold of the panel to drag it.
    m_painettu = Nappi_kohdassa(tapahtuma->pos());
    if (m_painettu == Nappi::Ei_mitään)
        Aloita_veto(tapahtuma->pos());
    update();
}

void Äänityspaneeli::mouseReleaseEvent(QMouseEvent* tapahtuma)
{
    if (tapahtuma->button() != Qt::LeftButton)
        return;
    Lopeta_veto();
    // Cleared before the action, so a repaint during it already draws the button up. A release
    // away from the pressed button cancels the click.
    const Nappi nappi = std::exchange(m_painettu, Nappi::Ei_mitään);
    if (nappi == Nappi::Ei_mitään || Nappi_kohdassa(tapahtuma->pos()) != nappi) {
        update();
        return;
    }
    switch (nappi) {
    case Nappi::Soita:
        m_äänitin.Soita();
        break;
    case Nappi::Äänitä:
        m_äänitin.Äänitä();
        break;
    case Nappi::Pysäytä:
        m_äänitin.Pysäytä();
        break;
    case Nappi::Kytkin:
        m_äänitin.Kytke(!m_äänitin.Äänet_käytössä());
        break;
    case Nappi::Sulje:
        m_äänitin.Sulje();
        Aseta_auki(false, 100);
        break;
    case Nappi::Ei_mitään:
        break;
    }
    Päivitä();
}

void Äänityspaneeli::paintEvent(QPaintEvent*)
{
    QPainter maalari(this);
    maalari.setRenderHint(QPainter::Antialiasing);
    Piirrä_tausta(maalari, m_ulkoasu.Tausta);
    using U = Äänitin::Ulkoasu;
    // A button looks pressed either because the recorder says so, as its state lasts, or because
    // the mouse holds it down now.
    const auto nappi = [&](const Paneelin_nappi& n, Nappi nimi, U ulkoasu, const QString& merkki) {
        Piirrä_nappi(maalari, n, ulkoasu == U::Painettu || m_painettu == nimi, ulkoasu == U::Estetty, merkki);
    };
    nappi(m_ulkoasu.Soita, Nappi::Soita, m_äänitin.Soittonappi(), "▶");
    nappi(m_ulkoasu.Äänitä, Nappi::Äänitä, m_äänitin.Äänitysnappi(), "●");
    nappi(m_ulkoasu.Pysäytä, Nappi::Pysäytä, m_äänitin.Pysäytysnappi(), "■");
    nappi(m_ulkoasu.Kytkin, Nappi::Kytkin, m_äänitin.Kytkin(), m_äänitin.Äänet_käytössä() ? "♪" : "×");
    nappi(m_ulkoasu.Sulje, Nappi::Sulje, U::Normaali, "✕");
}

} // namespace orvi
