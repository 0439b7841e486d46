/*
 * Turns textbook section references into menu entries that send the reader a command to open them.
 * Pykälävalikko puts the groups in order and labels most entries through Muodosta_pykälämerkit,
 * while Pykälien_kohteet supplies the references from grammar topics.
 */
#include "exercises/gapfill/window/sections_menu.h"

namespace orvi {

QString Muodosta_pykälämerkit(const Aiheindeksi& indeksi, const QString& viite)
{
    const auto [avain, lisä] = Erota_risuaidalla(viite);
    const QString merkki = QString("%1 §%2").arg(indeksi.Otsikko(avain)).arg(indeksi.Etsi_listasta(avain));
    return lisä.isEmpty() ? merkki : merkki + " -->" + QString(lisä).remove('#');
}

std::vector<MenuEntry> Pykälävalikko(const Aiheindeksi& aiheindeksi, mSendMessage& oppikirja,
                                     const Pykäläryhmät& pykälät)
{
    std::vector<MenuEntry> valikko;
    // The entry keeps its own copy of the reference but only a reference to the reader service,
    // which must outlive the menu.
    const auto lisää = [&](QString otsikko, const QString& viite) {
        valikko.push_back({otsikko.replace('&', "&&"),
                           [&oppikirja, viite] { oppikirja.Lähetä_oppikirjalle(Oppikirjakomento::Avaa, viite); }});
    };
    for (const QString& viite : pykälät.Aukon)
        lisää(Muodosta_pykälämerkit(aiheindeksi, viite), viite);
    for (const QString& viite : pykälät.Tekstin)
        lisää(aiheindeksi.Otsikko(viite), viite);
    // The separator never ends the menu, because either the task's sections or the table of
    // contents follows it.
    if (!valikko.empty())
        valikko.push_back({"-"});
    for (const QString& viite : pykälät.Tehtävän)
        lisää(Muodosta_pykälämerkit(aiheindeksi, viite), viite);
    if (pykälät.Tehtävän.isEmpty())
        valikko.push_back(
            {"Sisällysluettelo", [&oppikirja] { oppikirja.Lähetä_oppikirjalle(Oppikirjakomento::Sisällys); }});
    return valikko;
}

QStringList Pykälien_kohteet(const std::vector<Kielioppiaihe>& aiheet)
{
    QStringList kohteet;
    for (const Kielioppiaihe& aihe : aiheet)
        kohteet << aihe.Kohde();
    return kohteet;
}

} // namespace orvi
