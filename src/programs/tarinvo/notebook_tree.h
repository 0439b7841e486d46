#pragma once

#include "programs/tarinvo/notebook.h"

#include <QTreeWidget>

namespace orvi {

/// The notebook's texts under their groups, each with three lines of details. Only a text's title can be edited.
class Vihkopuu : public QTreeWidget {
public:
    Vihkopuu(mVihko& vihko, const Harjoitustietokanta& tietokanta);

    void Täytä_vihkon_puu();
    /// Brings a text's details up to date.
    void Päivitä_teksti(int numero);
    /// The number of the selected text; empty on any other line.
    std::optional<int> Valittu_teksti() const { return Tekstinumero(currentItem()); }

    /// These two are sent from the event loop, so that a listener may fill the tree anew.
    Signal<> Rivi_valittu;
    Signal<> Rivi_avattu;
    Signal<> Teksti_nimetty;
    Signal<> Merkki_näppäilty;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static std::optional<int> Tekstinumero(const QTreeWidgetItem* rivi);
    void Lisää_ryhmä(const Vihkon_valikkoryhmä& ryhmä);
    void Lisää_teksti(QTreeWidgetItem& ryhmä, int numero);
    void Nimeä(QTreeWidgetItem* rivi);
    void Lähetä_myöhemmin(const Signal<>& viesti);

    mVihko& m_vihko;
    const Harjoitustietokanta& m_tietokanta;
    QIcon m_paperi;
    QIcon m_papereita;
    std::map<int, QTreeWidgetItem*> m_tekstit;
};

} // namespace orvi
