#include "framework/scoring/report_values.h"

#include "framework/scoring/feedback_text.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/richtext/template_filler.h"

#include <algorithm>

namespace orvi {

namespace {

constexpr int Aiherivejä = 5;
constexpr int Ryhmärivejä = 19;
constexpr double Työpäivän_tunnit = 7;
constexpr char Päivämuoto[] = "d.M.yyyy";

struct Raporttisäännöt {
    std::array<const char*, 3> Tasokoodit; ///< the exercises of a product with one, two or three levels
    bool Vain_omat_tasot;                  ///< results of other exercises are left out of the total
};

Raporttisäännöt Ohjelman_säännöt(Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Tarinvo:
        return {{"A AK KA", "A AK KA K KE EK", "A AK KA K KE EK E VMA VMAK VMKA VMK VMKE VMEK VME"}, true};
    case Ohjelma::Kielivo:
    case Ohjelma::Mettiset:
        return {{"A AK KA MA MAK MKA", "A AK KA K KE EK MA MAK MKA MK MKE MEK",
                 "A AK KA K KE EK E MA MAK MKA MK MKE MEK ME VMA VMAK VMKA VMK VMKE VMEK VME"},
                false};
    }
    Q_UNREACHABLE();
}

double Osamäärä(double jaettava, int jakaja)
{
    return jakaja > 0 ? jaettava / jakaja : 0;
}

void Laske_harjoitukset(Raporttitiedot& tiedot, const Raportin_lähteet& lähteet)
{
    const Raporttisäännöt säännöt = Ohjelman_säännöt(lähteet.tuote.ohjelma);
    const int tasoja = lähteet.tuote.Tasojen_määrä;
    const QString koodit = tasoja >= 1 && tasoja <= 3 ? säännöt.Tasokoodit[tasoja - 1] : lähteet.tasosuodatin;

    // Both figures are taken from the results as they are stored, so that they round alike; an exercise left before
    // its end counts in neither, nor a triple with parts left. One that the teacher reads is done, with no score to
    // average.
    double tehtyjen_summa = 0;
    int pisteytettyjä = 0;
    for (const Tietokantarivi& rivi : lähteet.tietokanta.Tietokantarivit()) {
        const bool tarjolla = Onko_sana_listassa(rivi.Tasokoodi, koodit);
        tiedot.Harjoitusmäärä += tarjolla;
        if (!tarjolla && säännöt.Vain_omat_tasot)
            continue;
        tiedot.TehdytHarjoitukset += lähteet.oppilas.Tehty(rivi.Numero);
        if (lähteet.oppilas.Pisteytetty(rivi.Numero)) {
            tehtyjen_summa += lähteet.oppilas.Pura_tulos(rivi.Numero);
            ++pisteytettyjä;
        }
    }
    tiedot.Kokonaispisteet = Osamäärä(tehtyjen_summa, tiedot.Harjoitusmäärä);
    tiedot.Keskiarvo = Osamäärä(tehtyjen_summa, pisteytettyjä);
}

struct Aiheen_osaaminen {
    int Numero;
    int Vastauksia;
    double Prosentti;
};

/// The topics with the best first, as many as have answers. Equal ones come in the order that this exchange sort has
/// always given them.
std::vector<Aiheen_osaaminen> Järjestä_aiheet(const Oppilastiedosto& oppilas, int aiheita)
{
    const auto lue = [](const std::map<int, int>& taulu, int aihe) {
        return taulu.contains(aihe) ? taulu.at(aihe) : 0;
    };
    std::vector<Aiheen_osaaminen> aiheet;
    for (int aihe = 1; aihe <= aiheita; ++aihe) {
        const int vastauksia = lue(oppilas.Aihevastaukset, aihe);
        aiheet.push_back(
            {aihe, vastauksia, Osamäärä(100.0 * (vastauksia - lue(oppilas.Aihevirheet, aihe)), vastauksia)});
    }
    for (auto u = aiheet.begin(); u != aiheet.end(); ++u) {
        for (auto v = u + 1; v != aiheet.end(); ++v) {
            if (u->Prosentti < v->Prosentti)
                std::iter_swap(u, v);
        }
    }
    std::erase_if(aiheet, [](const Aiheen_osaaminen& aihe) { return aihe.Vastauksia < 1; });
    return aiheet;
}

/// Each topic stands in one list only, so that the report never tells the pupil to review what it calls their best.
/// The better half goes among the best and the rest among the ones to review, the weakest first; topics as good as
/// the last of the better half go with it, a topic without a wrong answer is always among the best, and one without a
/// right answer always among the ones to review.
void Laske_aiheet(Raporttitiedot& tiedot, const Raportin_lähteet& lähteet)
{
    const std::vector<Aiheen_osaaminen> järjestys = Järjestä_aiheet(lähteet.oppilas, lähteet.aiheet.Määrä());
    const int parempi_puoli = (sizeOf(järjestys) + 1) / 2;
    // Compared as shown, so that two topics that the report writes alike stand in one list.
    const int raja = järjestys.empty() ? 0 : Näytettävät_pisteet(järjestys[parempi_puoli - 1].Prosentti);
    for (const Aiheen_osaaminen& osaaminen : järjestys) {
        const Aiheindeksi::Aihe& aihe = lähteet.aiheet[osaaminen.Numero];
        const Raporttitiedot::Aiherivi rivi{
            osaaminen.Prosentti, u'(' + lähteet.aiheet.Otsikko(aihe.Avain.left(1)) + ")   " + aihe.Otsikko, aihe.Avain};
        if (osaaminen.Prosentti >= 100 || (osaaminen.Prosentti > 0 && Näytettävät_pisteet(osaaminen.Prosentti) >= raja))
            tiedot.Parhaat.push_back(rivi);
        else
            tiedot.Heikoimmat.insert(tiedot.Heikoimmat.begin(), rivi);
    }
    for (auto* lista : {&tiedot.Parhaat, &tiedot.Heikoimmat})
        lista->resize(std::min(sizeOf(*lista), Aiherivejä));
}

void Laske_ryhmät(Raporttitiedot& tiedot, const Raportin_lähteet& lähteet)
{
    const Oppilastiedosto& oppilas = lähteet.oppilas;
    for (const auto& [nimi, aihe] : lähteet.ryhmät) {
        if (aihe < 1 || aihe > Ryhmien_määrä)
            tiedot.Ryhmät.push_back({nimi});
        else
            tiedot.Ryhmät.push_back(
                {nimi, oppilas.Ryhmävirheet[aihe], oppilas.Ryhmävastaukset[aihe], oppilas.Ryhmätulokset[aihe]});
    }
}

QString Rivitagi(const QString& nimi, int rivi)
{
    return u'<' + nimi + QString::number(rivi) + u'>';
}

void Täytä_aiheet(TemplateFiller& pohja, const std::vector<Raporttitiedot::Aiherivi>& aiheet, const QString& tulostagi,
                  const QString& aihetagi)
{
    for (int rivi = 1; rivi <= Aiherivejä; ++rivi) {
        if (rivi > sizeOf(aiheet)) {
            pohja.dropLine(Rivitagi(tulostagi, rivi));
            continue;
        }
        const Raporttitiedot::Aiherivi& aihe = aiheet[rivi - 1];
        pohja.replace(Rivitagi(tulostagi, rivi), QString::number(Näytettävät_pisteet(aihe.Tulos)));
        pohja.link(Rivitagi(aihetagi, rivi), aihe.Teksti, FieldKind::Textbook, aihe.Avain);
    }
}

void Täytä_ryhmät(TemplateFiller& pohja, const std::vector<Raporttitiedot::Ryhmärivi>& ryhmät)
{
    for (int rivi = 1; rivi <= Ryhmärivejä; ++rivi) {
        if (rivi > sizeOf(ryhmät) || ryhmät[rivi - 1].Y == 0) {
            pohja.dropLine(Rivitagi("Atul", rivi));
            continue;
        }
        const Raporttitiedot::Ryhmärivi& ryhmä = ryhmät[rivi - 1];
        pohja.replace(Rivitagi("Atul", rivi), QString::number(Näytettävät_pisteet(ryhmä.Atul)));
        pohja.replace(Rivitagi("V", rivi), QString::number(ryhmä.V));
        pohja.replace(Rivitagi("Y", rivi), QString::number(ryhmä.Y));
        pohja.replace(Rivitagi("Aihe", rivi), ryhmä.Aihe);
    }
}

} // namespace

