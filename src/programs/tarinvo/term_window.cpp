/*
 * Shows the terms in a list beside the explanation of the current one. Searching only moves the
 * list's current row, and the row change is what fills the explanation, so a click and a search
 * end in the same method. Row numbers serve directly as indexes into the terms, which therefore
 * must not change while the window is open.
 */
#include "programs/tarinvo/term_window.h"

#include "framework/toolbar/button_strip.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/dialogs.h"
#include "programs/tarinvo/terms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace orvi {
namespace {

constexpr QSize Ikkunan_koko(600, 440);
constexpr int Termin_pistekoko = 14;
constexpr int Selityksen_pistekoko = 11;

} // namespace

frmTermistö::frmTermistö(const mTerm& termistö, const Palkkikuvat& kuvat, QWidget* parent)
    : QDialog(parent, closeOnlyDialog), m_termistö(termistö), m_selitys(new TextView), m_hakusana(new QLineEdit),
      m_termit(new QListWidget)
{
    setWindowTitle("Termistö");
    setFixedSize(Ikkunan_koko);
    m_selitys->setMode(TextView::Mode::Select);
    m_selitys->setFrameShape(QFrame::StyledPanel);
    m_selitys->setMargins({210, 210, 210, 210});

    auto* nauha = new Painikenauha(kuvat, this, Painikenauha::Reunus::Lista);
    // The button is given an empty text, so its name for screen readers is set separately.
    nauha->Lisää(Kuvake::Palaa, {}, [this] { accept(); })->setAccessibleName("Sulje");

    auto* sisältö = new QHBoxLayout;
    sisältö->setContentsMargins(10, 10, 10, 10);
    sisältö->setSpacing(12);
    sisältö->addWidget(m_selitys, 1);
    sisältö->addWidget(Luo_hakukehys(), 1);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins({});
    asettelu->setSpacing(0);
    asettelu->addLayout(sisältö);
    asettelu->addWidget(nauha);

    m_hakusana->setText(termistö.Termistön_hakusana);
    m_hakusana->selectAll();
    m_hakusana->setFocus();
    // The window opens on the word last looked up. Luo_hakukehys() must have filled and connected
    // the list by now, or there would be no row to select and no explanation shown.
    Hae();
}

QWidget* frmTermistö::Luo_hakukehys()
{
    // The rows are added in the order of Termit() and not sorted, because Näytä_termi() uses the
    // row as an index.
    for (const Termistötietue& tietue : m_termistö.Termit())
        m_termit->addItem(tietue.Termi);
    auto* hae = new QPushButton("Hae");
    // As an automatic default button it would also be clicked by Enter in the search field, and
    // the search would run twice.
    hae->setAutoDefault(false);
    connect(hae, &QPushButton::clicked, this, &frmTermistö::Hae);
    connect(m_hakusana, &QLineEdit::returnPressed, this, &frmTermistö::Hae);
    connect(m_termit, &QListWidget::currentRowChanged, this, &frmTermistö::Näytä_termi);

    auto* kehys = new QGroupBox("Etsi termiä");
    auto* ruudukko = new QGridLayout(kehys);
    ruudukko->addWidget(m_hakusana, 0, 0);
    ruudukko->addWidget(hae, 0, 1);
    ruudukko->addWidget(m_termit, 1, 0, 1, 2);
    return kehys;
}

void frmTermistö::Hae()
{
    // An empty word leaves the current row alone; searching for it would jump to the first term.
    if (const QString sana = m_hakusana->text(); !sana.isEmpty())
        m_termit->setCurrentRow(m_termistö.Etsi_termi(sana));
}

void frmTermistö::Näytä_termi(int rivi)
{
    // The list reports row -1 when no row is current, and the explanation then stays as it is.
    if (rivi < 0)
        return;
    const Termistötietue& tietue = m_termistö.Termit()[rivi];
    QTextCharFormat termi;
    termi.setFontPointSize(Termin_pistekoko);
    termi.setFontWeight(QFont::Bold);
    termi.setForeground(palette().link());
    QTextCharFormat selitys;
    selitys.setFontPointSize(Selityksen_pistekoko);

    m_selitys->document().clear();
    QTextCursor kohdistin(&m_selitys->document());
    kohdistin.insertText(tietue.Termi, termi);
    kohdistin.insertText("\n\n" + tietue.Selitys, selitys);
    m_selitys->scrollToTop(0);
}

} // namespace orvi
