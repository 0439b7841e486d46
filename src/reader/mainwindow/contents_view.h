#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <future>
#include <optional>

namespace orvi {

class Olemusalue;

/// The contents view: the book's contents picture laid on the window background under it, its pure green showing
/// the background, with a hot spot per chapter. Both are painted as they are kept, with no composed copy of them.
class Sisällysnäkymä : public QWidget {
public:
    /// On `isä`, beside the window background `tausta` whose picture lies under it.
    Sisällysnäkymä(QWidget* isä, Olemusalue* tausta, const QString& nimi);

    /// The contents picture from its file's bytes (nothing for a missing one), named `nimi` in errors. It is decoded
    /// and keyed beside the main thread, as the start's first frame does not show it, and taken at its first painting.
    void Aseta_kuva(std::optional<QByteArray> tavut, const QString& nimi);

    /// Hot spot i, from 0: its tip, and what a click on it does.
    std::function<QString(int)> Vihje;
    std::function<void(int)> Napsautettu;
    /// The hot spots, created up to `määrä` (the elements the layout file loads); each stays for the program's life.
    void Luo_napit(int määrä);
    QWidget* Nappi(int i) const;
    int Nappeja() const { return int(m_napit.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The part of the contents picture that is not green, and where it lies in the whole picture.
    struct Sisällyskuva {
        QImage kuva;
        QRect osa;
        QSize koko;
    };
    static Sisällyskuva Näkyvä_osa(const QImage& kuva);
    const Sisällyskuva& Kuva();

    Olemusalue* m_tausta;
    std::future<Sisällyskuva> m_tuleva;
    Sisällyskuva m_kuva;
    std::vector<QWidget*> m_napit;
};

} // namespace orvi
