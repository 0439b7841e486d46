#include "exercises/gapfill/window/gap_printing.h"

#include "exercises/gapfill/engine/layout.h"
#include "exercises/gapfill/window/gap_view.h"
#include "platform/ui/fonts.h"
#include "platform/ui/printing.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace orvi {

namespace {

using enum Tulostusvalinta;

constexpr double Vaihtoehtojen_sisennys = 400 / twipsPerDocumentPixel;
constexpr double Alareunus_ilman_otsikkoa = 1440;

/// What the side panel holds for dragging: each box with the words placed in it so far, with room to write more, or
/// the words of the bank. Paper has no panel, and without these a printed drag exercise cannot be done.
QStringList Paneelin_rivit(Aukko_ohjain& ohjain)
{
    QStringList rivit;
    if (const Laatikot* laatikot = ohjain.Laatikosto()) {
        for (const Laatikkotietue& laatikko : laatikot->Laatikkolista())
            rivit << laatikko.Otsikko + ": " + laatikko.Sanat.join(", ") << ""
                  << "";
    } else if (const Sanapankki* pankki = ohjain.Pankki()) {
        QStringList sanat;
        for (const Sanalappu& lappu : pankki->Laput())
            if (!lappu.Sana.isEmpty())
                sanat << lappu.Sana;
        if (!sanat.isEmpty())
            rivit << sanat.join('\t');
    }
    return rivit;
}

/// The options of every gap, or else the hints, numbered by their gaps; then the boxes or the word bank.
QStringList Vihjerivit(Aukko_ohjain& ohjain)
{
    const Aukkoharjoitus& harjoitus = ohjain.Harjoitus();
    const auto numero = [&](int aukko) { return QString("%1. ").arg(harjoitus.Aukko(aukko).Kohdan_numero); };
    QStringList rivit;
    if (ohjain.Listat()) {
        for (const Vaihtoehtolappu& lappu : ohjain.Listat()->Laput()) {
            if (lappu.Paikka == 0 && !rivit.isEmpty())
                rivit << "";
            rivit << (lappu.Paikka == 0 ? numero(lappu.Aukko) : "") + '\t' + lappu.Otsikko();
        }
        return rivit;
    }
    for (const int aukko : harjoitus.Teksti().Aukkojärjestys())
        if (const QString vihje = harjoitus.Kohta(aukko).Tyypin_vihje(harjoitus.Aukko(aukko).Tyyppi); !vihje.isEmpty())
            rivit << numero(aukko) + vihje;
    if (const QStringList paneeli = Paneelin_rivit(ohjain); !paneeli.isEmpty())
        rivit << (rivit.isEmpty() ? paneeli : QStringList{""} + paneeli);
    return rivit;
}

/// Gives the number of pages added, none without hints.
int Lisää_vihjeet(PrintJob& työ, Aukko_ohjain& ohjain, const PageSetup& sivu, const PrintJob::Header& otsikko)
{
    const QStringList rivit = Vihjerivit(ohjain);
    if (rivit.isEmpty())
        return 0;
    QTextDocument luettelo;
    prepareDocument(luettelo);
    QTextCursor kohdistin(&luettelo);
    QTextBlockFormat kappale;
    kappale.setTabPositions({{Vaihtoehtojen_sisennys, QTextOption::LeftTab}});
    kohdistin.setBlockFormat(kappale);
    QTextCharFormat muotoilu;
    muotoilu.setFont(sansFont(12));
    kohdistin.insertText(rivit.join('\n'), muotoilu);
    return työ.add(luettelo, sivu, otsikko, PrintJob::Copies::Once);
}

bool Vihjeet_sivussa(const Aukkoajo& ajo)
{
    const Aukkotyyppi tyyppi = ajo.Tyyppi();
    return tyyppi == Aukkotyyppi::Aukko2 || tyyppi == Aukkotyyppi::Valinta2 ||
           (tyyppi == Aukkotyyppi::Cloze2 && ajo.Kuvaus.Harjoitustyyppi == Tyyppi::Cloze);
}

} // namespace

Aukkotulostus::Aukkotulostus(Tiedot tiedot, std::function<bool(Tulostusvalinnat&)> valitse)
    : m_tiedot(std::move(tiedot)), m_valitse(std::move(valitse))
{
}

