#pragma once

#include "reader/services/dialog_pictures.h"
#include "reader/skins/skin_chooser.h"
#include "reader/start/picture_button.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QTreeWidget;

namespace orvi {

/// The sign-in form's skin chooser: the tree of skins by title, the preview of the one clicked, the random option,
/// OK and cancel. The choice itself is the `Olemusvalitsin`'s.
class Olemuspaneeli : public QWidget {
public:
    /// Where the panel's pictures, the list of skins and the random choice come from.
    struct Lähteet {
        std::function<QImage(const QString& nimi)> kuvat;         ///< the sign-in pictures
        std::function<QImage(const QString& paketti)> esikatselu; ///< a skin package's preview
        std::function<std::vector<Olemustietue>()> listaa;        ///< the skin folder listed again
        Random* random = nullptr;
    };

    /// `suljettu` runs after OK or cancel.
    Olemuspaneeli(Olemusvalitsin& valitsin, Lähteet lähteet, std::function<void()> suljettu, QWidget* parent);

    /// Opens on the choice made, else on `nykyinen`, the skin that signing in would give.
    void Avaa(const Olemusvalitsin::Valinta& nykyinen = {});
    void Peruuta();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Näytä_valinta();
    void Sulje(bool ok);

    Olemusvalitsin& m_valitsin;
    Lähteet m_lähteet;
    std::function<void()> m_suljettu;
    QImage m_tausta;
    QTreeWidget* m_puu = nullptr;
    QLabel* m_esikatselu = nullptr;
    QLabel* m_esikatselun_otsikko = nullptr;
    QCheckBox* m_satunnainen = nullptr;
};

} // namespace orvi
