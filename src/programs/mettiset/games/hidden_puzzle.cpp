#include "programs/mettiset/games/hidden_puzzle.h"

#include "programs/mettiset/games/directions.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace orvi {

namespace {

const QString Löytyi_jo = QStringLiteral(
    "Löysit oikean sanan, mutta löytämäsi kohta ei kuitenkaan käy, koska olet löytänyt tämän sanan jo aikaisemmin.");
const QString Päällekkäin = QStringLiteral(
    "Löysit oikean sanan, mutta löytämäsi kohta ei kuitenkaan käy, koska se menee päällekkäin toisen sanan kanssa.  "
    "Merkitsen sanan löytyneeksi toisesta kohdasta.");

/// A filler letter is drawn again at most this often; the last one then stays.
constexpr int Täytteen_arvontoja = 200;

int Juoksun_suunta(QPoint alku, QPoint loppu)
{
    const int x1 = alku.x(), y1 = alku.y(), x2 = loppu.x(), y2 = loppu.y();
    if (x1 < x2)
        return y1 > y2 ? 1 : y1 == y2 ? 2 : 3;
    if (x1 > x2)
        return y1 < y2 ? 5 : y1 == y2 ? 6 : 7;
    return y1 < y2 ? 4 : 8;
}

} // namespace

Piilosana::Piilosana(std::vector<Kätketty_sana> sanat, int koko)
    : m_koko(koko), m_sanat(std::move(sanat)), m_ruudut(static_cast<size_t>(koko * koko)),
      m_löydetyt(m_sanat.size(), false)
{
    for (int k = 0; k < Sanojen_määrä(); ++k) {
        const auto ruudut = m_sanat[static_cast<size_t>(k)].Ruudut();
        for (size_t i = 0; i < ruudut.size(); ++i) {
            auto& ruutu = Solu(ruudut[i]);
            // Words cross only on equal letters, so the later word's letter is as good as the earlier one's.
            ruutu.Kirjain = m_sanat[static_cast<size_t>(k)].Sana[static_cast<qsizetype>(i)].toUpper();
            ruutu.Sanabitit += Kahden_potenssi(k);
            if (i == 0)
                ruutu.Alkubitit += Kahden_potenssi(k);
            if (i + 1 == ruudut.size())
                ruutu.Loppubitit += Kahden_potenssi(k);
        }
    }
}

Piilosana::Piilosana(std::vector<Kätketty_sana> sanat, int koko, Random& satunnainen)
    : Piilosana(std::move(sanat), koko)
{
    Täytä_ruudukko(satunnainen);
    Merkitse_täyteruudut();
    const int sarake = satunnainen.below(m_koko);
    m_kursori = QPoint(sarake, satunnainen.below(m_koko));
}

Piilosana::Piilosana(std::vector<Kätketty_sana> sanat, const QStringList& rivit)
    : Piilosana(std::move(sanat), static_cast<int>(rivit.size()))
{
    for (int rivi = 0; rivi < m_koko; ++rivi)
        for (int sarake = 0; sarake < m_koko; ++sarake) {
            auto& ruutu = Solu(QPoint(sarake, rivi));
            if (ruutu.Kirjain.isNull())
                ruutu.Kirjain = rivit[rivi].at(sarake);
        }
    Merkitse_täyteruudut();
}

bool Piilosana::Sisällä(QPoint ruutu) const
{
    return ruutu.x() >= 0 && ruutu.x() < m_koko && ruutu.y() >= 0 && ruutu.y() < m_koko;
}

void Piilosana::Täytä_ruudukko(Random& satunnainen)
{
    for (int rivi = 0; rivi < m_koko; ++rivi)
        for (int sarake = 0; sarake < m_koko; ++sarake) {
            const QPoint paikka(sarake, rivi);
            if (!Solu(paikka).Kirjain.isNull())
                continue;
            for (int arvonta = 0; arvonta < Täytteen_arvontoja; ++arvonta) {
                Solu(paikka).Kirjain = QChar(u'A' + satunnainen.below(26));
                if (Täyte_kelpaa(paikka))
                    break;
            }
        }
}

