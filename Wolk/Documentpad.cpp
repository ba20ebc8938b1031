/*
 * Splits paths at "/" and refuses a whole path at its first bad segment, and shortens what a
 * message shows of a shared document. The splitting functions throw; the shortening ones only
 * return text.
 */
#include "Wolk/Documentpad.h"

#include "Wolk/Documentopslag.h"
#include "Wolk/Wolkfout.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Documentpad {

bool geldigSegment(const QString& segment) {
    if (segment.isEmpty() || segment == u"."_s || segment == u".."_s) {
        return false;
    }
    for (const QChar teken : segment) {
        if (teken == u'/' || teken == u'\\' || teken == QChar(0)) {
            return false;
        }
    }
    return true;
}

QStringList segmenten(const QString& pad, int code) {
    // -13000 and lower put the error in the storage domain, -12999 and higher in the database's.
    const QString domein = code <= -13000 ? Wolkfout::opslagdomein() : Wolkfout::databankdomein();
    // Empty parts are kept, so "", "/a" and "a//b" are refused.
    const QStringList delen = pad.split(u'/');
    for (const QString& deel : delen) {
        if (!geldigSegment(deel)) {
            throw Wolkfout(domein, code, u"Het pad \u201C%1\u201D is ongeldig."_s.arg(pad));
        }
    }
    return delen;
}

QStringList databanksegmenten(const QString& pad) {
    return segmenten(pad, Wolkfout::ongeldigArgument);
}

QString zonderGedeeldeSleutels(const QString& tekst) {
    // A closing full stop is no part of the id: "deellinks/abc." becomes "deellinks/….", while
    // "a.b" goes whole.
    static const QRegularExpression sleutel(
        u"\\b((?:delingen|deellinks|lesmomentvragen)/)[^/\\s\"\u201C\u201D,;:()]+?(?=\\.?(?:[/\\s\"\u201C\u201D,;:()]|$))"_s);
    QString uit = tekst;
    return uit.replace(sleutel, u"\\1\u2026"_s);
}

QString vermeldbaar(const QString& pad) {
    const qsizetype streep = pad.indexOf(u'/');
    if (streep > 0 && Documentopslag::isGedeeld(pad.left(streep))) {
        // Deeper segments go too, not just the id.
        return pad.left(streep) + u"/\u2026"_s;
    }
    return pad;
}

} // namespace Documentpad
