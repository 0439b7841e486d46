#pragma once

#include "platform/base/signal.h"

#include <QTextCharFormat>
#include <QWidget>

class QComboBox;
class QToolButton;

namespace orvi {

class TextView;

/// Shows and changes the font, size, emphasis and alignment at an editor's caret.
class Muotoilupalkki : public QWidget {
public:
    explicit Muotoilupalkki(TextView& editori);

    /// Adds a list at the right end. After a choice from it the pupil can go on typing.
    void Lisää_lista(QComboBox* lista);
    /// Follows the caret by itself; this is for when the editor has been given another text.
    void Päivitä();

private:
    using Korostus = void (*)(QTextCharFormat& muoto, bool päällä);

    void Lisää_fonttilistat();
    QToolButton* Lisää_painike(const QString& vihje);
    QToolButton* Lisää_korostus(const QString& kirjain, const QString& vihje, const QKeySequence& oikotie,
                                Korostus aseta);
    void Lisää_tasaus(const QString& vihje, Qt::Alignment tasaus);
    void Muotoile(const QTextCharFormat& muoto);

    TextView& m_editori;
    QComboBox* m_fontti;
    QComboBox* m_koko;
    QToolButton* m_lihavointi = nullptr;
    QToolButton* m_kursivointi = nullptr;
    QToolButton* m_alleviivaus = nullptr;
    std::vector<std::pair<Qt::Alignment, QToolButton*>> m_tasaukset;
    Connection m_seuranta;
};

} // namespace orvi
