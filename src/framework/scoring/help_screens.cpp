/*
 * Fills the tags of a help template with the data of one item, for the gap exercises and for the
 * others through separate entry functions. Each wraps the document in an Apunäyttöpohja and runs
 * its steps on it in turn. A Puhe carries a text with its clip between them: with a clip the text
 * becomes a sound link, without one plain text. The same tag can stand in several places and a
 * fill takes one of them at a time, so the order of the steps decides which value lands where.
 */
#include "framework/scoring/help_screens.h"

#include "framework/content/topic_index.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/richtext/template_filler.h"

#include <algorithm>

namespace orvi {

namespace {

constexpr char Oikea_ratkaisu[] = "<OIKEA RATKAISU>";
constexpr char Suomennos[] = "<SUOMENNOS>";
constexpr char Kohdan_pykälä[] = "<OPPIKIRJAPYKÄLÄ>";
constexpr char Tehtävän_pykälä[] = "<OPPIKIRJAPYKÄLÄTEHTÄVÄ>";
constexpr char Alku[] = "<BGALKU>";
constexpr char Loppu[] = "<BGLOPPU>";
constexpr char Vaihtoehto[] = "<VRATKAISU>";
constexpr char Vaihtoehtojen_otsikko[] = "Vaihtoehtoiset ratkaisut";
constexpr QColor Vaihtoehdon_väri(0, 128, 0);

/// A text, and the clip that a click on it plays, if any.
struct Puhe {
    QString Teksti;
    QString Leike;
};

Puhe Puheeksi(const Puhuttu_teksti& teksti)
{
    // The empty string is the mark for no clip: number 12 gives "12", while 0 and negative numbers
    // give an empty one.
    return {teksti.Teksti, teksti.Ääni >= 1 ? QString::number(teksti.Ääni) : QString()};
}

std::vector<Puhe> Puheiksi(const std::vector<Puhuttu_teksti>& tekstit)
{
    std::vector<Puhe> puheet;
    std::ranges::transform(tekstit, std::back_inserter(puheet), Puheeksi);
    return puheet;
}

/// The steps that the help templates share.
class Apunäyttöpohja : public TemplateFiller {
public:
    using TemplateFiller::TemplateFiller;

    // The colour matters only for a text with a clip; plain text is filled without it.
    void Täytä(const QString& tagi, const Puhe& puhe, const QColor& väri = Qt::blue)
    {
        if (puhe.Leike.isEmpty())
            replace(tagi, puhe.Teksti);
        else
            link(tagi, puhe.Teksti, FieldKind::Sound, puhe.Leike, väri);
    }

    /// The label above the translation: the templates of the Finnish pupils name it in their own words.
    QString Suomennoksen_otsikko()
    {
        // Reads the label out of the template, so it must be called while the translation tag and
        // the line above it are still in place.
        const QString otsikko = lineBefore(Suomennos).trimmed();
        return otsikko.isEmpty() ? QStringLiteral("Suomennos") : otsikko;
    }

    /// A value under a label; without the value both lines go.
    void Täytä_otsikoitu(const QString& otsikko, const QString& tagi, const QString& arvo)
    {
        // An empty value is erased as an empty row, which leaves the list with none and so drops
        // the label.
        Täytä_lista(otsikko, tagi, {{arvo, {}}});
    }

    /// A line for each text that is not empty; with none the label goes too.
    void Täytä_lista(const QString& otsikko, const QString& tagi, std::vector<Puhe> rivit,
                     const QColor& väri = Qt::blue)
    {
        // Erased before counting, so that there is one line per fill: the rows "a", "" and "b"
        // give two lines, and the loop below fills them in order.
        std::erase_if(rivit, [](const Puhe& rivi) { return rivi.Teksti.isEmpty(); });
        if (rivit.empty())
            dropLine(otsikko);
        repeatLine(tagi, sizeOf(rivit));
        for (const Puhe& rivi : rivit)
            Täytä(tagi, rivi, väri);
    }