/// The new letter must not form, with any of its eight neighbours and in either order, the first two letters of
/// a word; an empty neighbour forms nothing.
bool Piilosana::Täyte_kelpaa(QPoint ruutu) const
{
    static constexpr std::array Naapurit{6, 7, 8, 1, 2, 3, 4, 5};
    const QChar kirjain = Solu(ruutu).Kirjain;
    for (const auto& sana : m_sanat) {
        const QString alku = sana.Sana.left(2);
        for (const int suunta : Naapurit) {
            const QPoint naapuri = ruutu + Suunnan_askel(suunta);
            if (!Sisällä(naapuri) || Solu(naapuri).Kirjain.isNull())
                continue;
            const QChar toinen = Solu(naapuri).Kirjain;
            if (alku == QString(kirjain) + toinen || alku == QString(toinen) + kirjain)
                return false;
        }
    }
    return true;
}

void Piilosana::Merkitse_täyteruudut()
{
    for (auto& ruutu : m_ruudut)
        if (ruutu.Sanabitit == 0)
            ruutu.Sanabitit = Täyteruutu;
}

void Piilosana::Valitse_nykyinen_sana(QPoint ruutu)
{
    const int bitit = Solu(ruutu).Sanabitit;
    if (bitit == Täyteruutu)
        return;
    for (int k = Sanojen_määrä() - 1; k >= 0; --k)
        if ((bitit & Kahden_potenssi(k)) != 0 && !Löydetty(k)) {
            m_nykyinen_kohta = k + 1;
            return;
        }
}

Piilosanan_vaikutus Piilosana::Napsauta(QPoint ruutu, Painike painike)
{
    m_vihje_viimeksi = false;
    const auto alku_ennen = m_alku;
    if (painike == Painike::Oikea && m_alku)
        m_alku.reset();
    else
        Valitse_nykyinen_sana(ruutu);
    if (alku_ennen == ruutu)
        return {};
    Piilosanan_vaikutus vaikutus;
    if (painike == Painike::Vasen && !Valmis()) {
        m_kursori = ruutu;
        vaikutus = Merkitse(ruutu);
    }
    if (!vaikutus.edistyminen)
        vaikutus.edistyminen = m_nykyinen_kohta;
    return vaikutus;
}

/// A cell where a word begins always starts a new run; any other cell with a letter ends the started one.
Piilosanan_vaikutus Piilosana::Merkitse(QPoint ruutu)
{
    const auto& solu = Solu(ruutu);
    if (solu.Sanabitit == 0)
        return {};
    if (m_alku && solu.Alkubitit != 0)
        m_alku.reset();
    if (!m_alku) {
        m_alku = ruutu;
        return {};
    }
    if (*m_alku == ruutu)
        return {};
    return Tarkista_merkitty_sana(*m_alku, ruutu);
}

void Piilosana::Siirrä(Siirto siirto)
{
    if (Valmis())
        return;
    const int n = m_koko;
    const auto askel = [&](QPoint& p) {
        const auto kierrä = [n](int& arvo) {
            const bool kiersi = arvo < 0 || arvo >= n;
            arvo = (arvo + n) % n;
            return kiersi;
        };
        switch (siirto) {
        case Siirto::Alas:
            if (kierrä(++p.ry()))
                kierrä(++p.rx());
            break;
        case Siirto::Ylös:
            if (kierrä(--p.ry()))
                kierrä(--p.rx());
            break;
        case Siirto::Vasemmalle:
            if (kierrä(--p.rx()))
                kierrä(--p.ry());
            break;
        case Siirto::Oikealle:
            if (kierrä(++p.rx()))
                kierrä(++p.ry());
            break;
        case Siirto::Ylävasemmalle:
            if (!kierrä(--p.ry()))
                kierrä(--p.rx());
            break;
        case Siirto::Alavasemmalle:
            if (!kierrä(++p.ry()))
                kierrä(--p.rx());
            break;
        case Siirto::Yläoikealle:
            if (!kierrä(--p.ry()))
                kierrä(++p.rx());
            break;
        case Siirto::Alaoikealle:
            if (!kierrä(++p.ry()))
                kierrä(++p.rx());
            break;
        }
    };
    // Each walk visits every cell before it repeats, and an unfound word keeps cells with letters.
    QPoint paikka = m_kursori;
    for (int askelia = 0; askelia < n * n; ++askelia) {
        askel(paikka);
        if (Solu(paikka).Sanabitit > 0) {
            m_kursori = paikka;
            return;
        }
    }
}

