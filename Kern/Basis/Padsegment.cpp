/*
 * Checks names by refusing a few forms, and paths by checking each part as a name.
 */
#include "Kern/Basis/Padsegment.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

bool Padsegment::isVeilig(const QString& id) {
    if (id.isEmpty() || id == u"."_s || id == u".."_s)
        return false;
    for (const QChar teken : id)
        if (teken == u'/' || teken == u'\\' || teken == u'\0')
            return false;
    return true;
}

bool Padsegment::isVeiligPad(const QString& pad) {
    // Empty parts are kept, so "/a", "a//b" and "" are all refused.
    const QStringList segmenten = pad.split(u'/');
    return std::all_of(segmenten.cbegin(), segmenten.cend(), &Padsegment::isVeilig);
}
