/*
 * Keeps one note layer per tab and passes the window's calls to the layer that Aktiivinen_TX
 * selects at the moment of the call, so a change of tab needs no rewiring here. Storing goes over
 * every layer that exists. Luo must have run for the active tab before a call goes to its layer.
 */
#include "reader/mainwindow/tab_notes.h"

#include "platform/richtext/text_view.h"
#include "reader/content/tabs.h"
#include "reader/text/note_layer.h"

namespace orvi {

Välilehtien_muistilaput::Välilehtien_muistilaput(const Välilehdet& välilehdet, mKielen_tila& tila,
                                                 Lukijan_ilmoitukset& ilmoitukset)
    : m_välilehdet(välilehdet), m_tila(tila), m_ilmoitukset(ilmoitukset)
{
}

// Defined here, where Muistilappukerros is a complete type, as unique_ptr needs that to delete the
// layers.
Välilehtien_muistilaput::~Välilehtien_muistilaput() = default;

void Välilehtien_muistilaput::Luo(int i, TextView& teksti)
{
    auto& taso = m_tasot[i];
    taso = std::make_unique<Muistilappukerros>(teksti, m_tila, m_ilmoitukset);
    // Both functions are handed over now; one set on this object later does not reach a layer
    // already made.
    taso->Kuvakkeen_kuva = Kuvakkeen_kuva;
    taso->Muuttui = Muuttui;
    // The lambda refers to the slot in m_tasot, not to the local name, so it stays valid after the
    // return.
    m_vieritykset[i] = teksti.scrolled.connect([&taso] { taso->Asettele(); });
    m_asettelut[i] = teksti.relaid.connect([&taso] { taso->Asettele(); });
}

Muistilappukerros& Välilehtien_muistilaput::Aktiivinen()
{
    return *m_tasot[m_välilehdet.Aktiivinen_TX];
}

void Välilehtien_muistilaput::Näytä(int pykälä, bool kynätila)
{
    Aktiivinen().Näytä(pykälä);
    Aktiivinen().Piilota(kynätila);
}

void Välilehtien_muistilaput::Piilota(bool piilossa)
{
    Aktiivinen().Piilota(piilossa);
}

void Välilehtien_muistilaput::Asettele()
{
    Aktiivinen().Asettele();
}

void Välilehtien_muistilaput::Lisää(int tyyppi, QPoint kohta)
{
    Aktiivinen().Lisää(tyyppi, kohta);
}

void Välilehtien_muistilaput::Tallenna_muistilaput()
{
    for (const auto& taso : m_tasot)
        if (taso)
            taso->Tallenna();
}

void Välilehtien_muistilaput::Muuttuneet()
{
    // Stored first, so that the other layers show a record that already has the changes.
    Tallenna_muistilaput();
    // Another tab may show the same section; its notes follow the record too.
    for (const auto& taso : m_tasot)
        if (taso.get() != &Aktiivinen())
            taso->Näytä_uudelleen();
}

void Välilehtien_muistilaput::Näytä_uudelleen()
{
    for (const auto& taso : m_tasot)
        if (taso)
            taso->Näytä_uudelleen();
}

} // namespace orvi
