#pragma once

#include "exercises/gapfill/window/extras.h"

#include <QDialog>

class QCheckBox;

namespace orvi {

/// Lets the pupil choose the parts of a gap exercise to print. It is rejected only by "Peruuta" and Esc: the close
/// box accepts the choices as they came.
class Frm_tulosta : public QDialog {
public:
    Frm_tulosta(Tulostusvalinnat& valinnat, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Tulosta();

    Tulostusvalinnat& m_valinnat;
    std::array<QCheckBox*, std::tuple_size_v<Tulostusvalinnat>> m_ruudut;
};

} // namespace orvi
