#pragma once

#include "platform/base/clock.h"
#include "reader/services/resource_texts.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <functional>

namespace orvi {

class Random;

/// The status text with one more line: a line break and the line, so the first line is empty. When the whole no
/// longer fits, the oldest line goes, one a call.
QString Lisää_tilarivi(const QString& teksti, const QString& rivi, const std::function<bool(const QString&)>& mahtuu);

/// "v1.00 NET".
QString Versioteksti(int pää, int ali);

/// The reader's borderless splash: the start picture, the version and five status lines at random intervals, then
/// the hand-over.
class fKäynnistys : public QWidget {
public:
    /// `ensimmäinen_teksti` is the numbered text of the first status line; `valmis` runs once, after the fifth.
    fKäynnistys(const QImage& alkukuva, Resurssiteksti ensimmäinen_teksti, Clock& kello, Random& random,
                std::function<void()> valmis);

    /// Shows the splash centred on the screen and starts its steps.
    void Käynnistä();
    /// The status lines, separated by CR LF.
    const QString& Tilarivit() const { return m_teksti; }

private:
    void Vaihe();

    QImage m_alkukuva;
    Resurssiteksti m_ensimmäinen_teksti;
    Random& m_random;
    std::function<void()> m_valmis;
    int m_vaihe = 0;
    QString m_teksti;
    QLabel m_www;
    QLabel m_versio;
    QLabel m_tekijät;
    QLabel m_info;
    Timer m_vaiheajastin;
    Timer m_luovutus;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvi
