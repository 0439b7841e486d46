#pragma once

#include "programs/kielivo/wordbook/pages.h"

#include <QDialog>

class QLabel;
class QTabBar;

namespace orvi {

class mAsetukset;
class mKuvaPaketti;
class TextView;

/// Shows a word with its base forms, their classes and their translations.
class frmMamukirja : public QDialog {
public:
    frmMamukirja(basMamukirja& sanasto, mAsetukset& asetukset, mKuvaPaketti& kuvat, const QString& haettava_sana,
                 QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    /// The teacher's two actions: Shift+Ctrl+Alt and the right button on the word or on its heading.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* Luo_nimiö(const QString& teksti, const QString& nimi);
    void Avaa_sanastot();
    void AsetaTab();
    void Näytä_välilehti();
    void Kysy_sana();
    void Vaihda_esitystapa();

    basMamukirja& m_sanasto;
    mAsetukset& m_asetukset;
    QPixmap m_tausta;
    QLabel* m_sanaotsikko;
    QLabel* m_sana;
    QTabBar* m_välilehtirivi;
    TextView* m_näkymä;
    std::vector<Sanaston_välilehti> m_välilehdet;
};

} // namespace orvi
