/*
 * Converts vocabulary bytes and topic lines to structures and back, and turns the pupil's choice
 * into the rows of a word test. Reading the topic lines gives each sub-topic a number by its
 * place, and Kokoa_sanalista compares those numbers with the codes stored in each word record, so
 * both readers have to agree on the numbering. The list it collects then goes to
 * Generoi_harjoitus, which shuffles it into exercise rows.
 */
#include "programs/mettiset/menu/vocabulary.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "programs/mettiset/shared/order.h"

#include <QtEndian>

namespace orvi {

namespace {

// A record is 25 bytes of word, 2 of picture number, 2 of clip number, 1 character and 20 codes:
// 25 + 2 + 2 + 1 + 20 = 50. The reader's offsets 25, 27, 29 and 30 follow from these sizes and
// must change with them.
constexpr int Tietueen_koko = 50;
constexpr int Sanan_pituus = 25;
constexpr int Koodeja = 20;
constexpr char Koodien_loppu = char(255);

} // namespace

std::vector<Sanastotietue> Lue_sanasto(const QByteArray& tavut)
{
    std::vector<Sanastotietue> sanasto;
    // With 120 bytes the records start at 0 and 50; a third would need 150 bytes, so the loop
    // ends. Empty input gives an empty vocabulary.
    for (qsizetype alku = 0; alku + Tietueen_koko <= tavut.size(); alku += Tietueen_koko) {
        const char* t = tavut.constData() + alku;
        Sanastotietue sana;
        sana.Sana = decode(QByteArrayView(t, Sanan_pituus)).trimmed();
        sana.Kuvanumero = qFromLittleEndian<qint16>(t + 25);
        sana.Ääninumero = qFromLittleEndian<qint16>(t + 27);
        sana.Merkki = t[29];
        // A record with all 20 codes has no end mark, so the count must stop the loop as well. The
        // cast to quint8 keeps codes above 127 positive where char is signed.
        for (int i = 30; i < 30 + Koodeja && t[i] != Koodien_loppu; ++i)
            sana.Koodit.push_back(quint8(t[i]));
        sanasto.push_back(std::move(sana));
    }
    return sanasto;
}

QByteArray Kirjoita_sanasto(const std::vector<Sanastotietue>& sanasto, const QString& polku)
{
    QByteArray tavut;
    for (const Sanastotietue& sana : sanasto) {
        // The limit applies to the encoded bytes, not to the characters of the QString.
        // leftJustified does not shorten a longer text, so without this check a long word would
        // shift all the fields after it.
        QByteArray tietue = encode(sana.Sana);
        if (tietue.size() > Sanan_pituus || sana.Koodit.size() > Koodeja)
            throw FileError::damaged(polku, QStringLiteral("sana \"%1\" ei mahdu sanastoon").arg(sana.Sana));
        tietue = tietue.leftJustified(Sanan_pituus, ' ');
        char luku[2];
        qToLittleEndian<qint16>(qint16(sana.Kuvanumero), luku);
        tietue.append(luku, 2);
        qToLittleEndian<qint16>(qint16(sana.Ääninumero), luku);
        tietue.append(luku, 2);
        tietue.append(sana.Merkki);
        for (const int koodi : sana.Koodit)
            tietue.append(char(koodi));
        // The filler is also the end mark: a word with three codes has 33 bytes here and gets 17
        // of them, and the reader stops at the first.
        tietue = tietue.leftJustified(Tietueen_koko, Koodien_loppu);
        tavut += tietue;
    }
    return tavut;
}

namespace {

/// Token 0 is not used, token 1 is the name, the rest is the further text.
void Jaa_rivi(const QString& rivi, QString& nimi, QString& teksti)
{
    // "* Koti ja piha" gives the name "Koti" and the text " ja piha". The text keeps its leading
    // space, so the writer can join name and text directly. A line without a second token gives an
    // empty name.
    const QStringList osat = rivi.split(u' ');
    nimi = osat.value(1);
    teksti.clear();
    for (qsizetype i = 2; i < osat.size(); ++i)
        teksti += u' ' + osat[i];
}

} // namespace

std::vector<Aihepiiri> Lue_aihepiirit(const QStringList& rivit, const QString& polku)
{
    std::vector<Aihepiiri> aihepiirit;
    // Groups are numbered 1, 15, 30 and so on, and sub-topics count on from their group. The
    // loop's ++laskuri runs after a group line too, so the first group's sub-topics get 2, 3, ...
    // and those of group 15 get 16, 17, ...
    int ryhmä = 1, laskuri = 1;
    for (qsizetype i = 0; i + 1 < rivit.size(); ++i, ++laskuri) {
        const QString& rivi = rivit[i];
        if (rivi.startsWith(u'*')) {
            Aihepiiri& uusi = aihepiirit.emplace_back();
            Jaa_rivi(rivi, uusi.Nimi, uusi.Teksti);
            uusi.Numero = ryhmä;
            if (ryhmä > 1)
                laskuri = ryhmä;
            ryhmä = ryhmä == 1 ? 15 : ryhmä + 15;
            continue;
        }
        if (aihepiirit.empty())
            throw FileError::damaged(polku, QStringLiteral("rivi %1: ala-aihepiiri ennen aihepiiriä").arg(i + 1));
        Ala_aihepiiri& ala = aihepiirit.back().Ala_aihepiirit.emplace_back();
        Jaa_rivi(rivi, ala.Nimi, ala.Teksti);
        ala.Numero = laskuri;
    }
    return aihepiirit;
}

QStringList Aihepiirien_rivit(const std::vector<Aihepiiri>& aihepiirit)
{
    QStringList rivit;
    for (const Aihepiiri& aihe : aihepiirit) {
        rivit << QStringLiteral("* ") + aihe.Nimi + aihe.Teksti;
        for (const Ala_aihepiiri& ala : aihe.Ala_aihepiirit)
            rivit << QStringLiteral("- ") + ala.Nimi + ala.Teksti;
    }
    // Lue_aihepiirit skips the last element, so without this empty one the last topic line would
    // be lost on reading back.
    rivit << QString();
    return rivit;
}

mSanasto::mSanasto(std::vector<Sanastotietue> tavutettu, std::vector<Sanastotietue> tavuttamaton,
                   std::vector<Aihepiiri> aihepiirit)
    : m_tavutettu(std::move(tavutettu)), m_tavuttamaton(std::move(tavuttamaton)), m_aihepiirit(std::move(aihepiirit))
{
}

// Both the clip number and the letters without hyphens must match. The hyphens of the plain
// spelling survive this way: "lin-ja-au-to" finds "linja-auto", where merely removing hyphens
// would give "linjaauto".
QString mSanasto::Kirjoitusasu(const Sanastotietue& tavutettu) const
{
    // The plain vocabulary holds the same words with the same clips; a word missing there loses its hyphens.
    const auto sama = std::ranges::find_if(m_tavuttamaton, [&](const Sanastotietue& sana) {
        return sana.Ääninumero == tavutettu.Ääninumero &&
               QString(sana.Sana).remove(u'-') == QString(tavutettu.Sana).remove(u'-');
    });
    return sama != m_tavuttamaton.end() ? sama->Sana : QString(tavutettu.Sana).remove(u'-');
}

std::vector<Sanalistan_sana> mSanasto::Kokoa_sanalista() const
{
    std::vector<Sanalistan_sana> lista;
    // A word is taken once even if several of its codes are chosen, because any_of only asks
    // whether one matches. With a main topic set but no sub-topics chosen, the list is empty.
    for (const Sanastotietue& sana : Tavuviivat_käytössä ? m_tavutettu : m_tavuttamaton) {
        const bool mukaan =
            !Valittu_pääaihepiiri || std::any_of(sana.Koodit.begin(), sana.Koodit.end(),
                                                 [this](int koodi) { return Valitut_ala_aihepiirit.contains(koodi); });
        if (mukaan)
            lista.push_back(
                {sana.Sana, sana.Kuvanumero, sana.Ääninumero, Tavuviivat_käytössä ? Kirjoitusasu(sana) : QString()});
    }
    return lista;
}

std::optional<Harjoitustietue> mSanasto::Generoi_harjoitus(const std::vector<Sanalistan_sana>& sanalista,
                                                           Random& random)
{
    // The size becomes an int before the subtraction, so an empty list gives -1 instead of
    // wrapping round; a list of one gives 0, and both are turned away below.
    const int n = static_cast<int>(sanalista.size()) - 1;
    if (n < 1)
        return std::nullopt;
    const std::vector<int> järjestys = Arvo_satunnaisjärjestys(n, 0, 1, random);
    Harjoitustietue harjoitus;
    harjoitus.Numero = 1;
    harjoitus.Otsikko = QStringLiteral("Generoitu harjoitus");
    for (const int i : järjestys) {
        const Sanalistan_sana& sana = sanalista[i];
        Harjoituskohde kohde;
        kohde.Osat.push_back({.Sana = sana.Sana.trimmed(), .Ääninumero = sana.Ääninumero});
        kohde.Kuvanumero = sana.Kuvanumero;
        // The alternative is added only where it differs: "ta-lo" also accepts "talo", while a
        // word of one syllable needs none. Without hyphens the spelling is empty and nothing is
        // added.
        if (const QString asu = sana.Kirjoitusasu.trimmed(); !asu.isEmpty() && asu != sana.Sana.trimmed())
            kohde.Vaihtoehdot.push_back({.Teksti = asu});
        harjoitus.Harjoituskohteet.push_back(std::move(kohde));
    }
    return harjoitus;
}

} // namespace orvi