Raporttitiedot Laske_raportin_tiedot(const Raportin_lähteet& lähteet)
{
    const Oppilastiedosto& oppilas = lähteet.oppilas;
    Raporttitiedot tiedot;
    tiedot.Kieli = lähteet.tuote.Tuoteosio;
    tiedot.Oppilas = oppilas.Oppilaan_nimi;
    tiedot.Pvm = tiedot.Aika2 = lähteet.tänään.toString(Päivämuoto);
    tiedot.Aika1 = QDate::fromString(oppilas.Aloituspäivä, Tallennettu_päivämuoto).toString(Päivämuoto);
    tiedot.Käyttömäärä = oppilas.Käyttökerrat;
    tiedot.P = oppilas.Käyttöaika_päivät();
    tiedot.H = oppilas.Käyttöaika_tunnit();
    tiedot.M = oppilas.Käyttöaika_minuutit();
    tiedot.Työpäivät = (tiedot.P * 24 + tiedot.H + tiedot.M / 60.0) / Työpäivän_tunnit;

    Laske_harjoitukset(tiedot, lähteet);
    tiedot.Apu1 = oppilas.Apunäyttökerrat;
    tiedot.Apu2 = Osamäärä(tiedot.Apu1, tiedot.TehdytHarjoitukset);
    tiedot.Sk1 = oppilas.Sanakirjakerrat;
    tiedot.Sk2 = Osamäärä(tiedot.Sk1, tiedot.TehdytHarjoitukset);
    Laske_aiheet(tiedot, lähteet);
    Laske_ryhmät(tiedot, lähteet);
    return tiedot;
}

