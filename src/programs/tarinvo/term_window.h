#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace orvi {

class mTerm;
class Palkkikuvat;
class TextView;

/// Lists and searches the terms, and shows the chosen one with its explanation.
class frmTermistö : public QDialog {
public:
    frmTermistö(const mTerm& termistö, const Palkkikuvat& kuvat, QWidget* parent);

private:
    QWidget* Luo_hakukehys();
    void Hae();
    void Näytä_termi(int rivi);

    const mTerm& m_termistö;
    TextView* m_selitys;
    QLineEdit* m_hakusana;
    QListWidget* m_termit;
};

} // namespace orvi
