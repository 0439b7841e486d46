#pragma once

#include "platform/audio/player.h"
#include "platform/base/clock.h"
#include "platform/base/signal.h"
#include "platform/richtext/document.h"
#include "reader/content/book.h"
#include "reader/content/book_control.h"
#include "reader/content/loading.h"
#include "reader/content/reader_settings.h"
#include "reader/content/section.h"
#include "reader/content/sound_links.h"
#include "reader/content/tabs.h"
#include "reader/services/notes.h"
#include "reader/services/packages.h"
#include "reader/services/state_file.h"
#include "reader/skins/skin_chooser.h"
#include "reader/text/pen.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace orvi {

class AudioOutput;
class Lukijan_ilmoitukset;
class Muistilappukerros;
class Pykälänäkymä;
class Vierityspalkki;
class Työkalulaatikko;
class Äänityspaneeli;
class Lukijan_äänitys;
class AudioInput;

/// The book in one tab: the contents beside the section. The skinned window with its panels and tools comes later;
/// this one shows what the book's files hold.
class Kirjaikkuna : public QWidget, public Kirjan_ohjaus {
public:
    Kirjaikkuna(const Lukumon_asetukset& asetukset, orvi::Kirja kirja, Lukijan_ilmoitukset& ilmoitukset,
                AudioOutput& kaiuttimet);
    /// Keeps a note still being typed, however the reader ends.
    ~Kirjaikkuna() override;

    /// Opens what a contents key names, as a click on its row does.
    void Avaa(const QString& avain);

    /// Started by a workbook, the reader prints only while the workbook allows it ("enable_print").
    void Aseta_ohjattu_tila(bool ohjattu) { m_ohjattu_tila = ohjattu; }
    void Salli_tulostus(bool sallittu) { m_tulostus_sallittu = sallittu; }
    /// The print button: the active tab's section with its highlights, then its notes, in each copy.
    void Tulosta_pykälä();

    /// A note of a kind (0-3, the swatch) made where a swatch is let go, in the text view's viewport's pixels.
    void Lisää_muistilappu(int tyyppi, QPoint kohta);

    /// Where the pupil's voice is recorded from; the system's default device until another is given.
    void Aseta_mikrofoni(AudioInput& mikrofoni);

    /// The pupil's state that the window edits; the sign-in gives it its file.
    mKielen_tila& Tila() override { return m_tila; }

    const orvi::Kirja& Kirja() const override { return m_kirja; }
    bool Avaa_pykälä(const QString& numero, const QString& paikka = {}) override;
    void Näytä_sisällys() override;
    void Näytä_kuva() override;
    void Taakse() override;
    void Eteen() override;
    const Näkymätila& Näkymä() const override { return m_välilehdet.Näkymätilat[m_välilehdet.Aktiivinen_TX]; }
    TextView* Aktiivinen_teksti() override;
    void Valitse(int alku, int pituus) override;
    void Vieritä(qint32 ylä) override;
    void Muistilaput_muuttuneet() override;
    void Näytä_muistilappu(const QString& numero, int lappu) override;
    /// Binds the state to the signed-in pupil's slot and reads it; without a pupil (null) nothing is read or
    /// written. A skin chosen at the sign-in goes into the record, to be kept with it, and gives the skin's pictures.
    void Kirjaudu(const Profiilitietue* profiili, const Olemusvalitsin::Valinta& olemus = {});

private:
    void Täytä_sisällys();
    bool Lataa_pykälä(const Avattava& kohde, bool historiaan = true);
    void Näytä_korostukset();
    void Väritetty(const Väritys& väritys);
    void Poista_väritykset();

    const Lukumon_asetukset& m_asetukset;
    orvi::Kirja m_kirja;
    Lukijan_ilmoitukset& m_ilmoitukset;
    Lukijan_paketit m_paketit;
    SystemClock m_kello;
    mKielen_tila m_tila; ///< without a signed-in pupil it keeps nothing
    Välilehdet m_välilehdet;
    mPykälän_lataus m_lataus;
    Player m_soitin;
    Äänilinkkien_soitto m_äänilinkit;
    QTreeWidget* m_sisällys;
    Tussi m_tussi;
    Pykälänäkymä* m_teksti;
    Vierityspalkki* m_palkki;
    Työkalulaatikko* m_työkalut;
    std::unique_ptr<AudioInput> m_mikrofoni;
    std::unique_ptr<Lukijan_äänitys> m_äänitys;
    Äänityspaneeli* m_äänityspaneeli;
    PageSetup m_sivu;
    bool m_ohjattu_tila = false;
    bool m_tulostus_sallittu = false;
    Connection m_vieritys;
    Connection m_asettelu;
    std::unique_ptr<Muistilappukerros> m_muistilaput; ///< of the section shown
};

} // namespace orvi
