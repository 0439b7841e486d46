/*
 * Builds the popup menu for the label that was pressed last, in one of three line-ups.
 * Ponnahdusvalikko makes a builder for a single menu, and the chosen line-up method appends its
 * entries in display order and returns the list. An aid that is switched off leaves no entry,
 * because the private Lisää methods check for it before they append.
 */
#include "exercises/matching/popups.h"

#include "platform/base/text.h"

#include <algorithm>

namespace orvi {

namespace {

class Valikon_kokoaja {
public:
    // Dereferences the selection of the side that was pressed last, so that side must have one.
    // m_sana is declared before m_paikka, whose value depends on it.
    Valikon_kokoaja(const Yhdistely& harjoitus, const Yhdistelyn_apukeinot& apu)
        : m_harjoitus(harjoitus), m_apu(apu), m_sana(harjoitus.Sana_painettu()),
          m_paikka(m_sana ? *harjoitus.Valittu_sana() : *harjoitus.Valittu_lause())
    {
    }

    /// Single words are read aloud only to those who also have the word book.
    std::vector<MenuEntry> Kielioppi()
    {
        if (!m_sana || m_apu.Hae)
            Lisää_kuuntelu();
        Lisää_haku(m_sana ? "&Sanasto" : "Sanasto");
        Lisää_aiheet(m_sana ? "Kieli&oppiaiheet" : "&Kielioppiaiheet");
        Lisää("&Apunäyttö", m_apu.Apunäyttö);
        return m_valikko;
    }

    std::vector<MenuEntry> Kirjallisuus()
    {
        Lisää_aiheet(m_sana ? "Oppikirjan aiheet" : "&Oppikirjan aiheet");
        if (!(m_sana ? m_harjoitus.Sana_ratkaistu(m_paikka) : m_harjoitus.Lause_ratkaistu(m_paikka)))
            Lisää("&Apunäyttö", m_apu.Apunäyttö);
        Lisää_haku("&Termistö");
        return m_valikko;
    }

    std::vector<MenuEntry> Alakoulu()
    {
        Lisää_kuuntelu();
        const QString teksti = m_sana ? m_harjoitus.Sanan_teksti(m_paikka) : m_harjoitus.Lauseen_teksti(m_paikka);
        if (teksti.contains(u' '))
            Lisää_sanalista("&Sanakirja", Pilko_merkkijono(teksti, " "));
        else
            Lisää_haku("&Sanakirja");
        Lisää("&Apunäyttö", m_apu.Apunäyttö);
        return m_valikko;
    }

private:
    void Lisää(const QString& otsikko, const std::function<void()>& toiminto)
    {
        if (toiminto)
            m_valikko.push_back({otsikko, toiminto});
    }

    void Lisää_kuuntelu() { Lisää(m_sana ? "&Kuuntele" : "&Kuuntele lause", m_apu.Kuuntele); }

    void Lisää_haku(const QString& otsikko)
    {
        // This check must come before the bind. Binding an empty std::function gives a callable
        // that is not empty, so Lisää would accept it and the click would throw. The bind also
        // stores copies of the function and the word, so the entry does not depend on the builder.
        if (m_apu.Hae)
            Lisää(otsikko, std::bind(m_apu.Hae, m_apu.Osoitettu.Sana));
    }

    void Lisää_sanalista(const QString& otsikko, const QStringList& sanat)
    {
        MenuEntry lista{otsikko};
        for (int i = 0; m_apu.Hae && i < sanat.size(); ++i) {
            const QString sana = Poista_loppumerkki(sanat[i]);
            // A gap made only of underscores becomes empty and is skipped, yet i still counts it:
            // in "Minä ___ kotona" the last word has index 2. The tick compares the index as well
            // as the word, so of two equal words only the pressed one is ticked.
            const QString haettava = QString(sana).remove(u'_');
            if (haettava.isEmpty() || haettava == "-")
                continue;
            lista.children.push_back(
                {.caption = haettava,
                 .action = std::bind(m_apu.Hae, haettava),
                 .checked = sana == m_apu.Osoitettu.Sana && i == m_apu.Osoitettu.Osoitetun_sanan_indeksi});
        }
        if (!lista.children.empty())
            m_valikko.push_back(std::move(lista));
    }

    /// An empty pair hides the submenu: for a sentence any of its pairs, for a word the last one.
    void Lisää_aiheet(const QString& otsikko)
    {
        const auto& aiheet = m_harjoitus.Yhdistelykohteet()[*m_harjoitus.Valittu_kohde()].Kielioppiaiheet;
        if (!m_apu.Aiheet || aiheet.empty())
            return;
        const auto tyhjä = [](const Kielioppiaihe& aihe) { return aihe.Viite.isEmpty(); };
        // back() relies on an empty list having been turned away above.
        if (!(m_sana ? tyhjä(aiheet.back()) : std::ranges::any_of(aiheet, tyhjä)))
            m_apu.Aiheet->Lisää_alivalikko(m_valikko, otsikko, aiheet);
    }

    const Yhdistely& m_harjoitus;
    const Yhdistelyn_apukeinot& m_apu;
    bool m_sana;
    int m_paikka;
    std::vector<MenuEntry> m_valikko;
};

} // namespace

std::vector<MenuEntry> Ponnahdusvalikko(const Yhdistely& harjoitus, Yhdistelysäännöt::Valikot valikot,
                                        const Yhdistelyn_apukeinot& apukeinot)
{
    using enum Yhdistelysäännöt::Valikot;
    Valikon_kokoaja kokoaja(harjoitus, apukeinot);
    return valikot == Kielioppi      ? kokoaja.Kielioppi()
           : valikot == Kirjallisuus ? kokoaja.Kirjallisuus()
                                     : kokoaja.Alakoulu();
}

} // namespace orvi
