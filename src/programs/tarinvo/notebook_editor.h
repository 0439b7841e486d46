#pragma once

#include "platform/richtext/text_view.h"
#include "programs/tarinvo/notebook_page.h"

namespace orvi {

/// The editor of a notebook page. The caret stays out of the heading, whose links can be clicked.
class Vihkoeditori : public TextView {
public:
    explicit Vihkoeditori(QWidget* parent = nullptr);

    /// Shows a stored text. False when it is not RTF.
    bool Lataa(const QByteArray& rtf, int otsikon_loppu);
    /// Shows a plain text in the template. That counts as a change, unless the template was of no use.
    void Kokoa(const QByteArray& pohja, const Sivun_tiedot& tiedot);
    /// Negative when the text has no heading.
    int Otsikon_loppu() const { return m_otsikon_loppu; }

    Signal<Otsikon_linkki> Linkkiä_napsautettu;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Aloita(int otsikon_loppu, bool muuttunut);
    void Pidä_kohdistin_poissa_otsikosta();
    std::optional<Otsikon_linkki> Linkki(QPoint piste) const;

    int m_otsikon_loppu = -1;
    std::optional<Otsikon_linkki> m_painettu;
    Connection m_vartija;
};

} // namespace orvi