Piilosanan_vaikutus Piilosana::Enter()
{
    if (Valmis() || Solu(m_kursori).Sanabitit == 0)
        return {};
    return Merkitse(m_kursori);
}

void Piilosana::Escape()
{
    m_alku.reset();
}

Piilosanan_vaikutus Piilosana::Vihjettä_napsautettu(int k)
{
    m_vihje_viimeksi = true;
    Piilosanan_vaikutus vaikutus;
    if (Löydetty(k))
        vaikutus.leike = m_sanat[static_cast<size_t>(k)].Äänileike;
    m_nykyinen_kohta = k + 1;
    vaikutus.edistyminen = m_nykyinen_kohta;
    return vaikutus;
}

Piilosanan_vaikutus Piilosana::Kuuntele()
{
    Piilosanan_vaikutus vaikutus;
    const int w = m_nykyinen_kohta - 1;
    if (!Löydetty(w)) {
        vaikutus.tapahtumat.push_back({m_nykyinen_kohta, Tapahtuma::Kuuntelu});
        vaikutus.edistyminen = m_nykyinen_kohta;
    }
    vaikutus.leike = m_sanat[static_cast<size_t>(w)].Äänileike;
    return vaikutus;
}

int Piilosana::Näytä_vastaus()
{
    const int w = m_nykyinen_kohta - 1;
    m_alku.reset();
    m_kursori = m_sanat[static_cast<size_t>(w)].Alkuruutu();
    return w;
}

std::optional<int> Piilosana::Sanakirjan_kohta() const
{
    return m_vihje_viimeksi ? std::optional(m_nykyinen_kohta) : std::nullopt;
}

Piilosanan_vaikutus Piilosana::Tarkista_merkitty_sana(QPoint alku, QPoint loppu)
{
    const QPoint ero = loppu - alku;
    const bool suora = ero.x() == 0 || ero.y() == 0 || std::abs(ero.x()) == std::abs(ero.y());
    if (suora) {
        const int suunta = Juoksun_suunta(alku, loppu);
        QString teksti;
        QPoint ruutu = alku;
        for (int i = 0, n = std::max(std::abs(ero.x()), std::abs(ero.y())); i <= n; ++i) {
            teksti += Solu(ruutu).Kirjain;
            Siirry_suuntaan(ruutu, suunta);
        }
        int l = -1;
        for (int k = 0; k < Sanojen_määrä(); ++k)
            if (m_sanat[static_cast<size_t>(k)].Sana == teksti)
                l = k;
        if (l >= 0 && Löydetty(l)) {
            Piilosanan_vaikutus vaikutus;
            vaikutus.viesti = Löytyi_jo;
            return vaikutus;
        }
        if (l >= 0) {
            m_löydetyt[static_cast<size_t>(l)] = true;
            const auto& sana = m_sanat[static_cast<size_t>(l)];
            if (sana.Alkuruutu() == alku && sana.Suunta == suunta) {
                Vapauta(l);
                return Löytyi(l);
            }
            // The letters also stand elsewhere: there the word counts, unless it overlaps a word on its line.
            const Kätketty_sana paikka{.Sana = teksti, .Rivi = alku.y() + 1, .Sarake = alku.x() + 1, .Suunta = suunta};
            const auto merkityt = paikka.Ruudut();
            bool päällekkäin = false;
            for (int j = 0; j < Sanojen_määrä() && !päällekkäin; ++j) {
                const auto& toinen = m_sanat[static_cast<size_t>(j)];
                if (j == l || !Samalla_linjalla(toinen.Suunta, suunta))
                    continue;
                const auto ruudut = toinen.Ruudut();
                päällekkäin = std::ranges::any_of(
                    merkityt, [&](QPoint p) { return std::ranges::find(ruudut, p) != ruudut.end(); });
            }
            if (päällekkäin) {
                Vapauta(l);
                auto vaikutus = Löytyi(l);
                vaikutus.viesti = Päällekkäin;
                return vaikutus;
            }
            Siirrä_sana(l, alku, suunta);
            return Löytyi(l);
        }
    }
    ++m_virheitä;
    Piilosanan_vaikutus vaikutus;
    vaikutus.tapahtumat.push_back({m_nykyinen_kohta, Tapahtuma::Väärin});
    vaikutus.edistyminen = m_nykyinen_kohta;
    return vaikutus;
}

