#pragma once

#include <QWidget>

namespace orvi {

/// A small frameless card with a heading, a status line and a progress bar.
class Edistymisikkuna : public QWidget {
public:
    explicit Edistymisikkuna(QString kehote);

    /// An empty explanation keeps the one shown.
    void Aseta(int arvo, const QString& selite);
    int Arvo() const { return m_arvo; }
    /// Paints without waiting for the event loop, which is busy with the work being waited for.
    void Näytä_heti();

protected:
    void paintEvent(QPaintEvent* event) override;
    void Piirrä_palkki(QPainter& painter, const QRect& alue) const;

private:
    QString m_kehote;
    QString m_selite;
    int m_arvo = 0;
};

} // namespace orvi
