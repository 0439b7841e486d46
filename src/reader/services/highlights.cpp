/*
 * Merges one newly painted range into a section's list of highlights, one old range at a time.
 */
#include "reader/services/highlights.h"

namespace orvi {

std::vector<Väritys> Yhdistä_väritys(const std::vector<Väritys>& vanhat, Väritys uusi)
{
    const qint32 K = uusi.Alku;
    const qint32 L = uusi.Loppu;
    bool yhdistetty = false;
    std::vector<Väritys> tulos;
    std::vector<Väritys> lohkotut; // the far parts of split ranges come after the others, as they always have
    for (Väritys h : vanhat) {
        const bool sama = h.Väri == uusi.Väri;
        if (K <= h.Alku && L >= h.Loppu)
            continue;
        // Old 10–20 and new 5–15: the same colour grows to 5–20, another keeps 15–20.
        if (K <= h.Alku && h.Alku < L && L < h.Loppu) {
            h.Alku = sama ? K : L;
            yhdistetty |= sama;
        } else if (h.Alku <= K && K < h.Loppu && L >= h.Loppu) {
            h.Loppu = sama ? L : K;
            yhdistetty |= sama;
        } else if (h.Alku <= K && L <= h.Loppu) {
            if (sama) {
                yhdistetty = true;
            } else {
                // Old 10–40 with 20–30 painted in another colour leaves 10–20 here and 30–40 for
                // the end.
                lohkotut.push_back({L, h.Loppu, h.Väri});
                h.Loppu = K;
            }
        }
        tulos.push_back(h);
    }
    tulos.insert(tulos.end(), lohkotut.begin(), lohkotut.end());
    // An old range that took the new one in already stands for it.
    if (!yhdistetty)
        tulos.push_back(uusi);
    return tulos;
}

} // namespace orvi