    /// Returns whether there was any.
    bool Täytä_pykälät(const QString& tagi, QStringList pykälät, const Aiheindeksi& aiheet)
    {
        // Empty sections would otherwise be counted as lines and get links of their own.
        pykälät.removeAll(QString());
        repeatLine(tagi, sizeOf(pykälät));
        for (const QString& pykälä : pykälät) {
            Kielioppiaihe osat = Erota_risuaidalla(pykälä);
            QString teksti = aiheet.Otsikko(osat.Viite) + " §" + QString::number(aiheet.Etsi_listasta(osat.Viite));
            // The removal changes the addition in place, so the text appended next has no "#"
            // either. A topic titled "X" at number 12 with the addition "Y" reads "X §12 --> Y".
            if (!osat.Lisä.remove(u'#').isEmpty())
                teksti += " --> " + osat.Lisä;
            // The link target is the whole section as it was given, addition included, and not the
            // text shown.
            link(tagi, teksti, FieldKind::Textbook, pykälä);
        }
        return !pykälät.isEmpty();
    }

    void Täytä_vihjeet(const QString& vihje, const QString& lisävihje)
    {
        Täytä_otsikoitu("Vihje", "<VIHJE>", vihje);
        Täytä_otsikoitu("Lisävihje", "<LISÄVIHJE>", lisävihje);
    }

    void Täytä_vaihtoehtolista(std::vector<Puhe> vaihtoehdot)
    {
        Täytä_lista(Vaihtoehtojen_otsikko, "<VAIHTOEHTOISET RATKAISUT>", std::move(vaihtoehdot), Vaihtoehdon_väri);
    }
};

// Fills the solution and the translation in one of three ways: as two lists for a word without a
// single solution, with the clip moved for a dictation, and otherwise as single values. A word
// that does have a single solution takes the last way.
void Täytä_ratkaisut(Apunäyttöpohja& pohja, const Apunäytön_tiedot& tiedot, Apunäytön_osat osat)
{
    const Puhe ratkaisu = Puheeksi({tiedot.Oikea_ratkaisu, tiedot.Ratkaisun_ääni});
    // A translation equal to the solution counts as none. In a dictation the solution then keeps
    // the clip and the translation lines go; with two different texts the clip moves to the
    // translation.
    const bool käännetty = !tiedot.Suomennos.isEmpty() && tiedot.Suomennos != tiedot.Oikea_ratkaisu;

    if (osat == Apunäytön_osat::Sana && ratkaisu.Teksti.isEmpty()) {
        std::vector<Puhe> suomennokset;
        for (const QString& suomennos : tiedot.Suomennokset)
            suomennokset.push_back({suomennos, {}});
        pohja.Täytä_lista(pohja.Suomennoksen_otsikko(), Suomennos, suomennokset);
        pohja.Täytä_lista({}, Oikea_ratkaisu, Puheiksi(tiedot.Oikeat_ratkaisut));
    } else if (osat == Apunäytön_osat::Sanelu) {
        // What was dictated is the translation, so that is the one to speak.
        pohja.Täytä(Oikea_ratkaisu, käännetty ? Puhe{ratkaisu.Teksti, {}} : ratkaisu);
        pohja.Täytä_lista(pohja.Suomennoksen_otsikko(), Suomennos,
                          {{käännetty ? tiedot.Suomennos : QString(), ratkaisu.Leike}});
    } else {
        pohja.Täytä(Oikea_ratkaisu, ratkaisu);
        // Must follow the single fill above, which uses up one solution tag; the list of fitting
        // words goes to the next one.
        if (osat == Apunäytön_osat::Yhdistely)
            pohja.Täytä_lista("Lauseeseen sopii", Oikea_ratkaisu, Puheiksi(tiedot.Oikeat_ratkaisut));
        pohja.Täytä_otsikoitu(pohja.Suomennoksen_otsikko(), Suomennos, tiedot.Suomennos);
    }
}

/// A comma or a contraction leans on the word before it.
bool Liittyy_edelliseen(const QString& vastaus)
{
    const QString teksti = Korjaa_heittomerkit(vastaus);
    // "n't" needs its own test, since it starts with a letter and not with the apostrophe.
    return teksti.startsWith(u',') || teksti.startsWith(u'\'') || teksti.startsWith("n't");
}

QString Vaihtoehdon_alku(QString alku, const QString& vaihtoehto, const QString& malli)
{
    if (!Liittyy_edelliseen(vaihtoehto) && !Liittyy_edelliseen(malli))
        return alku;
    // All trailing spaces go first, so that exactly one is put back where it is needed.
    while (alku.endsWith(u' '))
        alku.chop(1);
    return Liittyy_edelliseen(vaihtoehto) ? alku : alku + u' ';
}

/// Fills the answers of a gap in and out of their sentence.
class Aukon_ratkaisut {
public:
    // Keeps references to the template and the item, so both must outlive this object. Text on
    // either side of the gap is enough to count as a sentence.
    Aukon_ratkaisut(Apunäyttöpohja& pohja, const Aukon_apu& apu, bool puhuu)
        : m_pohja(pohja), m_apu(apu), m_puhuu(puhuu), m_lauseessa(!apu.Alku.isEmpty() || !apu.Loppu.isEmpty()),
          m_malli(apu.Vastaukset.empty() ? Aukon_apu::Ratkaisu() : apu.Vastaukset.front())
    {
        // Comparing texts drops the model itself and any repeat of it: "go", "goes", "go" and ""
        // leave only "goes". With no answers the model is empty and the list too.
        std::ranges::copy_if(apu.Vastaukset, std::back_inserter(m_vaihtoehdot), [this](const auto& vastaus) {
            return !vastaus.Teksti.isEmpty() && vastaus.Teksti != m_malli.Teksti;
        });
    }

