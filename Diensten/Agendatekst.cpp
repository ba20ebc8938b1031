/*
 * Walks the text line by line, counting how deep the BEGIN and END lines nest, and remembers where
 * the depth last came back to zero. Only the joined head of each line is kept, so a long
 * description costs no extra memory.
 */
#include "Diensten/Agendatekst.h"

#include <QByteArrayView>

#include <algorithm>

namespace Agendatekst {

std::optional<qsizetype> lengte(const QByteArray& tekst) {
    qsizetype diepte = 0;
    std::optional<qsizetype> uit;
    bool eerste = true;
    // A folded line continues on lines that begin with a space or a tab; what counts of it is its
    // name, in its first few characters.
    QByteArray kop;
    qsizetype kopEinde = 0;
    // Judges the previous line once its folds are complete, hence the extra call after the loop.
    // Blank lines are passed over, and an END at depth zero changes nothing.
    const auto neemKopOp = [&]() {
        const QByteArray lijn = kop.trimmed().toUpper();
        if (lijn.isEmpty())
            return true;
        if (eerste && !lijn.startsWith("BEGIN:VCALENDAR"))
            return false;
        eerste = false;
        if (lijn.startsWith("BEGIN:"))
            ++diepte;
        else if (lijn.startsWith("END:") && diepte > 0 && --diepte == 0)
            uit = kopEinde;
        return true;
    };
    qsizetype regel = tekst.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (regel < tekst.size()) {
        const qsizetype nieuw = tekst.indexOf('\n', regel);
        const qsizetype na = nieuw < 0 ? tekst.size() : nieuw + 1;
        const QByteArrayView lijn = QByteArrayView(tekst).sliced(regel, na - regel);
        if (lijn.startsWith(' ') || lijn.startsWith('\t')) {
            if (kop.size() < 32)
                kop += lijn.sliced(1, std::min<qsizetype>(lijn.size() - 1, 32)).trimmed();
        } else {
            if (!neemKopOp())
                return std::nullopt;
            kop = lijn.first(std::min<qsizetype>(lijn.size(), 32)).trimmed().toByteArray();
        }
        // Still the end of the previous line when neemKopOp runs, so END:VCALENDAR is included
        // with its line break.
        kopEinde = na;
        regel = na;
    }
    if (!neemKopOp() || eerste || diepte != 0)
        return std::nullopt;
    return uit;
}

} // namespace Agendatekst
