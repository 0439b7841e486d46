#pragma once

#include "framework/toolbar/commands.h"
#include "framework/toolbar/layout.h"
#include "platform/base/signal.h"

#include <QDialog>

namespace orvi {

class mRamoPalkkiKoodi;

/// A frameless full-screen window with the caption bar along its top and the toolbar along its bottom. The newest one
/// is the active window for as long as it exists. The bars repaint themselves; Esc and Enter do nothing by default.
class Palkkilomake : public QDialog, public Palkkikomennot {
public:
    explicit Palkkilomake(mRamoPalkkiKoodi& palkki, QWidget* parent = nullptr);
    ~Palkkilomake() override;

    /// The room between the bars.
    QRect Työalue() const;
    int Palkin_yläreuna() const { return height() - Palkin_korkeus; }
    /// Where a part of the bars lies in this window; empty for one that this program's bars do not have.
    QRect Osan_alue(Palkkiosa osa) const;

    /// The pointer moved on a bar, which may have replaced the window's temporary info text.
    virtual void Osoitin_palkilla() {}
    /// Another window covers this one whole: what only painting needs may go, to be made again when it shows again.
    virtual void Peitetty() {}
    virtual void Paljastettu() {}

protected:
    mRamoPalkkiKoodi& Palkki() const { return m_palkki; }
    /// Lays the window's content out; called whenever the size has changed.
    virtual void Asettele() {}

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class Kaista;

    void Sijoita_palkit();
    /// Where the bottom bar shows its info text, in the bar's own place.
    QRect Infotekstin_alue() const;

    mRamoPalkkiKoodi& m_palkki;
    Palkkiasettelu m_palkkiasettelu;
    QWidget* picCaptionBar;
    QWidget* picPalkki;
    Connection m_palkin_muutos;
};

} // namespace orvi
