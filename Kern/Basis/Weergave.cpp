/*
 * Builds each text as a new string, so no result depends on how long its arguments live.
 */
#include "Kern/Basis/Weergave.h"

#include <QTextBoundaryFinder>

namespace Weergave {

QString aangehaald(QStringView waarde) {
    return QChar(0x2018) + waarde.toString() + QChar(0x2019);
}

QString metLabel(QStringView label, QStringView waarde) {
    return label.toString() + labelscheiding.toString() + waarde.toString();
}

QString inEenRegel(const QStringList& delen, QStringView tussen) {
    QStringList nietLeeg;
    for (const QString& deel : delen) {
        if (!deel.isEmpty())
            nietLeeg.append(deel);
    }
    return nietLeeg.join(tussen);
}

QString metHoofdletter(QStringView tekst) {
    if (tekst.isEmpty())
        return {};
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst.data(), tekst.size());
    qsizetype einde = grenzen.toNextBoundary();
    // Without a boundary the finder gives -1, and the whole text is upper-cased. Otherwise the cut
    // falls after a full grapheme: an "é" stored as "e" plus a combining accent is cut at 2, not
    // at 1.
    if (einde <= 0)
        einde = tekst.size();
    return tekst.first(einde).toString().toUpper() + tekst.sliced(einde).toString();
}

} // namespace Weergave