void Täytä_raportti(QTextDocument& asiakirja, const Raporttitiedot& tiedot)
{
    TemplateFiller pohja(asiakirja);
    Täytä_aiheet(pohja, tiedot.Parhaat, "Ptul", "Paihe");
    Täytä_aiheet(pohja, tiedot.Heikoimmat, "Htul", "Haihe");
    Täytä_ryhmät(pohja, tiedot.Ryhmät);

    pohja.replaceAll("<Pvm>", tiedot.Pvm);
    const std::pair<const char*, QString> arvot[] = {
        {"<Kieli>", tiedot.Kieli},
        {"<Oppilas>", tiedot.Oppilas},
        {"<Aika1>", tiedot.Aika1},
        {"<Aika2>", tiedot.Aika2},
        {"<Aika2>", tiedot.Aika2},
        {"<Käyttömäärä>", QString::number(tiedot.Käyttömäärä)},
        {"<P>", QString::number(tiedot.P)},
        {"<H>", QString::number(tiedot.H)},
        {"<M>", QString::number(tiedot.M)},
        {"<Työpäivät>", formatFixed(tiedot.Työpäivät, 2)},
        {"<Kokonaispisteet>", formatFixed(tiedot.Kokonaispisteet, 2)},
        {"<Keskiarvo>", formatFixed(tiedot.Keskiarvo, 2)},
        {"<TehdytHarjoitukset>", QString::number(tiedot.TehdytHarjoitukset)},
        {"<Harjoitusmäärä>", QString::number(tiedot.Harjoitusmäärä)},
        {"<Apu1>", QString::number(tiedot.Apu1)},
        {"<Apu2>", formatFixed(tiedot.Apu2, 2)},
        {"<Sk1>", QString::number(tiedot.Sk1)},
        {"<Sk2>", formatFixed(tiedot.Sk2, 2)},
    };
    for (const auto& [tagi, arvo] : arvot)
        pohja.replace(tagi, arvo);
}

} // namespace orvi