    // Must run before Täytä_vaihtoehdot, because the rows of the alternatives use the same tags
    // for the text around the gap.
    void Täytä_malli()
    {
        m_pohja.Täytä(Oikea_ratkaisu, Yksin(m_malli));
        // A solution tag still left after the first fill is the one in the context sentence;
        // without it there is no sentence to fill.
        if (!m_pohja.contains(Oikea_ratkaisu))
            return;
        if (!m_lauseessa) {
            m_pohja.dropLine("Konteksti");
            m_pohja.dropLine(Oikea_ratkaisu);
            return;
        }
        m_pohja.replace(Alku, m_apu.Alku);
        m_pohja.replace(Loppu, m_apu.Loppu);
        while (m_pohja.contains(Oikea_ratkaisu))
            m_pohja.Täytä(Oikea_ratkaisu, Lauseessa(m_malli));
    }

    void Täytä_vaihtoehdot()
    {
        if (m_vaihtoehdot.empty())
            m_pohja.dropLine(Vaihtoehtojen_otsikko);
        m_pohja.repeatLine(Vaihtoehto, sizeOf(m_vaihtoehdot));
        for (const Aukon_apu::Ratkaisu& vaihtoehto : m_vaihtoehdot) {
            // The brackets enclose the whole sentence, not just the answer: "She " + "left" + "."
            // becomes "(She left.)". Each pass fills the three tags of one row, so the next pass
            // finds those of the next row.
            const bool suluissa = vaihtoehto.Periaatteessa_oikein;
            m_pohja.replace(Alku,
                            Vaihtoehdon_alku((suluissa ? "(" : "") + m_apu.Alku, vaihtoehto.Teksti, m_malli.Teksti));
            m_pohja.Täytä(Vaihtoehto, m_lauseessa ? Lauseessa(vaihtoehto) : Yksin(vaihtoehto));
            m_pohja.replace(Loppu, m_apu.Loppu + (suluissa ? ")" : ""));
        }
    }

    void Täytä_vaihtoehtolista()
    {
        std::vector<Puhe> rivit;
        for (const Aukon_apu::Ratkaisu& vaihtoehto : m_vaihtoehdot)
            rivit.push_back(Yksin(vaihtoehto));
        m_pohja.Täytä_vaihtoehtolista(rivit);
    }

private:
    Puhe Yksin(const Aukon_apu::Ratkaisu& ratkaisu) const
    {
        return {ratkaisu.Teksti, m_puhuu ? ratkaisu.Sanaleike : QString()};
    }

