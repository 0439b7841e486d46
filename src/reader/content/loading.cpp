/*
 * Brings a section from the text file into the active tab's document and keeps what belongs to it:
 * the tab's view state, history entry and sound links. Lataa_pykälä saves the pupil's state, finds
 * the section's number from its file key, reads the text and has Rakenna_pykälä build the
 * document. When reading fails or the text is too large, document, links and view are emptied
 * together before the pupil is told. Merkinnät and Korostukset look up the marks by the number
 * that the view state holds, so they follow the latest load.
 */
#include "reader/content/loading.h"

#include "reader/content/book.h"
#include "reader/services/common.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_file.h"

#include <QDir>

namespace orvi {

std::vector<Värityskorostus> Värityskorostukset(const std::vector<Väritys>& väritykset)
{
    std::vector<Värityskorostus> korostukset;
    for (const Väritys& v : väritykset) {
        const Rgb rgb = Rgb(v.Väri);
        // Empty and reversed ranges are dropped too, so what is returned has Alku below Loppu.
        if (rgb == Valkoinen || v.Loppu <= v.Alku)
            continue;
        // Red is in the lowest byte: 0x0000FF gives QColor(255, 0, 0) and 0xFF0000 gives blue.
        korostukset.push_back({v.Alku, v.Loppu, QColor(int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF))});
    }
    return korostukset;
}

// Wraps a picture that is already at hand as a future whose get() returns at once. The promise may
// end here, since the shared future keeps the result alive.
Tuleva_kuva Valmis_kuva(QImage kuva)
{
    std::promise<QImage> valmis;
    valmis.set_value(std::move(kuva));
    return valmis.get_future().share();
}

mPykälän_lataus::mPykälän_lataus(const QString& tekstitiedosto, const Kirja& kirja, Lukijan_paketit& paketit,
                                 mKielen_tila& tila, Välilehdet& välilehdet, Lukijan_ilmoitukset& ilmoitukset,
                                 Tuleva_kuva loppumerkki, Tuleva_kuva otsikkokuva)
    : m_tekstitiedosto(tekstitiedosto), m_kirja(kirja), m_paketit(paketit), m_tila(tila), m_välilehdet(välilehdet),
      m_ilmoitukset(ilmoitukset), m_loppumerkki(std::move(loppumerkki)), m_otsikkokuva(std::move(otsikkokuva))
{
}

mPykälän_lataus::Tulos mPykälän_lataus::Lataa_pykälä(QTextDocument& kohde, const QString& tiedostoavain,
                                                     bool historiaan)
{
    // A call that arrives during a load returns before it touches the document, so two loads
    // cannot mix their results in one tab.
    if (m_käynnissä)
        return Tulos::Kesken;
    m_käynnissä = true;
    // The destructor lowers the flag on every way out, exceptions included; otherwise one failed
    // load would block the later ones.
    struct Lopuksi {
        bool& käynnissä;
        ~Lopuksi() { käynnissä = false; }
    } lopuksi{m_käynnissä};

    m_tila.Tallenna_kielen_tila();
    const int tab = m_välilehdet.Aktiivinen_TX;
    const QString numero = m_kirja.Anna_pykälän_numero(tiedostoavain);
    // An empty number means that the key names no section, and the file is then not read at all.
    // Both cases end in the same branch, with different messages.
    const auto rtf = numero.isEmpty() ? std::nullopt : Lue_pykäläteksti(m_tekstitiedosto, Avaimen_jäsen(tiedostoavain));
    if (!rtf) {
        // The tab is emptied before the message appears, so no old text or sound links remain
        // behind it.
        kohde.clear();
        m_linkit[tab].clear();
        m_välilehdet.Näkymä() = {};
        const QString tiedosto = QDir::toNativeSeparators(m_tekstitiedosto);
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Pykälän_virhe),
                                   Lataa_resurssiteksti(Resurssiteksti::Paketin_luku_epäonnistui) + "\n\n" +
                                       (numero.isEmpty()
                                            ? "Pykälää ei ole kirjan tiedostossa " + tiedosto
                                            : "Pykälää " + numero + " ei voitu lukea tiedostosta " + tiedosto) +
                                       ".\n\nValitse toinen pykälä, ja kerro asiasta opettajalle.",
                                   Viestikuvake::Huomio, Viestipainikkeet::OK);
        return Tulos::Ei_luettavissa;
    }
    // A text of exactly the maximum length is still loaded.
    if (rtf->size() > Pykälän_enimmäispituus) {
        // Refused before anything is built from it, as an oversized picture is.
        kohde.clear();
        m_linkit[tab].clear();
        m_välilehdet.Näkymä() = {};
        m_ilmoitukset.Näytä_viesti(
            Lataa_resurssiteksti(Resurssiteksti::Pykälän_virhe),
            "Pykälä " + numero + " on liian suuri näytettäväksi: " + QString::number(rtf->size() / 1024) +
                " kt, kun pykälä saa olla enintään " + QString::number(Pykälän_enimmäispituus / 1024) +
                " kt.\n\nTiedosto: " + QDir::toNativeSeparators(m_tekstitiedosto) +
                "\n\nValitse toinen pykälä, ja kerro asiasta opettajalle.",
            Viestikuvake::Huomio, Viestipainikkeet::OK);
        return Tulos::Ei_luettavissa;
    }
    // The get() calls wait here if a picture is still decoding. The futures are shared ones, so
    // each later load can call get() again.
    const Koottu_pykälä koottu = Rakenna_pykälä(kohde, *rtf, m_paketit, m_loppumerkki.get(), m_otsikkokuva.get());
    m_linkit[tab] = koottu.tagit.Äänilinkit;
    m_välilehdet.Näkymä() = {false, false, numero};
    if (historiaan)
        m_välilehdet.Historia().Lisää_historiaan(numero);
    // Faults met while building are told one by one after the section is in place, and the result
    // is still Ladattu.
    for (const QString& virhe : koottu.virheet)
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Pykälän_virhe), virhe, Viestikuvake::Huomio,
                                   Viestipainikkeet::OK);
    return Tulos::Ladattu;
}

// Index 0 is the empty number's entry and -1 an unknown number, so both give null, as when the tab
// shows no section. The record stays owned by the pupil's state.
const Pykälän_merkinnät* mPykälän_lataus::Merkinnät() const
{
    const int indeksi = m_kirja.Anna_pykälän_indeksi(m_välilehdet.Näkymätilat[m_välilehdet.Aktiivinen_TX].Pykälä);
    return indeksi > 0 ? std::as_const(m_tila.tila).Merkinnät(indeksi) : nullptr;
}

std::vector<Värityskorostus> mPykälän_lataus::Korostukset() const
{
    const Pykälän_merkinnät* merkinnät = Merkinnät();
    return merkinnät ? Värityskorostukset(merkinnät->Väritykset) : std::vector<Värityskorostus>{};
}

} // namespace orvi
