#pragma once

#include "reader/services/messages.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace orvi {

/// Message boxes that answer from a list (then "no answer") and remember what they showed.
class Kirjatut_ilmoitukset : public Lukijan_ilmoitukset {
public:
    std::deque<Viestin_vastaus> vastaukset;
    QStringList näytetyt;               ///< "title: text"
    std::function<void()> näytettäessä; ///< what the pupil does meanwhile

    Viestin_vastaus Näytä_viesti(const QString& otsikko, const QString& teksti, Viestikuvake, Viestipainikkeet) override
    {
        näytetyt << otsikko + ": " + teksti;
        if (näytettäessä)
            näytettäessä();
        if (vastaukset.empty())
            return Viestin_vastaus::Ei_vastausta;
        const Viestin_vastaus vastaus = vastaukset.front();
        vastaukset.pop_front();
        return vastaus;
    }
    QString Kysy_teksti(const QString& otsikko, const QString& kehote, const QString&) override
    {
        näytetyt << otsikko + ": " + kehote;
        return {};
    }
};

} // namespace orvi