bool Aukkotulostus::Kysy_osat(const Tulostettava& harjoitus)
{
    const auto jotain_valittu = [&] { return std::ranges::count(m_valinnat, Tulostusvalinta::Valittu) > 0; };
    const auto tarjoa = [](bool tarjolla) { return tarjolla ? Ei_valittu : Ei_tarjolla; };
    const Aukkoajo& ajo = harjoitus.Ohjain.Harjoitus().Ajo();
    m_valinnat = {jotain_valittu() ? m_valinnat[Harjoitustehtävä] : Tulostusvalinta::Valittu,
                  tarjoa(Vihjeet_sivussa(ajo)), tarjoa(harjoitus.Kirja != nullptr), tarjoa(ajo.Kuvaus.Kirjoitelma())};
    return (!m_valitse || m_valitse(m_valinnat)) && jotain_valittu();
}

QString Aukkotulostus::Tulosta_otsikko(int sivu, int sivuja) const
{
    // The notice after the title says what the printed page is for.
    const int numero = m_tiedot.tietokanta.Harjoitusindeksi(m_tiedot.harjoitus.Harjoituksen_numero);
    return QString("Orvi-ohjelmat %1, tuloste koulun omaan käyttöön\nOppilas: %2, %3  Harjoitus numero: "
                   "%4\t\t\t%5 / (%6)\n___")
        .arg(m_tiedot.asetukset.tuote.Ohjelman_otsikko, m_tiedot.oppilas.Käyttäjä().Nimi,
             m_tiedot.clock.now().toString("d.M.yyyy H.mm.ss"), QString::number(numero), QString::number(sivu),
             QString::number(sivuja));
}

void Aukkotulostus::Tulosta(QWidget* ikkuna, const Tulostettava& harjoitus)
{
    const Aukkosäännöt& säännöt = harjoitus.Ohjain.Harjoitus().Ajo().Säännöt;
    const std::unique_ptr<QTextDocument> tuloste = harjoitus.Ohjeet.Muodosta_tuloste();
    const QTextDocument& teksti = *tuloste;
    PageSetup sivu = Sivunäkymä::Sivu(säännöt);
    PrintJob työ(m_tiedot.asetukset.tuote.Ohjelman_otsikko);
    if (!säännöt.Kirjallisuus) {
        sivu.margins.setBottom(Alareunus_ilman_otsikkoa);
        työ.add(teksti, sivu);
        Lisää_vihjeet(työ, harjoitus.Ohjain, sivu, {});
        print(ikkuna, työ, PageChoice::Range, m_tiedot.Ilmoita);
        return;
    }

    if (!Kysy_osat(harjoitus))
        return;
    // The pages are numbered through the whole printout, not part by part, so that its sheets read 1 / (2) and
    // 2 / (2). The number of each part's pages is known once it has been added, and the headers are written later,
    // at printing.
    const auto osien_sivut = std::make_shared<std::vector<int>>();
    const auto otsikko = [this, osien_sivut] {
        const std::size_t osa = osien_sivut->size();
        return [this, osien_sivut, osa](int numero, int) {
            const auto alku = osien_sivut->begin() + std::ptrdiff_t(std::min(osa, osien_sivut->size()));
            return Tulosta_otsikko(std::accumulate(osien_sivut->begin(), alku, 0) + numero,
                                   std::max(1, std::accumulate(osien_sivut->begin(), osien_sivut->end(), 0)));
        };
    };
    if (Valittu(Harjoitustehtävä))
        osien_sivut->push_back(työ.add(teksti, sivu, otsikko()));
    if (Valittu(Vihjeet_ja_vaihtoehdot))
        osien_sivut->push_back(Lisää_vihjeet(työ, harjoitus.Ohjain, sivu, otsikko()));
    if (Valittu(Oma_kirjoitelma))
        osien_sivut->push_back(työ.add(*harjoitus.Ohjeet.Muodosta_tulkinta(), sivu, otsikko()));
    if (Valittu(Lähdeteksti) && harjoitus.Kirja)
        osien_sivut->push_back(työ.add(*harjoitus.Kirja, sivu, otsikko()));
    print(ikkuna, työ, PageChoice::All, m_tiedot.Ilmoita);
}

} // namespace orvi
