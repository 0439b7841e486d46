#pragma once

#include "framework/assessment/small_window.h"
#include "platform/ui/failure.h"
#include "programs/mettiset/menu/catalogue.h"
#include "programs/mettiset/menu/diploma.h"

namespace orvi {

/// The diploma of the pupil's work, as a portrait page, and printed as one.
class frmTodistus : public Pienikkuna {
public:
    frmTodistus(QImage tausta, Todistus todistus, bool tulostus, TellFailure ilmoita, const Palkkikuvat& kuvat,
                QWidget* parent);

    QRect Sivu() const { return m_sivu; }

protected:
    void Asettele(QRect alue) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Tulosta();

    QImage m_tausta;
    Todistus m_todistus;
    TellFailure m_ilmoita;
    QRect m_sivu;
};

/// " Ohjelman sisältö": the grade's sections and exercises as a page that scrolls, and prints whole.
class frmOhjelmaInfo : public Pienikkuna {
public:
    frmOhjelmaInfo(const QByteArray& rtf, bool tulostus, TellFailure ilmoita, const Palkkikuvat& kuvat,
                   QWidget* parent);

protected:
    void Asettele(QRect alue) override;

private:
    void Tulosta();

    TellFailure m_ilmoita;
};

} // namespace orvi
