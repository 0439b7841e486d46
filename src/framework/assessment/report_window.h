#pragma once

#include "framework/assessment/small_window.h"
#include "platform/ui/failure.h"

namespace orvi {

/// Shows the results report as a page, and prints it.
class frmRaportti : public Pienikkuna {
public:
    frmRaportti(bool TulostusPainike, TellFailure ilmoita, const Palkkikuvat& kuvat, QWidget* parent);

protected:
    void Asettele(QRect alue) override;

private:
    void Tulosta();

    TellFailure m_ilmoita;
};

} // namespace orvi
