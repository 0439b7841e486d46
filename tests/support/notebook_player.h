#pragma once

#include "programs/tarinvo/notebook_editor.h"
#include "programs/tarinvo/notebook_tree.h"
#include "support/journey.h"

namespace orvi {

/// The pupil's hand in Tarinvo's notebook.
class NotebookPlayer {
public:
    explicit NotebookPlayer(Journey& journey) : m_journey(journey) {}

    /// From the main menu: writes in the first gap of a composition exercise and returns, which files the text.
    void compose(int exercise, const QString& text);
    QString file() const;

    void open() { m_journey.clickBar(Palkkiosa::Tekstivihko); }
    void leave() { m_journey.clickButton("Poistu tekstivihkosta"); }
    void clickTab(int tab);

    Vihkopuu& tree() const { return m_journey.get<Vihkopuu>(); }
    /// Every line of the tree, open or not.
    QStringList lines() const;
    /// These take the first line that holds `part`.
    void clickLine(const QString& part);
    void openText(const QString& part);

    Vihkoeditori& editor() const { return m_journey.get<Vihkoeditori>(); }
    QString text() const { return documentText(editor().document()); }
    /// Clicks the first character of `part` in the editor.
    void clickText(const QString& part);
    /// Types at the end of the text.
    void append(const QString& text);

private:
    QPoint linePoint(const QString& part) const;

    Journey& m_journey;
};

} // namespace orvi
