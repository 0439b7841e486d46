#pragma once

#include "framework/signin/error_log.h"
#include "reader/mainwindow/plain_messages.h"
#include "reader/services/dialog_pictures.h"

#include <functional>
#include <optional>

namespace orvi {

/// The reader's boxes drawn from the dialog pictures: the common package's background under the text and picture
/// buttons. The pictures are loaded at the first box after a source is given; until then, while they load, and when
/// they did not all come, the boxes are the plain ones.
class Kuvailmoitukset : public Lukijan_ilmoitukset {
public:
    void Aseta_kuvalähde(std::function<Dialogikuvat()> lähde);
    /// Where what a box of an error or a refusal tells goes first: the pupil's log, under `Oppilas`, the pupil that
    /// the reader serves once that is known. Nothing is logged without one.
    const Virheloki* Loki = nullptr;
    QString Oppilas;

    Viestin_vastaus Näytä_viesti(const QString& otsikko, const QString& teksti, Viestikuvake kuvake,
                                 Viestipainikkeet painikkeet) override;
    QString Kysy_teksti(const QString& otsikko, const QString& kehote, const QString& oletus) override;
    void Ilmoita_virhe(const Failure& virhe) override;

private:
    Viestin_vastaus Näytä(const QString& otsikko, const QString& teksti, Viestikuvake kuvake,
                          Viestipainikkeet painikkeet);
    /// The pictures when every one came; loading them may itself show a box, which is then a plain one.
    const Dialogikuvat* Kuvat();

    Tavalliset_ilmoitukset m_tavalliset;
    std::function<Dialogikuvat()> m_lähde;
    std::optional<Dialogikuvat> m_kuvat;
    bool m_ladataan = false;
};

} // namespace orvi
