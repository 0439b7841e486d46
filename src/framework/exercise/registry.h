#pragma once

#include "framework/content/exercise_record.h"

#include <QString>

#include <functional>
#include <map>

class QWidget;

namespace orvi {

/// The exercise windows of a program by dispatch type. The program fills it, so the menu knows none of them.
class Harjoitustyypit {
public:
    /// Shows the window of the running exercise, and returns when it has closed.
    using Avaaja = std::function<void(QWidget* valikko)>;

    void Rekisteröi(const QString& tyyppi, Avaaja avaaja) { m_avaajat[tyyppi] = std::move(avaaja); }

    /// Null when the type, such as "Yhdistely", has no window in this program.
    const Avaaja* Hae(const QString& tyyppi) const
    {
        const auto avaaja = m_avaajat.find(tyyppi);
        return avaaja == m_avaajat.end() ? nullptr : &avaaja->second;
    }

    /// Filled by the dispatch, for a window that steps to another exercise: makes the one of this record, read from
    /// its file, the running exercise (number, name, topic, level, caption, record), without opening anything.
    std::function<void(Harjoitustietue tietue)> Aseta_nykyinen;

private:
    std::map<QString, Avaaja> m_avaajat;
};

} // namespace orvi
