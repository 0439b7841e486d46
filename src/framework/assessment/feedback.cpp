/*
 * Ends an exercise: gathers the result of the run from the scoring, stores it, and shows the final
 * feedback with its links, sounds and printing. The feedback texts must have been read by
 * `Lue_palautetekstit` beforehand. A finished run is stored by `Suoritus_valmis`, while
 * `Päätä_harjoitus` stores one left midway, shows the feedback and then resets the exercise. Since
 * the feedback reads the running exercise and its scoring, the reset has to come last.
 */
#include "framework/assessment/feedback.h"

#include "framework/assessment/feedback_window.h"
#include "framework/content/program_file.h"
#include "framework/toolbar/bar_window.h"
#include "platform/base/numbers.h"
#include "platform/ui/dialogs.h"

#include <QDir>

namespace orvi {

namespace {

// The three values go in with one `arg` call, which replaces the places together, so a percent
// sign and digit inside a path is not taken for a place.
QString Palautetekstien_virhe(const QString& polku)
{
    const QFileInfo tiedosto(polku);
    return QString("Virhe luettaessa palautetekstejä tiedostosta: %1.\nTiedostoa ei voi avata tai se voi olla "
                   "vioittunut tai toisen sovelluksen käytössä. Jos tiedosto on vioittunut, kopioi CD:ltä tiedosto: %2 "
                   "paikkaan %3 tai asenna ohjelma uudestaan.\n\nOhjelman suoritus lopetetaan!")
        .arg(QDir::toNativeSeparators(polku), tiedosto.fileName(), QDir::toNativeSeparators(tiedosto.path()));
}

} // namespace

// The handler passes the scoring's progress on to the toolbar's meter. It captures `this`, so it
// must not be called once this object is gone; the connection is held as a member.
Palaute::Palaute(Palauteikkunat& ikkunat, mPisteytys& pisteytys)
    : m_ikkunat(ikkunat), m_palvelut(ikkunat.palvelut), m_pisteytys(pisteytys),
      m_säännöt(Palautesäännöt::Ohjelmalle(m_palvelut.asetukset.tuote.ohjelma)),
      m_edistyminen(pisteytys.Edistyi.connect(
          [this](float arvo, float täysi) { m_ikkunat.palkki.Aseta_edistyminen(arvo, täysi); }))
{
}

void Palaute::Lue_palautetekstit()
{
    const mAsetukset& asetukset = m_palvelut.asetukset;
    Kumupalautteet =
        Kumupalautetiedosto::Laske_kumupalaute_ryhmät(Lue_ohjelmatiedosto(asetukset.Datapolku("KumuPal.khk")));

    const QString& koodi = asetukset.tuote.Tuotekoodi;
    const QString polku = asetukset.Datapolku("pal" + koodi + ".khk");
    const QStringList rivit = Lue_ohjelmatiedosto(polku);
    try {
        Palautetekstit =
            Palautetekstitiedosto::Jäsennä(rivit, Palautetekstitiedosto::Tuotteen_muoto(koodi), polku).Palautetekstit;
    } catch (FileError& virhe) {
        // The error is caught by a plain reference and passed on with a bare `throw`, so the
        // caller gets the same object with the new message in it.
        virhe.ownMessage = Palautetekstien_virhe(polku);
        throw;
    }
}

Suoritus Palaute::Päättynyt_suoritus() const
{
    const mPisteytys::Aiemmat_tulokset aiemmat = m_pisteytys.Aiemmat();
    Suoritus suoritus{m_palvelut.oppilas.Tiedot().Oppilaan_nimi, m_pisteytys.Tulos(), aiemmat.Suorituskerrat,
                      aiemmat.Paras};
    // The best result of the part is left out unless the exercise has a `Triplan_rivi`; zero means
    // that it has none.
    if (m_palvelut.harjoitus.Triplan_rivi != 0)
        suoritus.Osan_paras = aiemmat.Osan_paras;
    suoritus.Kesken = !m_pisteytys.Valmis();
    suoritus.Vastaamatta = suoritus.Kesken ? m_pisteytys.Vastaamatta() : 0;
    // With 6 scored items and 2 left to the teacher, `Tarkistettuja` is 6 and `Vastauksia` 8.
    // Without items for the teacher these fields keep their defaults.
    if (m_pisteytys.Opettajan_kohtia() > 0) {
        suoritus.Vapaat = m_pisteytys.Kaikki_opettajalle() ? Suoritus::Opettajalle::Kaikki : Suoritus::Opettajalle::Osa;
        suoritus.Tarkistettuja = m_pisteytys.Arvioitavia_kohtia();
        suoritus.Vastauksia = m_pisteytys.Arvioitavia_kohtia() + m_pisteytys.Opettajan_kohtia();
    }
    // A composition's text goes to the notebook; other answers live only in the window behind the feedback.
    if (m_palvelut.harjoitus.Aukkoharjoituksen_laji == Aukkolaji::Tekstin_tuottaminen)
        suoritus.Tie = Suoritus::Opettajan_tie::Talletettu;
    else if (!m_palvelut.asetukset.Tulostus)
        suoritus.Tie = Suoritus::Opettajan_tie::Näytöltä;

    if (m_palvelut.asetukset.Valinnat().Tuloksen_esitystapa == Tulostapa::Arvosana) {
        try {
            suoritus.Asteikko = Lue_arvosteluasteikko(m_palvelut.asetukset.Arvosteluasteikon_polku());
        } catch (const FileError& virhe) {
            // The score is worth showing also without its grade.
            qWarning("%s", virhe.what());
        }
    }
    return suoritus;
}

std::vector<Aiheen_tulos> Palaute::Muodosta_aiheyhteenveto() const
{
    const Aiheindeksi& indeksi = m_palvelut.aiheindeksi;
    std::vector<Aiheen_tulos> aiheet;
    const bool kesken = !m_pisteytys.Valmis();
    for (const auto& [numero, laskuri] : m_pisteytys.Aihelaskurit()) {
        const int vastauksia = laskuri.Oikeat_harjoituksessa + laskuri.Väärät_harjoituksessa;
        // Topic 0 is passed over before the index is asked for it. A topic without answers would
        // make the share below divide by zero.
        if (numero == 0 || vastauksia == 0)
            continue;
        const Aiheindeksi::Aihe& aihe = indeksi[numero];
        // A topic is judged by its right and wrong answers, as the report judges it from the counts that the run
        // stores, so that the two give it one figure.
        const double osuus = 100.0 * laskuri.Oikeat_harjoituksessa / vastauksia;
        // 3 right and 1 wrong give 4 answers and 75 per cent. The last field marks a topic as
        // unfinished, which needs both an unfinished run and unanswered items in that very topic.
        aiheet.push_back(
            {aihe.Avain, aihe.Otsikko, vastauksia, roundToEven(osuus), kesken && m_pisteytys.Vastaamatta(numero) > 0});
    }
    return aiheet;
}

void Palaute::Seuraa_linkkiä(const Field& linkki, Leikelaji Palautteen_ääni) const
{
    if (linkki.kind == FieldKind::Textbook) {
        m_ikkunat.Avaa_pykälä(linkki.data);
        return;
    }
    // A new link silences what is still playing. `toInt` gives 0 for an empty or non-numeric text
    // as well as for "0", and such a link does no more than stop the sounds.
    m_palvelut.äänet.Pysäytä_äänet();
    if (linkki.data.toInt() != 0)
        m_palvelut.äänet.Soita_äänileike(linkki.data, Palautteen_ääni, Soittovuoro::Heti);
}

void Palaute::Näytä_loppupalaute()
{
    if (m_pisteytys.Loppupalaute_annettu)
        return;
    m_ikkunat.Varaa([this] {
        // Set before the window opens, so that a call made while it is showing returns at the
        // check above.
        m_pisteytys.Loppupalaute_annettu = true;
        frmPalaute ikkuna(m_säännöt.Otsikko, m_ikkunat.palvelut.Ilmoittaja(), m_ikkunat.palkki.Kuvat(), frontWindow());
        const Suoritus suoritus = Päättynyt_suoritus();
        ikkuna.Aseta_palaute(Muodosta_loppupalaute(suoritus, Muodosta_aiheyhteenveto(), Palautetekstit, Kumupalautteet,
                                                   m_säännöt, m_palvelut.random));
        // The exercise window, still open behind the feedback, prints the exercise with the answers.
        Palkkilomake* harjoitus = m_ikkunat.palkki.Anna_aktiivinen_lomake();
        // Printing is offered when some answers are left to the teacher, they go there on paper,
        // and there is an active exercise form. The button holds a bare pointer to that form,
        // which therefore has to stay alive as long as this window.
        if (suoritus.Vapaat != Suoritus::Opettajalle::Ei && suoritus.Tie == Suoritus::Opettajan_tie::Tulosteena &&
            harjoitus)
            ikkuna.Lisää_tulostus([harjoitus] { harjoitus->ppTulosta(); });
        // The clip kind is drawn once for the window and captured by value, so its sound links
        // keep to the same one. Programs with `Oma_äänitiedosto` use `Sana` instead.
        const Leikelaji puhuja = m_palvelut.random.below(2) == 0 ? Leikelaji::Palaute1 : Leikelaji::Palaute2;
        const Leikelaji ääni = m_säännöt.Oma_äänitiedosto ? Leikelaji::Sana : puhuja;
        ikkuna.Aseta_linkin_käsittelijä([this, ääni](const Field& linkki) { Seuraa_linkkiä(linkki, ääni); });
        m_ikkunat.Näytä(ikkuna);
        if (m_säännöt.Oma_äänitiedosto)
            m_palvelut.äänet.Pysäytä_äänet();
    });
}

void Palaute::Suoritus_valmis()
{
    m_pisteytys.Merkitse_valmiiksi();
    // Nothing waits to be stored when the result is already in the record, so a repeated call ends
    // here.
    if (!m_pisteytys.Tulos_odottaa())
        return;
    m_pisteytys.Tallenna_tulos(m_palvelut.tietokanta);
    m_palvelut.oppilas.Tallenna_oppilastiedot();
}

void Palaute::Päätä_harjoitus()
{
    // Asked before the storing, which changes the answer: afterwards the result no longer waits.
    const bool palaute = m_pisteytys.Tulos_odottaa() || m_pisteytys.Valmis_tallennettu();
    // A run left before its end is stored before its feedback, as a finished one is, so that a crash or a logout
    // while the feedback shows keeps it. The feedback compares with what the record held before the run.
    m_pisteytys.Tallenna_tulos(m_palvelut.tietokanta);
    m_palvelut.oppilas.Tallenna_oppilastiedot();
    if (palaute)
        Näytä_loppupalaute();

    // The feedback reads the exercise's kind and row through `m_palvelut.harjoitus`, so these must
    // not be cleared before its window has closed.
    Nollaa_harjoitus();
    m_ikkunat.palkki.Aseta_edistyminen(0, 1);
}

} // namespace orvi
