#pragma once

#include "reader/content/section_document.h"
#include "reader/content/tabs.h"
#include "reader/services/state_record.h"

#include <QColor>
#include <QImage>
#include <QTextDocument>

#include <array>
#include <future>
#include <optional>

namespace orvi {

class Kirja;
class Lukijan_ilmoitukset;
class Lukijan_paketit;
class mKielen_tila;

/// A highlight as the text view paints it; the eraser's white paints nothing.
struct Värityskorostus {
    int Alku = 0;
    int Loppu = 0;
    QColor Väri;
    bool operator==(const Värityskorostus&) const = default;
};
std::vector<Värityskorostus> Värityskorostukset(const std::vector<Väritys>& väritykset);

/// A picture that may still be decoding beside the main thread; it is waited for at its first use.
using Tuleva_kuva = std::shared_future<QImage>;
Tuleva_kuva Valmis_kuva(QImage kuva);

/// Loads sections into the tabs: saves the pupil's state, reads and builds the section, records it in the tab's
/// history and keeps its sound links. One load at a time; whatever happens, the tab is left in a state it can show.
class mPykälän_lataus {
public:
    /// The end mark and the title picture go into every section, but nothing before the first section needs them.
    mPykälän_lataus(const QString& tekstitiedosto, const Kirja& kirja, Lukijan_paketit& paketit, mKielen_tila& tila,
                    Välilehdet& välilehdet, Lukijan_ilmoitukset& ilmoitukset, Tuleva_kuva loppumerkki,
                    Tuleva_kuva otsikkokuva = Valmis_kuva({}));

    enum class Tulos { Ladattu, Ei_luettavissa, Kesken };
    /// Into the active tab's document; `historiaan` adds the section to its history. A section that cannot be read
    /// is told and the tab shows its contents view.
    Tulos Lataa_pykälä(QTextDocument& kohde, const QString& tiedostoavain, bool historiaan);
    bool Käynnissä() const { return m_käynnissä; }

    /// The sound links of the section open in a tab.
    const std::vector<Äänilinkki>& Äänilinkit(int välilehti) const { return m_linkit[välilehti]; }
    /// The highlights of the section open in the active tab.
    std::vector<Värityskorostus> Korostukset() const;
    /// The pupil's marks of the section open in the active tab; nothing when it has none.
    const Pykälän_merkinnät* Merkinnät() const;

private:
    QString m_tekstitiedosto;
    const Kirja& m_kirja;
    Lukijan_paketit& m_paketit;
    mKielen_tila& m_tila;
    Välilehdet& m_välilehdet;
    Lukijan_ilmoitukset& m_ilmoitukset;
    Tuleva_kuva m_loppumerkki;
    Tuleva_kuva m_otsikkokuva;
    std::array<std::vector<Äänilinkki>, 3> m_linkit;
    bool m_käynnissä = false;
};

} // namespace orvi
