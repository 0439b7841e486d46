/*
 * Carries out the toolbar's commands by passing them to the sound module, the settings or the
 * slots in Palkkitoiminnot. Commands that open a modal window go through Avaa_modaalisena, which
 * uses m_käynnissä to refuse a button whose window is still open and holds a Modaalisulku while it
 * runs. An empty slot makes its command do nothing.
 */
#include "framework/toolbar/actions.h"

#include "framework/toolbar/manual_viewer.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/files.h"
#include "platform/ui/dialogs.h"

#include <QScopeGuard>

namespace orvi {

mRamoPalkkiKutsut::mRamoPalkkiKutsut(mRamoPalkkiKoodi& palkki, mAsetukset& asetukset, mSounds& äänet)
    : m_palkki(palkki), m_asetukset(asetukset), m_äänet(äänet)
{
}

void mRamoPalkkiKutsut::Aloita_äänitys()
{
    // The button turns to stop only if recording really began; otherwise the toolbar state stays
    // as it was.
    if (m_äänet.Aloita_äänitys())
        m_palkki.Tila().Rec_Stop();
}

void mRamoPalkkiKutsut::Lopeta_äänitys()
{
    m_äänet.Lopeta_äänitys();
    m_palkki.Tila().Rec_Rec();
}

void mRamoPalkkiKutsut::Kuuntele_äänitys()
{
    m_äänet.Kuuntele_äänitys();
}

void mRamoPalkkiKutsut::Harjoitustilaan()
{
    Vaihda_tila(false, "Olet nyt ohjelman harjoitustilassa, apukeinojen käyttö harjoituksissa on taas mahdollista.");
}

void mRamoPalkkiKutsut::Testitilaan()
{
    Vaihda_tila(true, "Olet nyt ohjelman testitilassa, apukeinojen käyttö harjoituksissa ei ole mahdollista.");
}

void mRamoPalkkiKutsut::Vaihda_tila(bool testitila, const QString& ilmoitus)
{
    // Works on a copy of all the options and writes it back whole, so the other choices survive
    // the change of mode.
    auto valinnat = m_asetukset.Valinnat();
    valinnat.Testitila = testitila;
    m_asetukset.Aseta_valinnat(valinnat);
    showInformation("Harjoitus-/testitila", ilmoitus);
}

void mRamoPalkkiKutsut::Avaa_ohjekirja()
{
    Näytä_ohjekirja(pathIn(m_asetukset.Ohjelmakansio, m_asetukset.tuote.Ohjekirja), m_palkki.Kuvat(),
                    m_palkki.Toiminnot().Ilmoita_virhe);
}

void mRamoPalkkiKutsut::Näytä_näytön_ohje()
{
    Avaa_modaalisena(Palkkiosa::NäytönOhje, m_palkki.Toiminnot().Näytön_ohje);
}

void mRamoPalkkiKutsut::Näytä_raportti()
{
    Avaa_modaalisena(Palkkiosa::Raportti, m_palkki.Toiminnot().Raportti);
}

void mRamoPalkkiKutsut::Näytä_asetukset()
{
    Avaa_modaalisena(Palkkiosa::Asetukset, m_palkki.Toiminnot().Asetukset);
}

void mRamoPalkkiKutsut::Näytä_erikoismerkit()
{
    Avaa_modaalisena(Palkkiosa::Erikoismerkit, [] {
        showInformation("Erikoismerkit",
                        "Aksenttimerkit saat painamalla ensin aksenttinäppäintä ja sen jälkeen kirjainta, jonka "
                        "päälle merkki tulee.\n\n"
                        "Esimerkiksi nimen René é-kirjaimen saat, kun painat ensin askelpalauttimen vasemmalla "
                        "puolella olevaa aksenttinäppäintä ja sen jälkeen e-näppäintä.");
    });
}

void mRamoPalkkiKutsut::Näytä_tietoja_ohjelmasta()
{
    Avaa_modaalisena(Palkkiosa::Tietoja, m_palkki.Toiminnot().Tietoja);
}

void mRamoPalkkiKutsut::Avaa_termistö()
{
    Avaa_modaalisena(Palkkiosa::Termistö, m_palkki.Toiminnot().Termistö);
}

void mRamoPalkkiKutsut::Avaa_tekstivihko()
{
    const auto& toiminnot = m_palkki.Toiminnot();
    // Tested here because the lambda below is never empty itself, so Avaa_modaalisena could not
    // notice a missing slot.
    if (!toiminnot.Tekstivihko)
        return;
    std::optional<int> vihkotehtävä;
    Avaa_modaalisena(Palkkiosa::Tekstivihko, [&] { vihkotehtävä = toiminnot.Tekstivihko(); });
    // The exercise opens only after the notebook's window has closed and the toolbar lock is gone.
    // A refused second press leaves vihkotehtävä empty, so nothing opens.
    if (vihkotehtävä && toiminnot.Avaa_harjoitus)
        toiminnot.Avaa_harjoitus(*vihkotehtävä, "Harjoitus");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the window may clear the slot that opened it
void mRamoPalkkiKutsut::Avaa_modaalisena(Palkkiosa painike, std::function<void()> ikkuna)
{
    // insert() tests and marks in one step. The mark is per button, so a window of another button
    // may still open on top.
    if (!ikkuna || !m_käynnissä.insert(painike).second)
        return;
    // Created after the test, so a refused call cannot clear the mark of the window that is open.
    // It also runs if the window throws, and after sulku is released, as locals are destroyed in
    // reverse order.
    const auto vapauta = qScopeGuard([&] { m_käynnissä.erase(painike); });
    const Modaalisulku sulku(m_palkki);
    ikkuna();
}

} // namespace orvi
