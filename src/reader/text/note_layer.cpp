/*
 * Keeps the note widgets over a text in step with the stored notes of the section shown. `Näytä`
 * loads a section's notes and `Luo_ikkunat` builds a widget for each, with callbacks that write
 * its changes back under the note's place number. `Tallenna` writes the record to disk if it is
 * marked as changed. Adding and deleting change the record first, save it and then build all
 * widgets anew, so a widget pointer does not outlast such a change. Positions are converted
 * between viewport pixels and twips from the text's start, 15 twips to a pixel.
 */
#include "reader/text/note_layer.h"

#include "platform/richtext/text_view.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_file.h"
#include "reader/text/note_widget.h"

#include <QTimer>

namespace orvi {

Muistilappukerros::Muistilappukerros(TextView& teksti, mKielen_tila& tila, Lukijan_ilmoitukset& ilmoitukset)
    : m_teksti(teksti), m_tila(tila), m_ilmoitukset(ilmoitukset)
{
}

Muistilappukerros::~Muistilappukerros()
{
    // `Muuttui` can still run from here, so whatever it refers to must outlive the layer, as must
    // the record.
    Tallenna();
}

void Muistilappukerros::Näytä(int pykälä)
{
    // Must come before the reset, which drops the notes together with their changed mark.
    Tallenna();
    m_laput.reset();
    if (pykälä >= 1)
        m_laput.emplace(m_tila.tila, pykälä);
    Luo_ikkunat();
}

void Muistilappukerros::Näytä_uudelleen()
{
    Näytä(m_laput ? m_laput->Pykälä() : 0);
}

void Muistilappukerros::Luo_ikkunat()
{
    // The notes are built anew from a key or a click in one of them (a save, a load, a deletion from the list), so
    // the old ones go once that event is over.
    for (Muistilappu_ikkuna* ikkuna : std::exchange(m_ikkunat, {}))
        ikkuna->Poista_myöhemmin();
    if (!m_laput)
        return;
    for (int paikka : m_laput->Paikat()) {
        const Muistilappu_tietue& lappu = m_laput->Lappu(paikka);
        // The viewport owns the widget as its parent; `m_ikkunat` just refers to it.
        auto* ikkuna = new Muistilappu_ikkuna(m_teksti.viewport(), paikka, lappu.Tyyppi, lappu.Teksti, lappu.Auki);
        if (Kuvakkeen_kuva)
            ikkuna->Aseta_kuvake(Kuvakkeen_kuva(lappu.Tyyppi));
        // Typing changes the record in memory without a write for each key; the write follows when
        // the text box loses the focus.
        ikkuna->Teksti_muuttui = [this, paikka](const QString& teksti) { m_laput->Aseta_teksti(paikka, teksti); };
        ikkuna->Auki_muuttui = [this, paikka](bool auki) {
            m_laput->Aseta_auki(paikka, auki);
            Asettele();
            Tallenna();
        };
        ikkuna->Siirretty = [this, paikka, ikkuna](QPoint kohta) {
            const QRect ruutu = Ruutu(paikka);
            const QPoint alku = Tekstin_alku();
            // The text's start is subtracted so that the stored place does not depend on
            // scrolling: a corner at 140 with the text starting at 20 is kept as 120 * 15 = 1800
            // twips. The zoom goes along because the record keeps places at 100 %.
            m_laput->Aseta_laatikko(paikka, {(kohta - alku) * 15, ruutu.size() * 15}, m_teksti.zoom());
            // Placed again from the record, so the widget shows what was stored and not merely
            // where it was dropped.
            ikkuna->Aseta_laatikko(Ruutu(paikka));
            Tallenna();
        };
        ikkuna->Koko_muuttui = [this, paikka](QSize koko) {
            const QRect ruutu = Ruutu(paikka);
            m_laput->Aseta_laatikko(paikka, {(ruutu.topLeft() - Tekstin_alku()) * 15, koko * 15}, m_teksti.zoom());
            Asettele();
            Tallenna();
        };
        // The note asks from its own menu, so it goes once that menu has let go of it.
        ikkuna->Poista = [this, paikka] {
            QTimer::singleShot(0, m_teksti.viewport(), [this, paikka] { Poista(paikka); });
        };
        ikkuna->Kohdistus_lähti = [this] { Tallenna(); };
        // Notes built while the layer is hidden stay hidden until `Piilota(false)`.
        ikkuna->setVisible(!m_piilossa);
        m_ikkunat.push_back(ikkuna);
    }
    Asettele();
}

void Muistilappukerros::Poista(int paikka)
{
    // The call comes from a timer, so the section may have changed since the menu was used, and
    // the number is looked up again.
    if (!m_laput || std::ranges::find(m_laput->Paikat(), paikka) == m_laput->Paikat().end())
        return;
    if (m_ilmoitukset.Näytä_viesti(Poiston_otsikko(Poisto::Yksi), Poiston_kysymys(Poisto::Yksi, {}),
                                   Viestikuvake::Kysymys, Viestipainikkeet::Kyllä_Ei) != Viestin_vastaus::OK)
        return;
    m_laput->Poista(paikka);
    Tallenna();
    // What is left is shown as a load would show it, numbered again from 1.
    const int pykälä = m_laput->Pykälä();
    m_laput.emplace(m_tila.tila, pykälä);
    Luo_ikkunat();
}

QPoint Muistilappukerros::Tekstin_alku() const
{
    return m_teksti.positionRect(0).topLeft().toPoint();
}

QRect Muistilappukerros::Ruutu(int paikka) const
{
    const QRectF twipit = m_laput->Laatikko(paikka, m_teksti.zoom());
    // The reverse of the storing: 1800 twips are 120 pixels, and with the text starting at 20 the
    // box lies at 140.
    return QRectF(QPointF(Tekstin_alku()) + twipit.topLeft() / 15, twipit.size() / 15).toRect();
}

void Muistilappukerros::Asettele()
{
    if (!m_laput)
        return;
    for (Muistilappu_ikkuna* ikkuna : m_ikkunat)
        ikkuna->Aseta_laatikko(Ruutu(ikkuna->Paikka()));
}

void Muistilappukerros::Piilota(bool piilossa)
{
    if (piilossa)
        Tallenna();
    m_piilossa = piilossa;
    for (Muistilappu_ikkuna* ikkuna : m_ikkunat) {
        ikkuna->setVisible(!piilossa);
        ikkuna->Estä_painallukset(piilossa);
    }
}

void Muistilappukerros::Tallenna()
{
    if (!m_laput || !m_laput->muutettu)
        return;
    // A failed write leaves the mark set, so the next call tries again; `Muuttui` runs either way.
    if (m_tila.Tallenna_kielen_tila())
        m_laput->muutettu = false;
    if (Muuttui)
        Muuttui();
}

void Muistilappukerros::Lisää(int tyyppi, QPoint kohta)
{
    if (!m_laput)
        return;
    // The visible part of the text in the record's own measure: with the text's start scrolled to
    // y = -300, its top is 4500 twips.
    const QRect näkyvä((m_teksti.viewport()->rect().topLeft() - Tekstin_alku()) * 15, m_teksti.viewport()->size() * 15);
    const std::optional<int> paikka =
        m_laput->Lisää((kohta - Tekstin_alku()) * 15, tyyppi, m_teksti.zoom(), m_teksti.window()->size(), näkyvä);
    if (!paikka) {
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Muistilappua_ei_voi_lisätä),
                                   Lataa_resurssiteksti(Resurssiteksti::Muistilappuja_enintään, "10"),
                                   Viestikuvake::Huomio, Viestipainikkeet::OK);
        return;
    }
    Tallenna();
    Luo_ikkunat();
    // The widgets are new after the rebuild, so the added note is found by its place number.
    for (Muistilappu_ikkuna* ikkuna : m_ikkunat)
        if (ikkuna->Paikka() == *paikka)
            ikkuna->Valitse_teksti();
}

} // namespace orvi
