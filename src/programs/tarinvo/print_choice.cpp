/*
 * Shows the printable parts as check boxes and writes the answer back into the caller's array when
 * "Tulosta" is pressed. Until then the array is only read, so cancelling leaves it as it was.
 */
#include "programs/tarinvo/print_choice.h"

#include "platform/ui/dialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace orvi {

Frm_tulosta::Frm_tulosta(Tulostusvalinnat& valinnat, QWidget* parent)
    : QDialog(parent, closeOnlyDialog),
      m_valinnat(valinnat), m_ruudut{new QCheckBox("Harjoitustehtävä"), new QCheckBox("Vihjeet ja vaihtoehdot"),
                                     new QCheckBox("Lähdeteksti"), new QCheckBox("Oma kirjoitelma (tulkinta)")}
{
    setWindowTitle("Tulosta");
    auto* kehys = new QGroupBox("Tulosta");
    auto* ruudut = new QVBoxLayout(kehys);
    // Box and choice share an index, so the labels above must follow the order of the parts in
    // Tulostusvalinnat.
    for (size_t osa = 0; osa < m_ruudut.size(); ++osa) {
        m_ruudut[osa]->setEnabled(valinnat[osa] != Tulostusvalinta::Ei_tarjolla);
        m_ruudut[osa]->setChecked(valinnat[osa] == Tulostusvalinta::Valittu);
        ruudut->addWidget(m_ruudut[osa]);
    }

    auto* tulosta = new QPushButton("&Tulosta");
    auto* peruuta = new QPushButton("&Peruuta");
    connect(tulosta, &QPushButton::clicked, this, &Frm_tulosta::Tulosta);
    connect(peruuta, &QPushButton::clicked, this, &QDialog::reject);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(tulosta);
    painikkeet->addWidget(peruuta);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->setSizeConstraint(QLayout::SetFixedSize);
    asettelu->addWidget(kehys);
    asettelu->addLayout(painikkeet);
    tulosta->setDefault(true);
}

void Frm_tulosta::Tulosta()
{
    // A part that was not on offer has an unchecked, disabled box, so it comes back as Ei_valittu
    // rather than Ei_tarjolla.
    for (size_t osa = 0; osa < m_ruudut.size(); ++osa)
        m_valinnat[osa] = m_ruudut[osa]->isChecked() ? Tulostusvalinta::Valittu : Tulostusvalinta::Ei_valittu;
    accept();
}

void Frm_tulosta::closeEvent(QCloseEvent*)
{
    // The base class would reject here; accepting without Tulosta() leaves the array untouched.
    accept();
}

} // namespace orvi
