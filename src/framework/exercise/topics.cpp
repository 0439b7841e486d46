/*
 * Turns grammar topics into popup entries whose actions send commands to the textbook reader. The
 * public builders go through Lisää, which takes the caption from the index and the reference from
 * the topic itself; its flag decides whether the reader is also told to become visible. The
 * actions run later, when an entry is chosen, so the reader object must outlive the popup.
 */
#include "framework/exercise/topics.h"

#include "framework/common/reader_link.h"

namespace orvi {

QString Anna_kielioppiaiheen_otsikko(const Aiheindeksi& indeksi, const Kielioppiaihe& aihe)
{
    const QString otsikko = indeksi.Otsikko(aihe.Viite);
    if (otsikko.trimmed().isEmpty())
        return {};
    // With the title "Verbit", section 12 and the addition "#Taipumus" the caption is " Verbit §12
    // --> Taipumus".
    return " " + otsikko + " §" + QString::number(indeksi.Etsi_listasta(aihe.Viite)) +
           QString(aihe.Lisä).replace(u'#', " --> ");
}

QString Anna_kielioppiaiheen_viite(const Kielioppiaihe& aihe)
{
    return aihe.Viite.trimmed() + aihe.Lisä;
}

Aihevalikot::Aihevalikot(const Aiheindeksi& indeksi, mSendMessage& oppikirja)
    : m_indeksi(indeksi), m_oppikirja(oppikirja)
{
}

void Aihevalikot::Lisää_alivalikko(std::vector<MenuEntry>& valikko, const QString& otsikko, const Aiheet& aiheet) const
{
    Lisää(valikko, otsikko, aiheet, false);
}

std::vector<MenuEntry> Aihevalikot::Oppikirjavalikko(const Otsikot& otsikot, const Aiheet& tehtävän,
                                                     const Aiheet& kohdan) const
{
    std::vector<MenuEntry> valikko{{.caption = otsikot.Otsikko, .enabled = false}, {"-"}};
    Lisää(valikko, otsikot.Tehtävän_aiheet, tehtävän, true);
    Lisää(valikko, otsikot.Tehtäväkohdan_aiheet, kohdan, false);
    valikko.push_back({"&Sisällysluettelo",
                       [&oppikirja = m_oppikirja] { oppikirja.Lähetä_oppikirjalle(Oppikirjakomento::Sisällys); }});
    return valikko;
}

void Aihevalikot::Lisää(std::vector<MenuEntry>& valikko, const QString& otsikko, const Aiheet& aiheet,
                        bool tuo_esiin) const
{
    MenuEntry alivalikko{otsikko};
    for (const Kielioppiaihe& aihe : aiheet) {
        // The reference is copied into the action, as the topic list may be gone when the entry is
        // chosen.
        const auto avaa = [&oppikirja = m_oppikirja, viite = Anna_kielioppiaiheen_viite(aihe), tuo_esiin] {
            oppikirja.Lähetä_oppikirjalle(Oppikirjakomento::Avaa, viite);
            if (tuo_esiin)
                oppikirja.Lähetä_oppikirjalle(Oppikirjakomento::Näkyvyys, "true");
        };
        // A single "&" would mark a menu shortcut, so it is doubled to be shown as itself.
        if (QString nimi = Anna_kielioppiaiheen_otsikko(m_indeksi, aihe); !nimi.isEmpty())
            alivalikko.children.push_back({nimi.replace(u'&', "&&"), avaa});
    }
    if (!alivalikko.children.empty())
        valikko.push_back(std::move(alivalikko));
}

} // namespace orvi
