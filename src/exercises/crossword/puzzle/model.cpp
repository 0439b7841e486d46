#include "exercises/crossword/puzzle/model.h"

#include "platform/base/text.h"

#include <algorithm>

namespace orvi {

using enum Sanan_suunta;

mIsoristikko::mIsoristikko(Ristikkoruudukko ruudukko)
    : m_ruudukko(std::move(ruudukko)), m_ratkaistut_sanat(Sanoja()), m_kirjatut_sanat(Sanoja())
{
    Valitse_sana(0);
}

/// A stored layout may have parallel words side by side, and then the cell may lack a word in the wanted direction.
void mIsoristikko::Siirry(QPoint paikka, Sanan_suunta suunta)
{
    m_annetut_edellä.clear();
    m_paikka = paikka;
    m_suunta = m_ruudukko[paikka].Sana(suunta) ? suunta : Poikittain(suunta);
}

Sanan_suunta mIsoristikko::Valitse_suunta(QPoint paikka) const
{
    const Ristikkoruutu& ruutu = m_ruudukko[paikka];
    if (!ruutu.Vaakasana || !ruutu.Pystysana)
        return ruutu.Vaakasana ? Vaaka : Pysty;
    if (Ratkaistu(*ruutu.Vaakasana) != Ratkaistu(*ruutu.Pystysana))
        return Ratkaistu(*ruutu.Vaakasana) ? Pysty : Vaaka;
    return Sana(*ruutu.Pystysana).Alku == paikka ? Pysty : Vaaka;
}

void mIsoristikko::Valitse_ruutu(QPoint paikka)
{
    if (m_ruudukko.Kirjainruutu(paikka))
        Siirry(paikka, Valitse_suunta(paikka));
}

void mIsoristikko::Valitse_sana(int sana)
{
    Siirry(Sana(sana).Alku, Sana(sana).Suunta);
}

bool mIsoristikko::Liiku(QPoint askel)
{
    if (!m_ruudukko.Kirjainruutu(m_paikka + askel))
        return false;
    Siirry(m_paikka + askel, askel.x() != 0 ? Vaaka : Pysty);
    return true;
}

void mIsoristikko::Hyppää(QPoint askel)
{
    QPoint paikka = m_paikka + askel;
    while (Ristikkoruudukko::Alue.contains(paikka) && !m_ruudukko.Kirjainruutu(paikka))
        paikka += askel;
    Valitse_ruutu(paikka);
}

/// A word that is full and only waits for its check is entered at its first letter.
void mIsoristikko::Siirry_sanaan(int askel)
{
    const int sana = (Nykyinen_sana() + askel + Sanoja()) % Sanoja();
    const bool kesken = std::ranges::any_of(Sana(sana).Ruudut(), [this](QPoint paikka) {
        return m_ruudukko[paikka].Kirjoitettu.isNull() || m_ruudukko[paikka].Tila == Kirjaimen_tila::Väärin;
    });
    if (kesken)
        Siirry_avoimeen_ruutuun(*m_ruudukko.Ensimmäinen_avoin(sana), Sana(sana).Suunta);
    else
        Siirry(Sana(sana).Alku, Sana(sana).Suunta);
}

/// The cursor skips the given and solved letters at the start of a word. A pupil who types the whole word types them
/// again, and then they only move the cursor past them, so that the rest of the word does not shift.
void mIsoristikko::Siirry_avoimeen_ruutuun(QPoint paikka, Sanan_suunta suunta)
{
    Siirry(paikka, suunta);
    QString valmiit;
    for (const QPoint ruutu : Sana(Nykyinen_sana()).Ruudut()) {
        if (ruutu == m_paikka)
            break;
        valmiit += m_ruudukko[ruutu].Ratkaisu;
    }
    m_annetut_edellä = valmiit;
}

void mIsoristikko::Siirry_avoimeen_sanaan(int askel)
{
    for (int katsottu = 0; katsottu < Sanoja(); ++katsottu) {
        Siirry_sanaan(askel);
        if (Valmis() || m_ruudukko.Ensimmäinen_avoin(Nykyinen_sana()))
            return;
    }
}

void mIsoristikko::Aseta_kirjain(QChar kirjain)
{
    Ristikkoruutu& ruutu = m_ruudukko[m_paikka];
    if (ruutu.Valmis())
        return;
    ruutu.Kirjoitettu = kirjain;
    ruutu.Tila = Kirjaimen_tila::Avoin;
}

void mIsoristikko::Kirjoita(QChar merkki)
{
    if (!m_annetut_edellä.isEmpty()) {
        const QString annetut = std::exchange(m_annetut_edellä, {});
        if (upper(merkki).front() == annetut.front()) {
            m_annetut_edellä = annetut.mid(1);
            return;
        }
    }
    const bool tyhjä = merkki == u' ';
    if (!m_ruudukko[m_paikka].Valmis()) {
        m_kirjaimia_tarkistamatta |= !tyhjä;
        const auto käyty = std::ranges::find(m_käydyt_ruudut, m_paikka, &Käyty_ruutu::paikka);
        if (käyty == m_käydyt_ruudut.end())
            m_käydyt_ruudut.push_back({m_paikka, m_suunta});
        else
            käyty->suunta = m_suunta;
    }
    Aseta_kirjain(tyhjä ? QChar() : upper(merkki).front());
    Liiku(Askel(m_suunta));
}

void mIsoristikko::Pyyhi()
{
    Aseta_kirjain({});
}

void mIsoristikko::Pyyhi_edellinen()
{
    if (Liiku(-Askel(m_suunta)))
        Pyyhi();
}

std::optional<mIsoristikko::Tarkistus> mIsoristikko::Tarkista_valmiit_sanat()
{
    if (!std::exchange(m_kirjaimia_tarkistamatta, false))
        return std::nullopt;
    Merkitse_ratkaistut_sanat();

    Tarkistus tarkistus;
    const bool yksi_linja = Kirjoitettu_yhteen_linjaan();
    std::vector<std::pair<int, bool>> sanat; // each word of a judged cell, and whether a letter of it was wrong
    for (const Käyty_ruutu käyty : std::exchange(m_käydyt_ruudut, {}))
        Tuomitse(käyty, sanat);
    for (const auto& [sana, väärin] : sanat)
        Tuomitse_sana(sana, väärin, tarkistus.tuomiot);

    if (const auto aukko = m_ruudukko.Ensimmäinen_avoin(Nykyinen_sana())) {
        Siirry_avoimeen_ruutuun(*aukko, m_suunta);
        return tarkistus;
    }
    if (yksi_linja)
        tarkistus.puhuttava = Nykyinen_sana();
    if (!Valmis())
        Siirry_avoimeen_sanaan(+1);
    return tarkistus;
}

void mIsoristikko::Merkitse_ratkaistut_sanat()
{
    for (int sana = 0; sana < Sanoja(); ++sana) {
        if (m_ruudukko.Kirjoitettu(sana) == Sana(sana).Teksti)
            m_ratkaistut_sanat[sana] = true;
    }
}

bool mIsoristikko::Kirjoitettu_yhteen_linjaan() const
{
    const auto linja = [this](QPoint paikka) { return m_suunta == Vaaka ? paikka.y() : paikka.x(); };
    return std::ranges::all_of(m_käydyt_ruudut, [&](const Käyty_ruutu& käyty) {
        return linja(käyty.paikka) == linja(m_käydyt_ruudut.front().paikka);
    });
}

/// A wrong letter is the pupil's try at the word it was typed along, not at the word that crosses it there, which the
/// pupil may not have begun; a right letter may finish either.
void mIsoristikko::Tuomitse(Käyty_ruutu käyty, std::vector<std::pair<int, bool>>& sanat)
{
    Ristikkoruutu& ruutu = m_ruudukko[käyty.paikka];
    if (ruutu.Kirjoitettu.isNull())
        return;
    const bool oikein = ruutu.Kirjoitettu == ruutu.Ratkaisu;
    ruutu.Tila = oikein ? Kirjaimen_tila::Valmis : Kirjaimen_tila::Väärin;
    for (const Sanan_suunta suunta : {käyty.suunta, Poikittain(käyty.suunta)}) {
        const auto sana = ruutu.Sana(suunta);
        if (!sana)
            continue;
        const bool väärin = !oikein && suunta == käyty.suunta;
        const auto kirjattu = std::ranges::find(sanat, *sana, &std::pair<int, bool>::first);
        if (kirjattu == sanat.end())
            sanat.emplace_back(*sana, väärin);
        else
            kirjattu->second = kirjattu->second || väärin;
    }
}

/// A word is one answer: a check with a wrong letter in it is one wrong try, and it counts as right once, when its
/// last letter is right, so a right letter of a wrong word never raises the score.
void mIsoristikko::Tuomitse_sana(int sana, bool väärin, std::vector<Tuomio>& tuomiot)
{
    const int kohta = m_ruudukko.Sanan_kohta(sana);
    if (kohta == 0)
        return;
    if (väärin) {
        tuomiot.push_back({kohta, false});
        ++m_väärät;
    } else if (!m_ruudukko.Ensimmäinen_avoin(sana) && !m_kirjatut_sanat[sana]) {
        m_kirjatut_sanat[sana] = true;
        tuomiot.push_back({kohta, true});
        ++m_oikeat;
    }
}

} // namespace orvi
