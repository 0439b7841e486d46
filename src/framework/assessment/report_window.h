#pragma once

#include "framework/assessment/small_window.h"

namespace orvi {

/// Shows the results report as a page, and prints it.
class frmRaportti : public Pienikkuna {
public:
    frmRaportti(bool TulostusPainike, const Palkkikuvat& kuvat, QWidget* parent);

protected:
    void Asettele(QRect alue) override;

private:
    void Tulosta();
};

} // namespace orvi
