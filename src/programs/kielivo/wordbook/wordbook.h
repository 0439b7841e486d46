#pragma once

#include "framework/content/wordbook_files.h"

#include <functional>
#include <map>

namespace orvi {

/// `valinta` is the pupil's `Sanastokielet`. A language beyond its end is in use.
bool Kieli_käytössä(const QString& valinta, int kieli);
/// "[:::::     ]", fifty places wide.
QString Muodosta_edistymispalkki(int prosentti);
/// The paths of the translation files by language number.
std::map<int, QString> Luettele_kielitiedostot(const QString& kansio);

/// The word book's data, read on demand and kept until the program ends. A file that cannot be read is passed over
/// without a message: the exercises work without it.
class basMamukirja {
public:
    explicit basMamukirja(QString datakansio) : m_kansio(std::move(datakansio)) {}

    /// Reads just the names of the languages, for the settings dialog.
    void Lue_kielten_nimet();
    /// Reads the word list and the languages in use, unless they have been read. Progress is told in percent.
    void Avaa_sanastot(const QString& valinta, const std::function<void(int)>& edistyminen);

    /// By language number; only those whose name is known.
    const std::map<int, Kielitietue>& Kielitietueet() const { return m_kielet; }
    const std::vector<Sanatietue>& Sanalista() const { return m_sanalista; }

    /// The numbers of the named languages that are in use.
    std::vector<int> Käytetyt_kielet(const QString& valinta) const;
    /// The default language's place among them, from 0; the first when there is no default.
    int Oletuskielen_välilehti(const QString& valinta) const;

    /// The indexes of the word-list entries that have this form, whatever its letter case.
    std::vector<int> Etsi_sana(const QString& sana) const;
    /// The translations of a base form, each followed by its note in parentheses.
    QStringList Muodosta_hakusana(const QString& perusmuoto, int kieli) const;

private:
    QString m_kansio;
    std::map<int, Kielitietue> m_kielet;
    std::vector<Sanatietue> m_sanalista;
};

} // namespace orvi
