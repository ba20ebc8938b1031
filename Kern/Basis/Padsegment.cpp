#include "Kern/Basis/Padsegment.h"

using namespace Qt::StringLiterals;

bool Padsegment::isVeilig(const QString& id) {
    if (id.isEmpty() || id == u"."_s || id == u".."_s)
        return false;
    for (const QChar teken : id)
        if (teken == u'/' || teken == u'\\' || teken == u'\0')
            return false;
    return true;
}
