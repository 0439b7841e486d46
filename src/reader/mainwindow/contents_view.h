#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace orvi {

class Olemusalue;

/// The contents view: the book's contents picture laid on the window background under it, its pure green showing
/// the background, with a hot spot per chapter. The picture is composed at its first showing after a skin pass.
class Sisällysnäkymä : public QWidget {
public:
    /// On `isä`, beside the window background `tausta` whose picture lies under it.
    Sisällysnäkymä(QWidget* isä, Olemusalue* tausta, const QString& nimi);

    void Aseta_kuva(QImage kuva);
    /// The next showing composes the picture anew (after a skin pass).
    void Kokoa_uudelleen() { m_koottu = QPixmap(); }
    bool Koottu() const { return !m_koottu.isNull(); }

    /// Hot spot i, from 0: its tip, and what a click on it does.
    std::function<QString(int)> Vihje;
    std::function<void(int)> Napsautettu;
    /// The hot spots, created up to `määrä` (the elements the layout file loads); each stays for the program's life.
    void Luo_napit(int määrä);
    QWidget* Nappi(int i) const;
    int Nappeja() const { return int(m_napit.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Kokoa();

    Olemusalue* m_tausta;
    QImage m_kuva;
    QPixmap m_koottu;
    std::vector<QWidget*> m_napit;
};

} // namespace orvi
