/*
 * Shows the start window while the program gets ready: a picture with labels over it and a status
 * text that grows a line at a time. The constructor lays out the labels, and nothing moves until
 * `Käynnistä` sets the step count to 1 and starts the step timer. `Vaihe` adds one line and arms
 * that timer again; after the last line it also starts the hand-over timer, which stops both
 * timers and runs `valmis`.
 */
#include "reader/start/splash_window.h"

#include "platform/base/random.h"
#include "platform/ui/fonts.h"
#include "platform/ui/units.h"
#include "reader/services/resource_texts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace orvi {

namespace {

constexpr int Vaiheita = 5;
constexpr int Ensimmäinen_väli_ms = 500;
constexpr int Luovutusväli_ms = 10;
const QRect leveys_korkeus{0, 0, 7770, 4845}; // the form's client area, twips

void Aseta_nimiö(QLabel& nimiö, QWidget* isä, const QRectF& paikka)
{
    // The labels are members and children at once: they are destroyed before the `QWidget` base,
    // so they leave its child list before it deletes what is left there.
    nimiö.setParent(isä);
    nimiö.setGeometry(toPixels(paikka));
    nimiö.setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace

QString Lisää_tilarivi(const QString& teksti, const QString& rivi, const std::function<bool(const QString&)>& mahtuu)
{
    QString uusi = teksti + "\r\n" + rivi;
    // With "" and "A" the text becomes a line break and "A". When "B" no longer fits, the cut
    // after the first break takes just the empty first line and leaves "A" and "B".
    if (!mahtuu(uusi) && uusi.contains(u"\r\n"))
        uusi = uusi.mid(uusi.indexOf(u"\r\n") + 2);
    return uusi;
}

QString Versioteksti(int pää, int ali)
{
    return "v" + QString::number(pää) + "." + QString::number(ali).rightJustified(2, u'0') + " NET";
}

fKäynnistys::fKäynnistys(const QImage& alkukuva, Resurssiteksti ensimmäinen_teksti, Clock& kello, Random& random,
                         std::function<void()> valmis)
    : QWidget(nullptr, Qt::FramelessWindowHint), m_alkukuva(alkukuva), m_ensimmäinen_teksti(ensimmäinen_teksti),
      m_random(random), m_valmis(std::move(valmis)), m_vaiheajastin(kello, [this] { Vaihe(); }),
      m_luovutus(kello, [this] {
          m_luovutus.stop();
          m_vaiheajastin.stop();
          // The member is emptied before the callback runs, so a second firing finds nothing to
          // call.
          if (m_valmis)
              std::exchange(m_valmis, {})();
      })
{
    setWindowTitle("Lukumo");
    setFixedSize(toPixels(leveys_korkeus).size());
    setFont(sansFont(8)); // the small type of a start window, which the fixed places are drawn for
    Aseta_nimiö(m_www, this, {6060, 780, 2265, 285});
    Aseta_nimiö(m_versio, this, {3180, 2550, 2265, 345});
    Aseta_nimiö(m_tekijät, this, {3120, 3060, 3945, 285});
    Aseta_nimiö(m_info, this, {3150, 3540, 4125, 1065});
    m_www.setText("orvi-ohjelmat.fi");
    m_versio.setText(Versioteksti(1, 0));
    m_tekijät.setText("© Orvi-ohjelmat");
    m_tekijät.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_tekijät.setFont(sansFont(9.75, true));
    m_info.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_info.setWordWrap(true);
}

void fKäynnistys::Käynnistä()
{
    if (const QScreen* näyttö = QGuiApplication::primaryScreen())
        move(näyttö->geometry().center() - rect().center());
    show();
    m_vaihe = 1;
    m_vaiheajastin.start(Ensimmäinen_väli_ms);
}

void fKäynnistys::Vaihe()
{
    if (m_vaihe >= 1 && m_vaihe <= Vaiheita) {
        const QFontMetrics mitat(m_info.font());
        const int korkeus = m_info.height();
        const int leveys = m_info.width();
        m_teksti = Lisää_tilarivi(
            m_teksti, Lataa_resurssiteksti(m_ensimmäinen_teksti + (m_vaihe - 1)), [&](const QString& teksti) {
                // Measured without carriage returns, as the label shows it; the height of 10000
                // leaves room for a text that is too tall to be measured as such.
                return mitat.boundingRect(0, 0, leveys, 10000, Qt::TextWordWrap, QString(teksti).remove(u'\r'))
                           .height() <= korkeus;
            });
        m_info.setText(QString(m_teksti).remove(u'\r'));
        if (m_vaihe++ == Vaiheita)
            m_luovutus.start(Luovutusväli_ms);
    }
    // Armed after the last line too, but the wait is at least 50 ms and the hand-over comes after
    // 10. A random value of 0.5 gives 550 ms.
    m_vaiheajastin.start(static_cast<int>(m_random.next() * 1000 + 50));
}

void fKäynnistys::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_alkukuva.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(rect(), m_alkukuva);
}

} // namespace orvi
