/*
 * Ties the notebook and the term list to the workbook through callbacks. A sign-in loads both and
 * then refreshes the toolbar, which offers only what is available at that moment. The exercises
 * reach the term list through a word lookup, and the gap window files texts through the functions
 * handed to it.
 */
#include "programs/tarinvo/additions.h"

#include "framework/start/workbook.h"
#include "platform/ui/dialogs.h"
#include "programs/tarinvo/notebook_window.h"
#include "programs/tarinvo/print_choice.h"
#include "programs/tarinvo/term_window.h"

#include <QScopedValueRollback>

namespace orvi {
namespace {

/// An error goes to the log too, with what went wrong with the file.
void Näytä_ilmoitus(const Harjoituspalvelut& palvelut, const QString& yhteys, const Ilmoitus& ilmoitus)
{
    if (ilmoitus.laji != Ilmoitus::Laji::Virhe)
        return showInformation(ilmoitus.Otsikko, ilmoitus.Teksti);
    // Only errors take this path; other messages are just shown.
    palvelut.Ilmoita_virhe({.title = ilmoitus.Otsikko,
                            .text = ilmoitus.Teksti,
                            .doing = yhteys,
                            .reason = ilmoitus.Teksti + u' ' + ilmoitus.Syy});
}

} // namespace

// The callbacks set up here hold this object's address, so it has to stay in place and live as
// long as they can be called.
Tarinvon_lisät::Tarinvon_lisät(Työkirja& työkirja)
    : m_työkirja(työkirja),
      m_vihko(työkirja.harjoitukset().palvelut.asetukset, työkirja.harjoitukset().palvelut.tietokanta,
              työkirja.harjoitukset().palvelut.clock),
      m_yhteydet{työkirja.Oppilas_kirjautui.connect([this] { Oppilas_kirjautui(); }),
                 m_vihko.Ilmoita.connect([this](const Ilmoitus& ilmoitus) {
                     Näytä_ilmoitus(m_työkirja.harjoitukset().palvelut, "Tekstivihko", ilmoitus);
                 })}
{
    työkirja.harjoitukset().Sanahaku = [this](const QString& sana) { Avaa_termistö(sana); };
}

Aukkolisät Tarinvon_lisät::Aukkoikkunalle()
{
    return {.Lisää_teksti_vihkoon =
                [this](int harjoitus, const QString& teksti, const QStringList& viitteet) {
                    m_vihko.Lisää_teksti_vihkoon(harjoitus, teksti, viitteet);
                    // Filing a text can change whether the notebook is available, so the toolbar
                    // asks again.
                    Päivitä_palkin_toiminnot();
                },
            .Valitse_tulostettavat =
                [](Tulostusvalinnat& valinnat) {
                    // Closing the dialog in any way but accepting it counts as no.
                    return Frm_tulosta(valinnat, frontWindow()).exec() == QDialog::Accepted;
                }};
}

void Tarinvon_lisät::Oppilas_kirjautui()
{
    const Harjoituspalvelut& palvelut = m_työkirja.harjoitukset().palvelut;
    const Kirjautunut& oppilas = palvelut.oppilas.Käyttäjä();
    palvelut.odotus.Lisää(2, "Haetaan käyttäjän vihko");
    m_vihko.Alusta_vihko(oppilas.Nimi, oppilas.Tiedostotunnus);

    palvelut.odotus.Lisää(2, "Luetaan termistö");
    // A failed read is reported but does not stop the sign-in; the toolbar update below still
    // runs.
    if (const auto virhe = m_termistö.Lue_termistö(palvelut.asetukset.Datapolku(Termistötiedosto)))
        Näytä_ilmoitus(palvelut, "Termistö", *virhe);
    Päivitä_palkin_toiminnot();
}

void Tarinvon_lisät::Päivitä_palkin_toiminnot()
{
    Palkkitoiminnot& toiminnot = m_työkirja.palkki().Toiminnot();
    // Cleared first, so an action left from an earlier pupil disappears when its condition no
    // longer holds.
    toiminnot.Tekstivihko = nullptr;
    toiminnot.Termistö = nullptr;
    if (m_vihko.Vihko_käytettävissä())
        toiminnot.Tekstivihko = [this] { return Avaa_tekstivihko(); };
    // Opens at the word looked up last, which Avaa_termistö stores.
    if (m_termistö.Termistö_käytettävissä())
        toiminnot.Termistö = [this] { Avaa_termistö(m_termistö.Termistön_hakusana); };
}

std::optional<int> Tarinvon_lisät::Avaa_tekstivihko()
{
    frmTekstivihko ikkuna(m_vihko, m_työkirja.harjoitukset(), frontWindow());
    ikkuna.exec();
    // Read after exec() has returned, while the window object still exists.
    return ikkuna.Vihkosta_käynnistettävä_harjoitus();
}

void Tarinvon_lisät::Avaa_termistö(const QString& sana)
{
    // exec() runs its own event loop, so a second lookup can arrive while the window is open. It
    // is dropped, and its word is not stored.
    if (m_termistö_auki || !m_termistö.Termistö_käytettävissä())
        return;
    // Resets the flag on every way out, an exception included.
    const QScopedValueRollback auki(m_termistö_auki, true);
    m_termistö.Termistön_hakusana = sana;
    frmTermistö(m_termistö, m_työkirja.palkki().Kuvat(), frontWindow()).exec();
}

} // namespace orvi