    Puhe Lauseessa(const Aukon_apu::Ratkaisu& ratkaisu) const
    {
        // The prefix is added only to a real clip. Alone it would make the clip non-empty, and
        // Täytä would turn the text into a sound link with nothing to play.
        const bool kuuluu = m_puhuu && !ratkaisu.Lauseleike.isEmpty();
        return {ratkaisu.Teksti, kuuluu ? Lauseleikkeen_etuliite + ratkaisu.Lauseleike : QString()};
    }

    Apunäyttöpohja& m_pohja;
    const Aukon_apu& m_apu;
    bool m_puhuu;
    bool m_lauseessa;
    Aukon_apu::Ratkaisu m_malli;
    std::vector<Aukon_apu::Ratkaisu> m_vaihtoehdot;
};

} // namespace

void Täytä_apunäyttö(QTextDocument& asiakirja, const Apunäytön_tiedot& tiedot, Apunäytön_osat osat, int vihjeen_etusija,
                     const Aiheindeksi& aiheet)
{
    Apunäyttöpohja pohja(asiakirja);
    // A preference of 1 puts Lisävihje_1 first and any other value Lisävihje_2; the other hint
    // steps in when the preferred one is empty.
    const QString& ensisijainen = vihjeen_etusija == 1 ? tiedot.Lisävihje_1 : tiedot.Lisävihje_2;
    const QString& toissijainen = vihjeen_etusija == 1 ? tiedot.Lisävihje_2 : tiedot.Lisävihje_1;
    pohja.Täytä_vihjeet(tiedot.Vihje, ensisijainen.isEmpty() ? toissijainen : ensisijainen);
    pohja.replace("<KYSYMYS>", tiedot.Kysymys);
    Täytä_ratkaisut(pohja, tiedot, osat);
    pohja.Täytä_lista("Synonyymilauseet", "<SYNONYYMIT>", Puheiksi(tiedot.Synonyymit));
    pohja.Täytä_vaihtoehtolista(Puheiksi(tiedot.Vaihtoehdot));

    const bool kohdalla = pohja.Täytä_pykälät(Kohdan_pykälä, tiedot.Kohdan_pykälät, aiheet);
    const bool tehtävällä = pohja.Täytä_pykälät(Tehtävän_pykälä, tiedot.Tehtävän_pykälät, aiheet);
    if (!kohdalla)
        pohja.dropLine("Harjoituskohdan aiheet");
    if (!tehtävällä)
        pohja.dropLine("Koko harjoituksen aiheet");
}

void Täytä_aukon_apunäyttö(QTextDocument& asiakirja, const Aukon_apu& apu, Aukon_avun_säännöt säännöt,
                           const Aiheindeksi& aiheet)
{
    Apunäyttöpohja pohja(asiakirja);
    Aukon_ratkaisut ratkaisut(pohja, apu, säännöt.Puhuu);
    ratkaisut.Täytä_malli();
    pohja.Täytä_vihjeet(apu.Vihje, apu.Lisävihje);
    // Returns before the textbook steps, so none of the section tags are handled for these
    // templates.
    if (säännöt.Alakoulu) {
        ratkaisut.Täytä_vaihtoehtolista();
        pohja.Täytä_otsikoitu(pohja.Suomennoksen_otsikko(), Suomennos, apu.Suomennos);
        return;
    }

    ratkaisut.Täytä_vaihtoehdot();
    pohja.replace(Suomennos, apu.Suomennos);
    if (!pohja.Täytä_pykälät(Kohdan_pykälä, apu.Kohdan_pykälät, aiheet)) {
        pohja.dropLine("Harjoituskohdan kielioppiaiheet");
        pohja.dropLine("Harjoituskohdan oppikirja-aiheet");
    }
    // Joining treats a list of nothing but empty strings like an empty list. Täytä_pykälät would
    // leave no line for it, so the tag becomes a link to the contents instead.
    if (apu.Tehtävän_pykälät.join(QString()).isEmpty())
        pohja.link(Tehtävän_pykälä, "Sisällysluettelo", FieldKind::Textbook, Sisällysluettelon_kohde);
    else
        pohja.Täytä_pykälät(Tehtävän_pykälä, apu.Tehtävän_pykälät, aiheet);
}

} // namespace orvi
