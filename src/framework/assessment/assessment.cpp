/*
 * Builds the scoring, feedback and help objects over one set of services, hooks the toolbar's
 * actions to them, and runs the report and the about box. The scoring table may be read ahead
 * beside the main thread and collected later, or read on the spot when nothing was begun. The
 * report is worked out anew at each request, while the content of the about box is read at its
 * first showing and then kept.
 */
#include "framework/assessment/assessment.h"

#include "framework/assessment/report_window.h"
#include "platform/base/beside.h"
#include "platform/ui/dialogs.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace orvi {

Arviointi::Arviointi(Arvioinnin_palvelut palvelut, mRamoPalkkiKoodi& palkki)
    : ikkunat(palvelut, palkki), pisteytys(palvelut.asetukset.tuote.ohjelma, palvelut.harjoitus, palvelut.aiheindeksi,
                                           palvelut.oppilas.Tiedot(), palvelut.asetukset.Arvostelutiukkuus),
      palaute(ikkunat, pisteytys), apu(ikkunat), m_palvelut(ikkunat.palvelut)
{
    // The handlers capture `this`, so the toolbar must not call them after this object is gone.
    // `Raportti` is left unset for a program without a report.
    Palkkitoiminnot& toiminnot = palkki.Toiminnot();
    toiminnot.Näytön_ohje = [this] { apu.Näytä_näytön_ohje(); };
    toiminnot.Tietoja = [this] { Näytä_tietoja_ohjelmasta(); };
    if (Raportti_käytössä())
        toiminnot.Raportti = [this] { Muodosta_raportti(); };
}

bool Arviointi::Raportti_käytössä() const
{
    switch (m_palvelut.asetukset.tuote.ohjelma) {
    case Ohjelma::Kielivo:
    case Ohjelma::Tarinvo:
        return true;
    case Ohjelma::Mettiset: // its results are shown on the boards and the diploma
        return false;
    }
    Q_UNREACHABLE();
}

QString Arviointi::Pisteytystiedosto() const
{
    const mAsetukset& asetukset = m_palvelut.asetukset;
    return asetukset.Datapolku(asetukset.tuote.Pisteytystiedosto);
}

void Arviointi::Aloita_pisteytystaulukon_luku()
{
    // The path is worked out here and handed over as an argument, so the reading beside touches
    // nothing of this object.
    m_pisteytystaulukko =
        beside([](const QString& polku) { return mPisteytys::Lue_taulukko(polku); }, Pisteytystiedosto());
}

// `get()` waits for the reading to end and leaves the future empty, so a second call reads the
// file here.
void Arviointi::Lue_pisteytystaulukko()
{
    // A reading begun beside gives its table, or throws what the reading here would have thrown.
    if (m_pisteytystaulukko.valid())
        pisteytys.Aseta_taulukko(m_pisteytystaulukko.get());
    else
        pisteytys.Lue_pisteytystaulukko(Pisteytystiedosto());
}

void Arviointi::Muodosta_raportti()
{
    ikkunat.Varaa([this] {
        // A finished run was stored as its last item was solved. Saving brings the time of use up to date.
        m_palvelut.oppilas.Tallenna_oppilastiedot();
        const mAsetukset& asetukset = m_palvelut.asetukset;
        // `Harjoitusryhmät` may not be filled in yet, and calling an empty std::function throws;
        // an empty list stands in for it.
        const Raporttitiedot tiedot = Laske_raportin_tiedot(
            {asetukset.tuote, m_palvelut.oppilas.Tiedot(), m_palvelut.tietokanta, m_palvelut.aiheindeksi,
             Harjoitusryhmät ? Harjoitusryhmät() : std::vector<Harjoitusryhmä>(), asetukset.Valinnat().Tasosuodatin(),
             m_palvelut.clock.now().date()});

        frmRaportti ikkuna(asetukset.Tulostus, m_palvelut.Ilmoittaja(), ikkunat.palkki.Kuvat(), frontWindow());
        // The template has to be in the document before `Täytä_raportti` puts the values into it.
        ikkunat.Lataa_pohja(ikkuna, "RAPORTTI.TX");
        Täytä_raportti(ikkuna.Teksti().document(), tiedot);
        ikkuna.Aseta_linkin_käsittelijä([this](const Field& linkki) { ikkunat.Avaa_pykälä(linkki.data); });
        ikkunat.Näytä(ikkuna);
    });
}

// Returns true with `m_ohjelman_tiedot` set. On a FileError it tells the pupil and returns false;
// the assignment comes after a complete reading, so no half-read content is kept.
bool Arviointi::Lue_ohjelman_tiedot()
{
    m_palvelut.odotus.Avaa("Odota hetki...", "Luetaan tiedot");
    auto sulje = qScopeGuard([this] { m_palvelut.odotus.Sulje(); });
    const Tuote& tuote = m_palvelut.asetukset.tuote;
    const QString polku = m_palvelut.asetukset.Kuvapolku(tuote.Tuotekoodi + "Tietoja.KIZ");
    try {
        const Ohjelmapaketti paketti(polku);
        m_ohjelman_tiedot =
            Ohjelman_tiedot::Lue([&](const QString& nimi) { return paketti.member(nimi); }, tuote.Oppiaineen_tunnus);
        return true;
    } catch (const FileError& virhe) {
        // A member's error names only the member; the pupil is told the package that holds it.
        const QString paketti = QFileInfo(polku).fileName(), jäsen = QFileInfo(virhe.path()).fileName();
        // The waiting notice has to be gone before the message appears. Dismissing the guard then
        // keeps it from closing the notice a second time.
        m_palvelut.odotus.Sulje();
        sulje.dismiss();
        // A damaged picture in "ABTietoja.KIZ" is told as "tietoja_a.jpg (ABTietoja.KIZ)"; when
        // the package itself is the trouble, its name is given once. The full path goes into the
        // reason.
        m_palvelut.Ilmoita_virhe({.title = "Virhe!",
                                  .text = "Tietoja ohjelmasta -ikkunaa ei saatu ladattua!\n\nTiedosto " +
                                          (jäsen == paketti ? paketti : jäsen + " (" + paketti + ")") +
                                          " puuttuu tai on vioittunut. Kerro asiasta opettajalle.",
                                  .doing = "Tietoja ohjelmasta",
                                  .reason = polku + ": " + QString::fromUtf8(virhe.what()),
                                  .box = Failure::Box::Warning});
        return false;
    }
}

void Arviointi::Näytä_tietoja_ohjelmasta()
{
    // After a failure the optional is still empty, so the next request tries the reading again.
    // The dialog writes its page and place into the kept content, which is how they last until the
    // next showing.
    if (m_ohjelman_tiedot || Lue_ohjelman_tiedot())
        frmTietoja_ohjelmasta(*m_ohjelman_tiedot, frontWindow()).exec();
}

} // namespace orvi
