/*
 * Keeps one pupil's notebook in memory and writes the whole of it to its file after a change.
 * Alusta_vihko resets the state and then reads or creates the file; the notebook becomes usable
 * only when that succeeds, and the changing methods do nothing before. A save scrambles the texts
 * in place, so titles, groups and bodies have to be restored before they are read or altered.
 * Messages to the pupil leave through the Ilmoita signal.
 */
#include "programs/tarinvo/notebook.h"

#include "platform/base/files.h"
#include "platform/base/text.h"

#include <QFileInfo>

namespace orvi {
namespace {

// The steps that a failure message names.
constexpr int Nimen_muodostus = 35;
constexpr int Tiedoston_avaus = 20;
constexpr int Tiedoston_luku = 21;
constexpr int Tiedoston_kirjoitus = 25;
constexpr int Harjoituksen_haku = 10;

} // namespace

mVihko::mVihko(const Käynnistysasetukset& asetukset, const Harjoitustietokanta& tietokanta, const Clock& clock)
    : m_asetukset(asetukset), m_tietokanta(tietokanta), m_clock(clock)
{
}

// Everything of the previous pupil is dropped before the first check, so each early return leaves
// an empty, unusable notebook. The returns for missing settings or an empty file name are silent;
// a bad name or a missing folder is told.
void mVihko::Alusta_vihko(const QString& oppilas, const QString& tiedostotunnus)
{
    m_vihko = {};
    m_käytettävissä = m_muutettu = m_linkittämättömistä_ilmoitettu = false;
    Vihkoikkunan_paikka.reset();
    Vihkon_zoomaus = Oletuszoomaus;
    if (m_asetukset.SilentLoad || !m_asetukset.Rekisteri || m_asetukset.Vihkokansio.isEmpty() ||
        tiedostotunnus.isEmpty())
        return;

    const QString nimi = tiedostotunnus + ".VHK";
    if (!isPlainName(nimi))
        return Ilmoita(Virheilmoitus({5, "Tiedoston nimi ei kelvannut"}, Nimen_muodostus,
                                     "alustettaessa vihkoa. Vihko ei ole käytettävissä tämän istunnon aikana."));
    if (!folderExists(m_asetukset.Vihkokansio))
        return Ilmoita({"Vihkot sisältävää kansiota ei löydy. Tarkista OrviVR.ini -tiedostosta VIHKOT-polun "
                        "oikeellisuus.",
                        "Virhe!"});

    m_tiedosto = pathIn(m_asetukset.Vihkokansio, nimi);
    // Whatever lies there but a dangling link is read, so that what is no notebook is refused as it is read.
    if (QFileInfo::exists(m_tiedosto))
        Lue_vihko(oppilas);
    else
        Luo_vihko(oppilas);
}

void mVihko::Luo_vihko(const QString& oppilas)
{
    // A new notebook starts with one empty slot, which the first added text can take.
    m_vihko = {.Tekstit = {Tyhjä_teksti()}, .Omistaja = oppilas, .Versio = Vihkon_versio};
    // This has to precede the save, which does nothing while the notebook is unusable.
    m_käytettävissä = true;
    Tallenna_muutos();
}

void mVihko::Lue_vihko(const QString& oppilas)
{
    try {
        m_vihko = Lue_vihkotiedosto(SharedFolder(m_asetukset.Vihkokansio).read(m_tiedosto, Vihkotiedoston_enimmäiskoko),
                                    m_tiedosto);
    } catch (const FileError& virhe) {
        // Damaged content is reported as step 21, any other failure as step 20. In both cases
        // m_vihko stays as the reset left it and the notebook stays unusable.
        const int vaihe = virhe.kind() == FileError::Kind::Damaged ? Tiedoston_luku : Tiedoston_avaus;
        return Ilmoita(Virheilmoitus(virhe, vaihe, "luettaessa käyttäjän vihkoa. Vihko ei ole käytettävissä."));
    }
    // Version 0 is what an empty file gives, so such a file is filled with a new notebook.
    if (m_vihko.Versio == 0)
        return Luo_vihko(oppilas);
    if (m_vihko.Versio != Vihkon_versio)
        return Ilmoita({"Tekstivihkon versio on tuntematon. Vihko ei ole käytettävissä.", "Virhe!"});
    // Only the owner's name is restored here. The texts stay as they were read until the menu or a
    // single text asks for them.
    m_vihko.Pura_perustiedot();
    m_käytettävissä = true;
}

void mVihko::Tallenna_muutos()
{
    m_muutettu = true;
    Tallenna_vihko();
}

void mVihko::Tallenna_vihko()
{
    if (!m_käytettävissä || !m_muutettu)
        return;
    // The scrambling is done on the stored texts, not on a copy. The flags in each text make it
    // harmless to repeat, as happens when a failed save is tried again.
    for (Vihkoteksti& teksti : m_vihko.Tekstit) {
        teksti.Salaa_tekstin_tiedot();
        teksti.Salaa_vihkoteksti();
    }
    try {
        SharedFolder(m_asetukset.Vihkokansio)
            .save(m_tiedosto, Kirjoita_vihkotiedosto(m_vihko), Vihkotiedoston_enimmäiskoko);
        // Cleared only after the file is written. A failed save leaves the mark and the notebook
        // usable, so the next call tries again with everything changed so far.
        m_muutettu = false;
    } catch (const FileError& virhe) {
        Ilmoitus ilmoitus = Virheilmoitus(virhe, Tiedoston_kirjoitus,
                                          "tallennettaessa käyttäjän vihkoa. Vihkon mahdollisia muutoksia ei "
                                          "tallenneta.");
        // The pupil can mend this one: the notebook is whole, and the next save after a cut goes through.
        if (virhe.tooLarge)
            ilmoitus.Teksti = "Vihkoa ei voitu tallentaa, koska siihen on tullut liian paljon tekstiä ja kuvia. " +
                              virhe.ownMessage +
                              " Poista vihkosta jotakin, esimerkiksi suuria kuvia, niin muutokset tallennetaan.";
        Ilmoita(ilmoitus);
    }
}

// Works on a copy, so the stored slot keeps its form. Numbers start from 1, and at() throws for a
// number outside the slots, 0 included.
Vihkoteksti mVihko::Teksti(int numero) const
{
    Vihkoteksti teksti = m_vihko.Tekstit.at(numero - 1);
    teksti.Pura_tekstin_tiedot();
    teksti.Pura_vihkoteksti();
    return teksti;
}

void mVihko::Lisää_teksti_vihkoon(int harjoitusnumero, const QString& teksti, const QStringList& linkit)
{
    if (!m_käytettävissä)
        return;
    const Tietokantarivi* harjoitus = m_tietokanta.Etsi(harjoitusnumero);
    if (!harjoitus) {
        // From here on saves do nothing either, so the notebook file stays as it was last written.
        m_käytettävissä = false;
        return Ilmoita(Virheilmoitus({6, "Harjoitusta ei löytynyt"}, Harjoituksen_haku,
                                     "lisättäessä uutta tekstiä vihkoon.\nTekstiä ei lisätty vihkoon.\n"
                                     "Vihko ei ole enää käytettävissä tämän istunnon aikana!"));
    }

    const QString nyt = Aikaleima();
    const QString paikka = QString::number(m_tietokanta.Harjoitusindeksi(harjoitusnumero));
    const auto vapaa = std::ranges::find_if(m_vihko.Tekstit, &Vihkoteksti::Tyhjä);
    // A slot that tests as empty is reused, otherwise one is appended. Either way the other texts
    // keep their numbers.
    Vihkoteksti& uusi = vapaa != m_vihko.Tekstit.end() ? *vapaa : m_vihko.Tekstit.emplace_back();
    // Exercise 18 of the index gives a title like "dd.MM.yyyy HH:mm 18. Kirjoita tulkinta". Fields
    // not named here, the two scrambling flags among them, return to their defaults, which fits
    // the plain strings being stored.
    uusi = {.Otsikko = nyt + u' ' + paikka + ". " + harjoitus->Otsikko,
            .Luotu = nyt,
            .Muokattu = nyt,
            .Teksti = teksti,
            .Harjoitusnumero = harjoitusnumero,
            .Oppikirjalinkit = linkit,
            .Ryhmä = trimBlanks(harjoitus->Ryhmä),
            .RTF_muoto = teksti.startsWith(u"{\\rtf")};
    Tallenna_muutos();
    // The returned menu is not used. The call restores the titles and groups that the save has
    // just scrambled, and tells of texts that fit no group.
    Muodosta_vihkon_valikko();
}

void mVihko::Aseta_teksti(int numero, const QByteArray& rtf, int kohdistin)
{
    Vihkoteksti* teksti = Paikka(numero);
    if (!teksti)
        return;
    // The limit itself is refused: 255999 bytes is the longest text accepted. The stored text
    // stays untouched.
    if (rtf.size() >= Vihkotekstin_enimmäispituus)
        return Ilmoita({"Teksti on liian pitkä. Tekstiä ei tallenneta.", "Tekstin tallentaminen"});
    teksti->Teksti = decode(rtf);
    // The new body is plain whatever the old one was. With the flag left set, the save would skip
    // it and a later restore would garble it.
    teksti->Teksti_salattu = false;
    teksti->RTF_muoto = true;
    teksti->Kohdistin = kohdistin;
    teksti->Muokattu = Aikaleima();
    Tallenna_muutos();
}

void mVihko::Aseta_otsikko(int numero, const QString& otsikko)
{
    Vihkoteksti* teksti = Paikka(numero);
    if (!teksti)
        return;
    // The title shares its flag with the group and the links, so all of them are made plain before
    // one is replaced. A plain title under a set flag would be garbled by the next restore.
    teksti->Pura_tekstin_tiedot();
    teksti->Otsikko = otsikko;
    Tallenna_muutos();
    Muodosta_vihkon_valikko();
}

// Empties the slot but keeps it in the list, so that the texts after it keep their numbers.
void mVihko::Poista_teksti(int numero)
{
    Vihkoteksti* teksti = Paikka(numero);
    if (!teksti)
        return;
    Vihkoteksti tyhjä = Tyhjä_teksti();
    tyhjä.Oppikirjalinkit = {QString(), Tyhjä_paikka, Tyhjä_paikka};
    // With numbering from 0 the first entry is no link, and the other two hold the mark for a
    // missing one, so Linkit() gives an empty list.
    tyhjä.Linkkien_alaraja = 0;
    tyhjä.Kohdistin = teksti->Kohdistin;
    *teksti = tyhjä;
    Tallenna_muutos();
}

// Groups come in the order of their first row in the database, and a group without texts is listed
// too. As a side effect the titles, groups and links of all slots are left plain.
std::vector<Vihkon_valikkoryhmä> mVihko::Muodosta_vihkon_valikko()
{
    const QStringList ryhmät = Vihkon_ryhmät();
    std::vector<Vihkon_valikkoryhmä> valikko;
    for (const QString& ryhmä : ryhmät)
        valikko.push_back({ryhmä, {}});

    int numero = 0;
    for (Vihkoteksti& teksti : m_vihko.Tekstit) {
        ++numero;
        teksti.Pura_tekstin_tiedot();
        // The menu was filled from the same list, so an index in one is valid in the other. A text
        // whose group is not in the database is left out.
        if (const qsizetype ryhmä = ryhmät.indexOf(teksti.Ryhmä); ryhmä >= 0)
            valikko[ryhmä].Kohdat.push_back(numero);
    }
    // Must follow the loop, because the test for empty slots needs plain data.
    Ilmoita_linkittämättömistä(valikko);
    return valikko;
}

void mVihko::Ilmoita_linkittämättömistä(const std::vector<Vihkon_valikkoryhmä>& valikko)
{
    // Counts texts in use less those filed: 5 slots with 1 empty and 3 filed leave 1 to tell of.
    auto määrä = std::ssize(m_vihko.Tekstit) - std::ranges::count_if(m_vihko.Tekstit, &Vihkoteksti::Tyhjä);
    for (const Vihkon_valikkoryhmä& ryhmä : valikko)
        määrä -= std::ssize(ryhmä.Kohdat);
    // The mark is set only when there is something to tell, so a count of zero does not use up the
    // one notice.
    if (määrä > 0 && !std::exchange(m_linkittämättömistä_ilmoitettu, true))
        Ilmoita({QString::number(määrä) + " tekstiä jäi linkittämättä valikkoon.\n"
                                          "Tätä ilmoitusta ei näytetä enää tämän käyttökerran aikana.",
                 "Ilmoitus", Ilmoitus::Laji::Tieto});
}

QStringList mVihko::Vihkon_ryhmät() const
{
    QStringList ryhmät;
    for (const Tietokantarivi& rivi : m_tietokanta.Tietokantarivit())
        ryhmät << trimBlanks(rivi.Ryhmä);
    ryhmät.removeDuplicates();
    // Rows with a blank group make no menu entry.
    ryhmät.removeAll(QString());
    return ryhmät;
}

// The pointer leads into the vector of slots, so it must not be kept past a change that adds slots
// or replaces the notebook.
Vihkoteksti* mVihko::Paikka(int numero)
{
    const bool löytyy = m_käytettävissä && numero >= 1 && numero <= std::ssize(m_vihko.Tekstit);
    return löytyy ? &m_vihko.Tekstit[numero - 1] : nullptr;
}

// Only the dates are set. The title and group keep their default mark, which is what makes the
// slot count as empty.
Vihkoteksti mVihko::Tyhjä_teksti() const
{
    const QString tänään = m_clock.now().toString("dd.MM.yyyy");
    return {.Luotu = tänään, .Muokattu = tänään};
}

QString mVihko::Aikaleima() const
{
    return m_clock.now().toString("dd.MM.yyyy HH:mm");
}

} // namespace orvi
