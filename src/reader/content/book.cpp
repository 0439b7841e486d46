/*
 * Turns the book's section index and its list of link targets into the rows of a contents tree,
 * and converts between section numbers, file names and index places. Sections are counted from 1,
 * and that place, not the section number, is what a file name carries. Tree keys are "key" and the
 * number, with "#" and the target's text added for a target. Aseta_kohteet() has to run before the
 * rows are asked for if targets are to appear among them.
 */
#include "reader/content/book.h"

#include "platform/base/numbers.h"
#include "reader/services/resource_texts.h"

#include <map>
#include <set>

namespace orvi {
namespace {

/// The parent's number: the text before the last ".", so "3.2.1" hangs under "3.2" and "3.2" under "3".
QString Isän_numero(const QString& numero)
{
    const qsizetype piste = numero.lastIndexOf(u'.');
    return piste < 0 ? QString() : numero.left(piste);
}

// Tabs become spaces before Oma_otsikko() sees the text, as it takes the first word up to a space.
QString Kohteen_näyttöteksti(QString teksti)
{
    return teksti.replace(u'\t', u' ').remove(u'\n').replace(QChar(0x2013), u'-');
}

/// Whether a target only repeats its section's own heading ("2.1 Taivutus" or "2.1. Taivutus" under 2.1).
bool Oma_otsikko(const QString& numero, const QString& teksti)
{
    if (leadingNumber(numero) <= 0)
        return false;
    const QString sana = teksti.section(u' ', 0, 0);
    return sana == numero || sana == numero + u'.';
}

// "2.1 Taivutus" gives "Taivutus". A heading that does not start with a digit from 1 to 9, or has
// no space, is returned unchanged.
QString Ilman_numeroa(const QString& otsikko)
{
    if (!otsikko.isEmpty() && otsikko[0] >= u'1' && otsikko[0] <= u'9' && otsikko.contains(u' '))
        return otsikko.sliced(otsikko.indexOf(u' ')).trimmed();
    return otsikko;
}

} // namespace

Kirja::Kirja(Aiheindeksi pykälät, QString etuliite) : m_pykälät(std::move(pykälät)), m_etuliite(std::move(etuliite)) {}

// Replaces the earlier targets and returns whether any were kept. Blank lines, lines starting with
// ";" and lines without a bar are skipped, but another line shorter than four characters ends the
// reading. The key stands before the first bar and the text between the first and the second. A
// target whose key leads to no section is dropped.
bool Kirja::Aseta_kohteet(const QStringList& rivit)
{
    m_kohteet.clear();
    for (QString rivi : rivit) {
        rivi = rivi.remove(u'\n').trimmed();
        if (rivi.isEmpty() || rivi.startsWith(u';'))
            continue;
        if (rivi.size() < 4)
            break;
        const qsizetype viiva = rivi.indexOf(u'|');
        if (viiva < 0)
            continue;
        Kohde kohde{rivi.left(viiva).trimmed(), rivi.sliced(viiva + 1).section(u'|', 0, 0), {}};
        kohde.Pykälä = Anna_pykälän_numero(kohde.Avain);
        if (!kohde.Pykälä.isEmpty())
            m_kohteet.push_back(std::move(kohde));
    }
    return !m_kohteet.empty();
}

// Gives an empty string for an unknown number. If section "2.1" is third in the index, its file is
// the prefix followed by "ki003.sal".
QString Kirja::Anna_pykälätiedosto(QString numero, bool ohita_alku) const
{
    if (ohita_alku)
        numero = numero.mid(3);
    if (numero.startsWith("key"))
        numero = numero.sliced(3);
    for (int i = 1; i <= m_pykälät.Määrä(); ++i)
        if (m_pykälät[i].Avain == numero)
            return m_etuliite + "ki" + zeroPadded(i, 3) + ".sal";
    return {};
}

// Reads the section's place from a file name: the folders and the first four characters are
// dropped, and the number is taken up to the dot. With at least 12 sections "abki012.sal" gives
// 12. A name that is too short, has no dot or points outside the index gives nothing.
std::optional<int> Kirja::Avaimen_indeksi(const QString& avain) const
{
    const QString nimi = avain.section(u'\\', -1);
    if (nimi.size() <= 4)
        return std::nullopt;
    const QString loppu = nimi.sliced(4);
    const qsizetype piste = loppu.indexOf(u'.');
    if (piste < 0)
        return std::nullopt;
    const int indeksi = leadingInt(loppu.left(piste));
    if (indeksi < 1 || indeksi > m_pykälät.Määrä())
        return std::nullopt;
    return indeksi;
}

QString Kirja::Anna_pykälän_numero(const QString& avain) const
{
    const auto indeksi = Avaimen_indeksi(avain);
    return indeksi ? m_pykälät[*indeksi].Avain : QString();
}

// Returns 0 for an empty number and -1 for an unknown one, so callers must check for a positive
// result before using it as an index.
int Kirja::Anna_pykälän_indeksi(const QString& numero) const
{
    if (numero.isEmpty())
        return 0;
    for (int i = 1; i <= m_pykälät.Määrä(); ++i)
        if (m_pykälät[i].Avain == numero)
            return i;
    return -1;
}

QString Kirja::Anna_kohteen_nimi(const QString& kohde) const
{
    // A tree key works as well as a bare number: "key2.1#Taivutus" is cut to "2.1".
    QString numero = kohde.section(u'#', 0, 0).remove(QChar::Null).trimmed();
    if (numero.startsWith("key"))
        numero = numero.sliced(3);
    const int indeksi = numero.isEmpty() ? -1 : Anna_pykälän_indeksi(numero);
    return indeksi > 0 ? m_pykälät[indeksi].Otsikko : QString();
}

std::vector<Puurivi> Kirja::Sisällyspuun_rivit(bool kohteet, bool numerointi) const
{
    std::vector<Puurivi> rivit{
        {"kuva", Lataa_resurssiteksti(Resurssiteksti::Kuva), "kuva"},
        {"sisällysluettelo", Lataa_resurssiteksti(Resurssiteksti::Sisällysluettelo), "sisällys"}};
    std::map<QString, int> rivi_numerolle;
    std::size_t seuraava_kohde = 0;
    // Without any target the plain contents stay, their sections marked as ones that would have targets.
    const bool kohteineen = kohteet && !m_kohteet.empty();
    for (int i = 1; i <= m_pykälät.Määrä(); ++i) {
        const auto& aihe = m_pykälät[i];
        const bool luku = aihe.Pääaihe();
        int isä = -1;
        if (!luku) {
            // A parent must come before its subsections in the index. A section whose parent has
            // no row is left out, and so are those below it.
            const auto ylempi = rivi_numerolle.find(Isän_numero(aihe.Avain));
            if (ylempi == rivi_numerolle.end())
                continue;
            isä = ylempi->second;
        }
        if (rivi_numerolle.contains(aihe.Avain))
            continue;
        QString teksti = aihe.Otsikko;
        if (numerointi && kohteineen)
            teksti = Pykälän_nimike(aihe, i, true, luku ? Nimikemuoto::Luku : Nimikemuoto::Pykälä);
        else if (numerointi)
            teksti = aihe.Avain + u' ' + aihe.Otsikko;
        const QString kuvake = luku || kohteineen ? "kiinni" : kohteet ? "salama" : "auki";
        rivi_numerolle[aihe.Avain] = static_cast<int>(rivit.size());
        // The row's own place, taken before it is added; its targets use it as their parent.
        const int oma = static_cast<int>(rivit.size());
        rivit.push_back({"key" + aihe.Avain, teksti, kuvake, isä});
        if (!kohteineen)
            continue;
        std::set<QString> lisätyt;
        // The position in m_kohteet only moves forward from section to section, so the targets
        // must be in the order of the sections. One that is out of turn holds back those after it.
        for (; seuraava_kohde < m_kohteet.size() && m_kohteet[seuraava_kohde].Pykälä == aihe.Avain; ++seuraava_kohde) {
            const Kohde& kohde = m_kohteet[seuraava_kohde];
            const QString näyttö = Kohteen_näyttöteksti(kohde.Teksti);
            // An empty target text is accepted under a chapter but not under a lower section.
            if (Oma_otsikko(aihe.Avain, näyttö) || (!luku && kohde.Teksti.isEmpty()))
                continue;
            const QString avain = "key" + kohde.Pykälä + "#" + kohde.Teksti;
            if (!lisätyt.insert(avain).second)
                continue;
            rivit.push_back({avain, näyttö, "salama", oma, true});
        }
    }
    return rivit;
}

void Kirja::Numeroi(std::vector<Puurivi>& rivit, bool numerointi) const
{
    // Rewrites the texts in place, leaving the picture, the contents row and the targets as they
    // are. For the rest the key loses its first three characters, so "key2.1" is looked up as
    // "2.1".
    for (Puurivi& rivi : rivit) {
        if (rivi.Avain == "kuva" || rivi.Avain == "sisällysluettelo" || rivi.Avain.contains(u'#'))
            continue;
        const QString numero = rivi.Avain.mid(3);
        const int indeksi = Anna_pykälän_indeksi(numero);
        const QString otsikko = Anna_kohteen_nimi(numero);
        rivi.Teksti =
            numerointi ? Pykälän_nimike({numero, otsikko}, indeksi, true, Nimikemuoto::Luku) : Ilman_numeroa(otsikko);
    }
}

} // namespace orvi
