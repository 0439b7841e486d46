#include "exercises/crossword/puzzle/grid.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <algorithm>

namespace orvi {

namespace {

bool Välimerkki(QChar merkki)
{
    return merkki == u'-' || merkki == u' ' || merkki == u'/';
}

/// Whether another word of the list has the same clue and the same length.
bool Sekoittuu(const Sanataulukon_rivi& rivi, const std::vector<Ristikkosana>& lista)
{
    const QString oma = trimBlanks(rivi.Tiedot.Sana);
    const QString vihje = trimBlanks(rivi.Tiedot.Vihje);
    return oma.size() == rivi.Pituus() && std::ranges::any_of(lista, [&](const Ristikkosana& toinen) {
               const QString sana = trimBlanks(toinen.Sana);
               return sana.size() == oma.size() && sana != oma && trimBlanks(toinen.Vihje) == vihje;
           });
}

} // namespace

QString Muodosta_erotinkuvio(const QString& sana, const std::vector<Hyväksytty_vaihtoehto>& vaihtoehdot)
{
    if (vaihtoehdot.empty() || vaihtoehdot.front().Teksti.isEmpty())
        return {};
    QString kuvio = trimBlanks(sana);
    const QString pienellä = lower(kuvio);
    std::vector<QString> kilpailijat;
    std::ranges::transform(vaihtoehdot, std::back_inserter(kilpailijat), &Hyväksytty_vaihtoehto::Teksti);
    const auto eroaa_kohdassa = [&](int kohta) {
        return [&, kohta](const QString& toinen) { return kohta >= toinen.size() || toinen[kohta] != pienellä[kohta]; };
    };

    for (int kohta = 0; kohta < kuvio.size(); ++kohta) {
        if (std::ranges::all_of(kilpailijat, eroaa_kohdassa(kohta)))
            return kuvio.replace(kohta, 1, u'*');
    }
    // No one letter rules them all out, so each given letter rules out one.
    for (int kohta = 0; kohta < kuvio.size(); ++kohta) {
        const auto eroava = std::find_if(kilpailijat.rbegin(), kilpailijat.rend(), eroaa_kohdassa(kohta));
        if (eroava != kilpailijat.rend()) {
            kuvio[kohta] = u'*';
            *eroava = pienellä;
        }
    }
    return kuvio;
}

Ristikkoruudukko::Ristikkoruudukko(const Ristikkotehtävä& tehtävä, const Sijoitetut_sanat& asettelu,
                                   const Laadintasäännöt& säännöt)
{
    const QRect käytetty = Sanojen_alue(asettelu);
    if (!Alue.contains(käytetty))
        throw Ristikkovirhe("Ristikko ei mahdu ruudukkoon.");
    m_koko = {käytetty.right() + 1, käytetty.bottom() + 1};

    Muodosta_sanataulukko(tehtävä, asettelu);
    if (säännöt.Kuvat_kaikille)
        Karsi_vajaat_kuvat();
    Muodosta_ruudukko(tehtävä.Ristikkosanat);
    Lisää_indeksit();
    if (Valmis())
        throw Ristikkovirhe("Ristikossa ei ole täytettäviä ruutuja.");
}

void Ristikkoruudukko::Muodosta_sanataulukko(const Ristikkotehtävä& tehtävä, const Sijoitetut_sanat& asettelu)
{
    for (Sijoitettu_sana sana : asettelu) {
        const Ristikkosana& tiedot = tehtävä.Ristikkosanat.at(sana.Listanumero);
        sana.Teksti = upper(sana.Teksti);
        m_sanataulukko.push_back({std::move(sana), tiedot, tiedot.Kuvanumero});
    }
}

void Ristikkoruudukko::Karsi_vajaat_kuvat()
{
    const auto kuvia = std::ranges::count_if(m_sanataulukko, [](const auto& rivi) { return rivi.Kuvanumero > 0; });
    const auto vihjeitä = std::ranges::count_if(m_sanataulukko, [](const auto& rivi) { return !rivi.Vihje.isEmpty(); });
    if (kuvia >= vihjeitä)
        return;
    for (Sanataulukon_rivi& rivi : m_sanataulukko)
        rivi.Kuvanumero = 0;
}

void Ristikkoruudukko::Muodosta_ruudukko(const std::vector<Ristikkosana>& lista)
{
    for (int sana = 0; sana < sizeOf(m_sanataulukko); ++sana) {
        const Sanataulukon_rivi& rivi = m_sanataulukko[sana];
        const QString kuvio = Muodosta_erotinkuvio(rivi.Teksti, rivi.Tiedot.Vaihtoehdot);
        // With a twin but no pattern to tell them apart, the whole word is given.
        const bool moniselitteinen = !kuvio.isEmpty() || Sekoittuu(rivi, lista);
        for (int kirjain = 0; kirjain < rivi.Pituus(); ++kirjain) {
            Ristikkoruutu& ruutu = (*this)[rivi.Ruutu(kirjain)];
            ruutu.Ratkaisu = rivi.Teksti[kirjain];
            (rivi.Suunta == Sanan_suunta::Vaaka ? ruutu.Vaakasana : ruutu.Pystysana) = sana;
            const bool paljastetaan = moniselitteinen && (kirjain >= kuvio.size() || kuvio[kirjain] != ruutu.Ratkaisu);
            if (paljastetaan || Välimerkki(ruutu.Ratkaisu)) {
                ruutu.Annettu = true;
                ruutu.Kirjoitettu = ruutu.Ratkaisu;
                ruutu.Tila = Kirjaimen_tila::Valmis;
            }
        }
    }
}

void Ristikkoruudukko::Lisää_indeksit()
{
    m_sanojen_kohdat.assign(m_sanataulukko.size(), 0);
    const auto kohta = [this](std::optional<int> sana) {
        if (!sana)
            return 0;
        int& numero = m_sanojen_kohdat[*sana];
        if (numero == 0) {
            m_kohtien_aiheet.append(m_sanataulukko[*sana].Tiedot.Aiheavain);
            numero = sizeOf(m_kohtien_aiheet);
        }
        return numero;
    };
    for (int sarake = 0; sarake < m_koko.width(); ++sarake) {
        for (int rivi = 0; rivi < m_koko.height(); ++rivi) {
            Ristikkoruutu& ruutu = (*this)[{sarake, rivi}];
            if (ruutu.Kirjainruutu())
                m_kirjainruudut.emplace_back(sarake, rivi);
            if (!ruutu.Annettu) {
                ruutu.Vaakanumero = kohta(ruutu.Vaakasana);
                ruutu.Pystynumero = kohta(ruutu.Pystysana);
            }
        }
    }
}

bool Ristikkoruudukko::Kuvallinen() const
{
    return std::ranges::any_of(m_sanataulukko, [](const Sanataulukon_rivi& rivi) { return rivi.Kuvanumero > 0; });
}

QString Ristikkoruudukko::Kirjoitettu(int sana) const
{
    QString teksti;
    for (const QPoint paikka : m_sanataulukko[sana].Ruudut())
        teksti += (*this)[paikka].Kirjoitettu;
    return teksti.remove(QChar());
}

std::optional<QPoint> Ristikkoruudukko::Ensimmäinen_avoin(int sana) const
{
    for (const QPoint paikka : m_sanataulukko[sana].Ruudut()) {
        if (!(*this)[paikka].Valmis())
            return paikka;
    }
    return std::nullopt;
}

bool Ristikkoruudukko::Valmis() const
{
    return std::ranges::all_of(m_kirjainruudut, [this](QPoint paikka) { return (*this)[paikka].Valmis(); });
}

} // namespace orvi