void Piilosana::Vapauta(int k)
{
    const auto& sana = m_sanat[static_cast<size_t>(k)];
    for (const QPoint ruutu : sana.Ruudut())
        Solu(ruutu).Sanabitit -= Kahden_potenssi(k);
    Solu(sana.Alkuruutu()).Alkubitit -= Kahden_potenssi(k);
    Solu(sana.Loppuruutu()).Loppubitit -= Kahden_potenssi(k);
}

/// The old place keeps its letters: cells of no other word become fillers. At the new place the fillers are
/// uncovered; cells of other words keep their bits.
void Piilosana::Siirrä_sana(int k, QPoint alku, int suunta)
{
    auto& sana = m_sanat[static_cast<size_t>(k)];
    Vapauta(k);
    for (const QPoint ruutu : sana.Ruudut())
        if (Solu(ruutu).Sanabitit == 0)
            Solu(ruutu).Sanabitit = Täyteruutu;
    sana.Sarake = alku.x() + 1;
    sana.Rivi = alku.y() + 1;
    sana.Suunta = suunta;
    for (const QPoint ruutu : sana.Ruudut())
        if (Solu(ruutu).Sanabitit == Täyteruutu)
            Solu(ruutu).Sanabitit = 0;
}

Piilosanan_vaikutus Piilosana::Löytyi(int k)
{
    const auto avoin = std::ranges::find(m_löydetyt, false);
    if (avoin != m_löydetyt.end())
        m_nykyinen_kohta = static_cast<int>(avoin - m_löydetyt.begin()) + 1;
    ++m_löydettyjä;
    m_alku.reset();
    Piilosanan_vaikutus vaikutus;
    vaikutus.tapahtumat.push_back({k + 1, Tapahtuma::Oikein});
    vaikutus.edistyminen = k + 1;
    vaikutus.leike = m_sanat[static_cast<size_t>(k)].Äänileike;
    Kursori_seuraavaan_kirjaimeen();
    vaikutus.valmis = Valmis();
    return vaikutus;
}

/// Forward in reading order, wrapping once round the grid; when no letter is left the cursor stays.
void Piilosana::Kursori_seuraavaan_kirjaimeen()
{
    const int solut = m_koko * m_koko;
    const int alku = m_kursori.y() * m_koko + m_kursori.x();
    for (int i = 0; i < solut; ++i) {
        const int paikka = (alku + i) % solut;
        if (m_ruudut[static_cast<size_t>(paikka)].Sanabitit > 0) {
            m_kursori = QPoint(paikka % m_koko, paikka / m_koko);
            return;
        }
    }
}

} // namespace orvi
