#pragma once

#include "framework/content/clip_index.h"
#include "framework/media/sound_folders.h"
#include "platform/audio/player.h"
#include "platform/audio/sound_file.h"
#include "platform/ui/failure.h"

#include <deque>

namespace orvi {

/// When a clip gets its turn.
enum class Soittovuoro {
    Jonoon,      ///< after everything that plays or waits
    Seuraavaksi, ///< after the clip that plays; the waiting ones are dropped
    Heti,        ///< at once; everything else is stopped
};

/// The clip player with its queue, and the recorder of the pupil's voice. Files and devices open on first use.
class mSounds {
public:
    static constexpr int Äänityksen_enimmäiskesto = 60'000;

    mSounds(const mAsetukset& asetukset, const Nykyinen_harjoitus& harjoitus, AudioOutput& kaiuttimet,
            AudioInput& mikrofoni, Clock& clock);

    /// These return the length of the sound in milliseconds, also when it has to wait;
    /// 0, and no sound, when sounds are off or there is no such clip.
    int Soita_äänileike(const QString& tunnus, Leikelaji laji, Soittovuoro vuoro = Soittovuoro::Jonoon);
    /// From one clip through another, or without `viimeinen` to the end of the exercise's text.
    int Soita_leikkeet(const QString& ensimmäinen, const std::optional<QString>& viimeinen, Leikelaji laji,
                       Soittovuoro vuoro = Soittovuoro::Heti);
    /// A word or sentence of an ".eat" exercise by its sound number.
    int Soita_leike(int numero, Soittovuoro vuoro = Soittovuoro::Jonoon);
    void Pysäytä_äänet();

    /// Whether the sound file of the kind can be played. May ask for the disc, once an exercise.
    bool Avaa_äänitiedosto(Leikelaji laji);
    /// Empty when the sound file cannot be opened.
    const Leikeindeksi& Leiketaulu(Leikelaji laji);
    bool Onko_äänileikkeitä(const QString& tunnus, Leikelaji laji = Leikelaji::Aukko);

    /// For its state and its position in the sound file.
    const Player& Soitin() const { return m_soitin; }
    /// The lengths of the waiting clips, the next one first.
    std::vector<int> Äänijono() const;
    /// The length of the clip last asked for.
    int Leikkeen_kesto() const { return m_leikkeen_kesto; }

    /// Tells the pupil, and returns false, when recording cannot begin.
    bool Aloita_äänitys();
    /// True when it stopped a recording.
    bool Lopeta_äänitys();
    void Kuuntele_äänitys();
    bool Äänitys_käynnissä() const { return m_äänityskello.isActive(); }
    /// A recording has ended, whether it was stopped or ran out of time.
    Signal<> Äänitys_päättyi;

    bool Onko_toistolaitetta() const { return m_kaiuttimet.available(); }
    bool Onko_äänityslaitetta() const { return m_mikrofoni.available(); }

    /// The product's list of sound files is missing or damaged, which ends the program.
    Signal<const FileError&> Ohjelmatiedosto_puuttuu;
    /// A sound file could not be read: what the pupil is to be told.
    Signal<const Failure&> Virhe;

private:
    struct Äänitiedosto {
        QString nimi;
        SoundFile ääni;
        Leikeindeksi indeksi;
    };
    struct Jonottaja {
        Äänitiedosto* tiedosto;
        Leike leike;
    };

    Äänitiedosto* Tiedosto(Leikelaji laji);
    std::optional<QString> Etsi_kansio(const QString& tiedosto);
    bool Äänet_päällä() const;
    void Soita_seuraava();
    void Talleta_äänitys();

    const mAsetukset& m_asetukset;
    const Nykyinen_harjoitus& m_harjoitus;
    AudioOutput& m_kaiuttimet;
    AudioInput& m_mikrofoni;
    Äänikansiot m_kansiot;
    std::map<QString, Äänitiedosto> m_tiedostot;
    /// The exercise in which a file was last looked for in vain.
    std::map<QString, int> m_puuttuvat;
    Player m_soitin;
    Connection m_soitto_päättyi;
    std::deque<Jonottaja> m_jono;
    int m_leikkeen_kesto = 0;
    Timer m_äänityskello;
    Pcm m_äänitys;
};

} // namespace orvi
