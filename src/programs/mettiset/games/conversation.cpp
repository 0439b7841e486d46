/*
 * Turns an exercise record into a conversation and judges the replies typed to it. Lue_keskustelu
 * first takes the two speaker names from the record's free text, then builds the turns row by row,
 * with Poista_puhujan_nimi stripping those names from speakers' lines, options and accepted
 * wordings. Tuomitse_vastaus works on one such turn and may change it: a matched wording replaces
 * the line and the clip, so a caller that shows or plays them must read them after the judgement.
 */
#include "programs/mettiset/games/conversation.h"

#include "exercises/dictation/judge.h"
#include "framework/exercise/comparison.h"
#include "platform/base/text.h"

#include <algorithm>

namespace orvi {

int Keskustelu::Puhujavuoroja() const
{
    return static_cast<int>(std::ranges::count_if(Vuorot, [](const Keskusteluvuoro& v) { return v.Puhuja != 0; }));
}

// A small state machine: states 0 and 2 collect a name up to its colon, states 1 and 3 pass over
// the number behind it. In "Liisa:1Matti:2" the first colon stores Liisa, the 1 goes into the
// buffer, and M empties the buffer and opens state 2, whose colon stores Matti. A name with no
// colon after it is not stored, so a header without colons gives two empty names.
std::pair<QString, QString> Lue_puhujat(const QString& otsikko)
{
    std::pair<QString, QString> nimet;
    int tila = 0;
    QString puskuri;
    for (const QChar merkki : otsikko) {
        if (tila == 0 || tila == 2) {
            if (merkki == u':') {
                (tila == 0 ? nimet.first : nimet.second) = puskuri;
                puskuri.clear();
                ++tila;
            } else
                puskuri += merkki;
            continue;
        }
        // A letter after a number begins the next name.
        if (merkki.unicode() >= u'A') {
            puskuri.clear();
            tila = 2;
        }
        if (merkki != u' ')
            puskuri += merkki;
    }
    return nimet;
}

QString Poista_puhujan_nimi(const QString& nimi1, const QString& nimi2, const QString& rivi)
{
    for (const QString& nimi : {nimi1, nimi2}) {
        const QString etuliite = nimi + u':';
        if (rivi.left(etuliite.size()).toLower() == etuliite.toLower())
            return rivi.mid(etuliite.size());
    }
    return rivi;
}

Keskustelu Lue_keskustelu(const Harjoitustietue& harjoitus)
{
    Keskustelu keskustelu;
    std::tie(keskustelu.Puhujan1_nimi, keskustelu.Puhujan2_nimi) = Lue_puhujat(harjoitus.Vapaa_teksti);
    const auto ilman_nimeä = [&](const QString& teksti) {
        return Poista_puhujan_nimi(keskustelu.Puhujan1_nimi, keskustelu.Puhujan2_nimi, teksti).trimmed();
    };
    // The next free option slot of the latest turn; each turn row sets it back to 0. An option
    // with an empty text still uses up its slot.
    size_t vaihtoehto = 0;
    for (const auto& kohde : harjoitus.Harjoituskohteet) {
        if (kohde.Osat.empty())
            continue;
        const auto& osa = kohde.Osat.front();
        if (kohde.Kuvanumero != 1) {
            if (keskustelu.Vuorot.empty() || vaihtoehto >= 3)
                continue;
            keskustelu.Vuorot.back().Vaihtoehdot[vaihtoehto++] = {ilman_nimeä(osa.Sana), osa.Ääninumero};
            continue;
        }
        Keskusteluvuoro vuoro;
        // A line that starts with neither name stays narration and keeps its text as written,
        // untrimmed.
        vuoro.Repliikki = osa.Sana;
        vuoro.Hyväksytyt = kohde.Vaihtoehdot;
        for (auto& hyväksytty : vuoro.Hyväksytyt)
            hyväksytty.Teksti = ilman_nimeä(hyväksytty.Teksti);
        vuoro.Ohje = osa.Selite.trimmed();
        vuoro.Ääni = osa.Ääninumero;
        vaihtoehto = 0;
        // Finding the speaker heeds letter case; removing the name does not.
        const auto alkaa = [&](const QString& nimi) { return osa.Sana.startsWith(nimi + u':'); };
        if (alkaa(keskustelu.Puhujan1_nimi) || alkaa(keskustelu.Puhujan2_nimi)) {
            vuoro.Puhuja = alkaa(keskustelu.Puhujan1_nimi) ? 1 : 2;
            vuoro.Repliikki = ilman_nimeä(osa.Sana);
        }
        keskustelu.Vuorot.push_back(std::move(vuoro));
    }
    return keskustelu;
}

namespace {

/// The form in which replies and lines are compared. The line, its wordings and the reply are treated alike, so a
/// double space or a curly apostrophe in the content can still be typed.
QString Vertailumuoto(const QString& teksti)
{
    // Repeated spaces are mended last, because taking out a comma can leave two in a row: "Hei ,
    // Matti" passes through "Hei  Matti" before it becomes "Hei Matti".
    const QString ilman_pilkkuja = mLausetarkastus::Poista_merkkijono(teksti, u',').trimmed();
    return Korjaa_tuplavälit(poista_välimerkit(Korjaa_heittomerkit(ilman_pilkkuja)).trimmed());
}

} // namespace

Vastauksen_tuomio Tuomitse_vastaus(const Keskustelu& keskustelu, Keskusteluvuoro& vuoro, const QString& vastaus)
{
    const QString teksti =
        Korjaa_heittomerkit(Korjaa_tuplavälit(mLausetarkastus::Ilman_puuttuvan_merkkiä(vastaus).trimmed()).trimmed());
    vuoro.Repliikki = Korjaa_heittomerkit(vuoro.Repliikki);
    const QString r = Vertailumuoto(Poista_puhujan_nimi(keskustelu.Puhujan1_nimi, keskustelu.Puhujan2_nimi, teksti));
    bool oikein = r == Vertailumuoto(vuoro.Repliikki);
    // The line was tried first, so it keeps its own clip when a wording has the same form. Empty
    // wordings are passed over, or an empty reply would match one and count as right.
    for (size_t i = 0; i < vuoro.Hyväksytyt.size() && !oikein; ++i) {
        const auto& hyväksytty = vuoro.Hyväksytyt[i];
        if (!hyväksytty.Teksti.isEmpty() && r == Vertailumuoto(hyväksytty.Teksti)) {
            vuoro.Repliikki = hyväksytty.Teksti;
            vuoro.Ääni = hyväksytty.Numero;
            oikein = true;
        }
    }
    if (oikein)
        return {true, vuoro.Repliikki, {}};

    // The marking follows the wording that the reply comes nearest; the line wins a tie.
    const QString kirjoitettu = poista_välimerkit(teksti);
    auto paras = mLausetarkastus::Vertaa_lauseet(poista_välimerkit(vuoro.Repliikki), kirjoitettu);
    for (const auto& hyväksytty : vuoro.Hyväksytyt) {
        if (hyväksytty.Teksti.isEmpty())
            continue;
        auto vertailu = mLausetarkastus::Vertaa_lauseet(poista_välimerkit(hyväksytty.Teksti), kirjoitettu);
        if (vertailu.pisteet > paras.pisteet)
            paras = std::move(vertailu);
    }
    // The class letters are cut so that there are no more of them than characters shown.
    return {false, paras.Näytettävä(), paras.luokat.left(paras.Näytettävä().size())};
}

} // namespace orvi
