#pragma once

#include <optional>

namespace orvi {

/// What the recording panel asks of the sound devices.
class Äänityslaitteet {
public:
    virtual ~Äänityslaitteet() = default;
    /// Begins a recording, which replaces the last one; false when it cannot begin (the pupil has been told).
    virtual bool Aloita_äänitys() = 0;
    virtual void Lopeta_äänitys() = 0;
    /// Plays the last recording from its start; `Äänitin::Soitto_päättyi` follows when it has played.
    virtual void Soita_äänitys() = 0;
    virtual void Pysäytä_soitto() = 0;
    /// Whether there is an output to play to.
    virtual bool Onko_äänikortti() = 0;
};

/// The recording panel's rules: record, stop, play and the sound switch, with the time limit of a recording.
class Äänitin {
public:
    enum class Tila { Lepää, Äänittää, Soittaa };
    /// How a button of the panel looks: enabled, pressed, or its third picture, disabled.
    enum class Ulkoasu { Normaali, Painettu, Estetty };

    /// Without a value, the sounds are on when there is an output, which is asked when they are first needed.
    Äänitin(Äänityslaitteet& laitteet, std::optional<bool> äänet_käytössä);

    Tila Tila_nyt() const { return m_tila; }
    bool Äänet_käytössä() const;
    /// Whether the switch has its value yet: given, set, or the output asked.
    bool Äänet_tiedossa() const { return m_äänet.has_value(); }

    void Äänitä();  ///< the record button: starts a recording, or stops the one running
    void Pysäytä(); ///< the stop button
    void Soita();   ///< the play button
    void Soitto_päättyi();
    /// One tick of the 100 ms timer while recording; a recording stops by itself at its 302nd tick.
    void Tiki();
    static constexpr int Tikkejä_enintään = 300;
    /// The switch let go, or a workbook's command: sounds on or off. Sounds stay off without an output. The
    /// switch's look and the buttons follow from the one value, so they never contradict it.
    void Kytke(bool päälle);
    /// The panel closes: a recording stops, playing stops, and the buttons are ready for the next opening.
    void Sulje();

    Ulkoasu Äänitysnappi() const;
    Ulkoasu Pysäytysnappi() const;
    Ulkoasu Soittonappi() const;
    /// The switch's look: normal while the sounds are on, pressed while off.
    Ulkoasu Kytkin() const { return Äänet_käytössä() ? Ulkoasu::Normaali : Ulkoasu::Painettu; }
    /// While a recording runs or a recording plays, the window's other buttons take no input.
    bool Ikkuna_estetty() const { return m_tila != Tila::Lepää; }

private:
    void Lopeta();

    Äänityslaitteet& m_laitteet;
    Tila m_tila = Tila::Lepää;
    mutable std::optional<bool> m_äänet;
    int m_tikit = 0;
};

} // namespace orvi
