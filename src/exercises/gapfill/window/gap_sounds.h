#pragma once

#include "exercises/gapfill/engine/listening.h"
#include "exercises/gapfill/window/side_panel.h"
#include "framework/common/services.h"
#include "framework/content/gap_clips.h"
#include "platform/ui/dialogs.h"

namespace orvi {

/// What can be heard in a gap exercise: solved answers, and the entries of the listening menu.
class Aukkoäänet {
public:
    using Valikko = std::vector<MenuEntry>;

    Aukkoäänet(const mAsetukset& asetukset, mSounds& äänet, const Nykyinen_harjoitus& nykyinen, Clock& clock,
               Aukkoharjoitus& harjoitus);

    /// Whether the exercise text, its gaps and its labels can be listened to.
    bool Kuunneltavissa() const;
    /// Speaks a solved gap, and after it its context, as far as the pupil has chosen.
    void Soita_aukon_ääni(int aukko);
    /// Returns whether there was such a clip.
    bool Soita(Puhuttava puhuttava);
    void Soita_ohje(const QString& tunnus);
    void SammutaAukkoTimerit() { TimerAukkoBgTauko.stop(); }

    /// "Vaihtoehto", "Ratkaisu" and "Konteksti" for a gap or an alternative.
    Valikko Aukon_valinnat(int aukko);
    Valikko Tekstin_valinnat(int kohta);
    Valikko Kirjan_valinnat(const QString& teksti, const Äänisegmenttitietue& segmentit, int kohta);
    /// Adds "Kuuntele" with these entries and "Pysäytä", unless there is nothing to hear.
    void Lisää_kuuntele(Valikko& valikko, Valikko valinnat);

private:
    QString Tunnus(int kohta, Leikelaji laji, int osa) const;
    Valikko Kappaleiden_valinnat(const QString& teksti, const Äänisegmenttitietue& segmentit, int kohta);
    void TutkiKlikattuSanaMenu(Valikko& valinnat, const Aukkotietue& aukko);

    const mAsetukset& m_asetukset;
    mSounds& m_äänet;
    const Nykyinen_harjoitus& m_nykyinen;
    Aukkoharjoitus& m_harjoitus;
    Äänitunnukset m_tunnukset;
    Timer TimerAukkoBgTauko;
    QString m_odottava_konteksti;
};

} // namespace orvi
