#pragma once

#include <QColor>
#include <QLabel>

namespace orvi {

/// The tip of a tree's rows: several lines, in the colours that the row asks for, beside the pointer.
class Värivihje : public QLabel {
public:
    Värivihje();

    void Näytä(const QString& teksti, QColor tausta, QColor teksti_väri, QPoint kohta);
    void Piilota();
};

} // namespace orvi
