// The help screens of items. The screen help is in help_on_screen.cpp.

#include "framework/assessment/help.h"
#include "framework/content/gap_clips.h"
#include "platform/base/numbers.h"
#include "platform/ui/dialogs.h"

#include <QRegularExpression>

namespace orvi {

namespace {

/// The picture beside the help of an item that has none.
constexpr int Oletuskuva = 4465;

QStringList Pykälät(const std::vector<Kielioppiaihe>& aiheet)
{
    QStringList pykälät;
    for (const Kielioppiaihe& aihe : aiheet)
        pykälät << aihe.Viite + aihe.Lisä;
    return pykälät;
}

// Cloze subtypes count from 1, so subtype 2 takes `Vihjetekstit[1]`. A subtype outside the list
// gives an empty hint and does not fall back on `Vihje`, which belongs to the type `Aukko`.
QString Tyypin_vihje(const Tehtäväkohta& kohta, const Nykyinen_harjoitus& harjoitus)
{
    const int alatyyppi = harjoitus.Harjoituksen_alatyyppi;
    if (harjoitus.Harjoitustyyppi == Tyyppi::Cloze && alatyyppi >= 1 && alatyyppi <= sizeOf(kohta.Vihjetekstit))
        return kohta.Vihjetekstit[alatyyppi - 1];
    return harjoitus.Harjoitustyyppi == Tyyppi::Aukko ? kohta.Vihje : QString();
}

bool Laatikoihin(const Nykyinen_harjoitus& harjoitus)
{
    return harjoitus.Aukkoharjoituksen_laji == Aukkolaji::Luokittelu ||
           harjoitus.Aukkoharjoituksen_laji == Aukkolaji::Poiminta;
}

} // namespace

void mApu::Näytä_apunäyttö(const Apunäytön_tiedot& tiedot)
{
    // The work captures its arguments by reference, so `Varaa` has to run it before this call
    // returns.
    m_ikkunat.Varaa([&] {
        frmApu ikkuna(m_säännöt.Ikkuna, m_ikkunat.palkki.Kuvat(), frontWindow());
        // A type without a template still gets its window and picture; the text is then left
        // unfilled.
        if (const auto* pohja = tyypit.Apunäytön_pohja(m_harjoitus.Harjoitustyyppi)) {
            m_ikkunat.Lataa_pohja(ikkuna, pohja->Nimi);
            Täytä_apunäyttö(ikkuna.Teksti().document(), tiedot, pohja->Osat, pohja->Vihjeen_etusija,
                            m_palvelut.aiheindeksi);
        }
        Näytä_apuikkuna(ikkuna, tiedot.Kuvan_numero, false);
    });
}

void mApu::Näytä_kohdan_apunäyttö(const Aukkotehtävätietue& tehtävä, int kohta, const QString& alku,
                                  const QString& loppu, bool tulkinta)
{
    // Items are numbered from 1 to `Kohtien_määrä()`. Any other number is passed over before a
    // window is booked.
    if (kohta < 1 || kohta > tehtävä.Kohtien_määrä())
        return;
    m_ikkunat.Varaa([&] {
        Aukon_apu apu = Kokoa_aukon_apu(tehtävä, kohta);
        apu.Alku = alku;
        apu.Loppu = loppu;
        // Under the `Alakoulu` rules every kind but `Sijoittelu` speaks; under the others it
        // depends on `Maahanmuuttajaharjoitus` alone.
        const bool puhuu = m_säännöt.Alakoulu ? m_harjoitus.Aukkoharjoituksen_laji != Aukkolaji::Sijoittelu
                                              : m_harjoitus.Maahanmuuttajaharjoitus;

        frmApu ikkuna(m_säännöt.Ikkuna, m_ikkunat.palkki.Kuvat(), frontWindow());
        m_ikkunat.Lataa_pohja(ikkuna, Aukon_pohja(tulkinta));
        Täytä_aukon_apunäyttö(ikkuna.Teksti().document(), apu, {puhuu, m_säännöt.Alakoulu}, m_palvelut.aiheindeksi);
        Näytä_apuikkuna(ikkuna, 0, true);
    });
}

// Gathers what the record knows of the item. `Alku` and `Loppu` are left for the caller, which has
// the text around the gap.
Aukon_apu mApu::Kokoa_aukon_apu(const Aukkotehtävätietue& tehtävä, int numero) const
{
    const Tehtäväkohta& kohta = tehtävä.Kohta(numero);
    Aukon_apu apu{.Suomennos = kohta.Laatikkoavain(),
                  .Vihje = Tyypin_vihje(kohta, m_harjoitus),
                  .Lisävihje = kohta.Kohtateksti,
                  .Kohdan_pykälät = Pykälät(kohta.Pykäläviitteet),
                  .Tehtävän_pykälät = Pykälät(tehtävä.Oppikirjapykälät)};
    // A number in front of a box's name only sorts the boxes.
    static const QRegularExpression& järjestysnumero = *new QRegularExpression(R"(^\s*\d+\s+)");
    // "2 Verbit" becomes "Verbit", while "2Verbit" stays, as the pattern needs a space after the
    // digits. In the other kinds a leading number may belong to the answer and is kept.
    if (Laatikoihin(m_harjoitus))
        apu.Suomennos.remove(järjestysnumero);

    const Äänitunnukset tunnukset(m_palvelut.asetukset.tuote, m_harjoitus.Harjoituksen_numero, tehtävä);
    for (const Vastaus& vastaus : kohta.Vastaukset) {
        // Taken before the answer is added, so the first answer is part 1 and the second part 2.
        // The same part number finds both the clip of the gap and the clip of its context.
        const int osa = sizeOf(apu.Vastaukset) + 1;
        apu.Vastaukset.push_back({vastaus.Teksti, vastaus.Periaatteessa_oikein,
                                  QString::number(tunnukset.Hae_äänitunnus(numero, Leikelaji::Aukko, osa)),
                                  QString::number(tunnukset.Hae_äänitunnus(numero, Leikelaji::Konteksti, osa))});
    }
    return apu;
}

QString mApu::Aukon_pohja(bool tulkinta) const
{
    // An interpretation goes before the type's own template, and the shared gap template comes
    // last.
    if (tulkinta)
        return "TULK.TX";
    // A gap type may bring a template of its own, as the workbooks' boxes do; the others share the gap's.
    const auto* pohja = tyypit.Apunäytön_pohja(m_harjoitus.Harjoitustyyppi);
    return pohja ? pohja->Nimi : QStringLiteral("AUKKO.TX");
}

void mApu::Näytä_apuikkuna(frmApu& ikkuna, int kuvan_numero, bool aukko)
{
    // Gap help comes here with picture 0, so it gets the default picture where the window has a
    // place beside the text and "PW.KIZ" holds it. Otherwise 0 is passed on as it is.
    if (kuvan_numero == 0 && m_säännöt.Ikkuna.Kuva_vieressä && m_palvelut.kuvat.Onko_kuvaa("PW.KIZ", Oletuskuva))
        kuvan_numero = Oletuskuva;
    ikkuna.Aseta_kuva(m_palvelut.kuvat.Sanakuva(kuvan_numero));
    ikkuna.Aseta_linkin_käsittelijä([this, aukko](const Field& linkki) { Seuraa_avun_linkkiä(linkki, aukko); });
    m_ikkunat.Näytä(ikkuna);
}

void mApu::Seuraa_avun_linkkiä(const Field& linkki, bool aukko) const
{
    // The contents link is tested first, as it is a textbook link too and would otherwise be
    // opened as a section.
    if (linkki.kind == FieldKind::Textbook && linkki.data == Sisällysluettelon_kohde)
        m_palvelut.oppikirja.Lähetä_oppikirjalle(Oppikirjakomento::Sisällys);
    else if (linkki.kind == FieldKind::Textbook)
        m_ikkunat.Avaa_pykälä(linkki.data);
    if (linkki.kind != FieldKind::Sound)
        return;

    mSounds& äänet = m_palvelut.äänet;
    äänet.Pysäytä_äänet();
    const QString etuliite = Lauseleikkeen_etuliite;
    // The prefix tells the two clips of a gap's answer apart: with it, 57 is played as `Konteksti`
    // after the prefix is cut off, and a bare 57 as `Aukko`. Outside gaps a link plays by number
    // under `Numeroidut_äänet`; without that rule it just stops the sounds.
    if (aukko && linkki.data.startsWith(etuliite))
        äänet.Soita_äänileike(linkki.data.sliced(etuliite.size()), Leikelaji::Konteksti);
    else if (aukko)
        äänet.Soita_äänileike(linkki.data, Leikelaji::Aukko);
    else if (m_säännöt.Numeroidut_äänet)
        äänet.Soita_leike(linkki.data.toInt());
}

} // namespace orvi
