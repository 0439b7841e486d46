#pragma once

#include "framework/common/progress_window.h"
#include "framework/content/product.h"

namespace orvi {

/// The splash: the program's name over the status lines of its load steps.
class frmKäynnistys : public Edistymisikkuna {
public:
    explicit frmKäynnistys(Tuote tuote);

    void Lisää_tilarivi(const QString& teksti);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tuote m_tuote;
    QStringList m_rivit;
};

} // namespace orvi
