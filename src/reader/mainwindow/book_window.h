#pragma once

#include "platform/audio/player.h"
#include "platform/base/clock.h"
#include "platform/base/signal.h"
#include "platform/richtext/document.h"
#include "reader/content/book.h"
#include "reader/content/loading.h"
#include "reader/content/reader_settings.h"
#include "reader/content/section.h"
#include "reader/content/sound_links.h"
#include "reader/content/tabs.h"
#include "reader/services/notes.h"
#include "reader/services/packages.h"
#include "reader/services/state_file.h"
#include "reader/skins/skin_chooser.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace orvi {

class AudioOutput;
class Lukijan_ilmoitukset;
class TextView;
class Muistilappu_ikkuna;

/// The book in one tab: the contents beside the section. The skinned window with its panels and tools comes later;
/// this one shows what the book's files hold.
class Kirjaikkuna : public QWidget {
public:
    Kirjaikkuna(const Lukumon_asetukset& asetukset, Kirja kirja, Lukijan_ilmoitukset& ilmoitukset,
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

    /// The pupil's state that the window edits; the sign-in gives it its file.
    mKielen_tila& Tila() { return m_tila; }
    /// Binds the state to the signed-in pupil's slot and reads it; without a pupil (null) nothing is read or
    /// written. A skin chosen at the sign-in goes into the record, to be kept with it, and gives the skin's pictures.
    void Kirjaudu(const Profiilitietue* profiili, const Olemusvalitsin::Valinta& olemus = {});

private:
    void Täytä_sisällys();
    void Lataa_pykälä(const Avattava& kohde);
    void Kenttää_napsautettu(const QString& data);
    void Näytä_muistilaput();
    void Asettele_muistilaput();
    QRect Muistilapun_ruutu(int paikka) const;
    void Muistilaput_muuttuneet();

    const Lukumon_asetukset& m_asetukset;
    Kirja m_kirja;
    Lukijan_ilmoitukset& m_ilmoitukset;
    Lukijan_paketit m_paketit;
    SystemClock m_kello;
    mKielen_tila m_tila; ///< without a signed-in pupil it keeps nothing
    Välilehdet m_välilehdet;
    mPykälän_lataus m_lataus;
    Player m_soitin;
    Äänilinkkien_soitto m_äänilinkit;
    QTreeWidget* m_sisällys;
    TextView* m_teksti;
    PageSetup m_sivu;
    bool m_ohjattu_tila = false;
    bool m_tulostus_sallittu = false;
    Connection m_kytkentä;
    Connection m_vieritys;
    Connection m_asettelu;
    std::optional<Pykälän_muistilaput> m_muistilaput; ///< of the section shown
    std::vector<Muistilappu_ikkuna*> m_lappuikkunat;
};

} // namespace orvi
