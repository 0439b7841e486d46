#pragma once

#include "framework/content/topic_index.h"
#include "platform/ui/dialogs.h"

namespace orvi {

class mSendMessage;

/// " Title §12 --> heading"; empty when the index does not know the topic.
QString Anna_kielioppiaiheen_otsikko(const Aiheindeksi& indeksi, const Kielioppiaihe& aihe);
/// What the reader is asked to open.
QString Anna_kielioppiaiheen_viite(const Kielioppiaihe& aihe);

/// Builds the popup entries that open the textbook.
class Aihevalikot {
public:
    using Aiheet = std::vector<Kielioppiaihe>;

    struct Otsikot {
        QString Otsikko;
        QString Tehtävän_aiheet;
        QString Tehtäväkohdan_aiheet;
    };

    Aihevalikot(const Aiheindeksi& indeksi, mSendMessage& oppikirja);

    /// Adds a submenu of the topics to a popup, unless none of them is in the textbook.
    void Lisää_alivalikko(std::vector<MenuEntry>& valikko, const QString& otsikko, const Aiheet& aiheet) const;

    /// The popup of the toolbar's textbook button.
    std::vector<MenuEntry> Oppikirjavalikko(const Otsikot& otsikot, const Aiheet& tehtävän, const Aiheet& kohdan) const;

private:
    void Lisää(std::vector<MenuEntry>& valikko, const QString& otsikko, const Aiheet& aiheet, bool tuo_esiin) const;

    const Aiheindeksi& m_indeksi;
    mSendMessage& m_oppikirja;
};

} // namespace orvi
