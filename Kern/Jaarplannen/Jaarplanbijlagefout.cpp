/*
 * Builds the Dutch messages for an attachment that is too large or could not be stored, each
 * opening with the file name in curly quotation marks.
 */
#include "Kern/Jaarplannen/Jaarplanbijlagefout.h"

using namespace Qt::StringLiterals;

namespace {

QString aangehaald(const QString& naam) {
    return u'\u201C' + naam + u'\u201D';
}

} // namespace

Jaarplanbijlagefout Jaarplanbijlagefout::teGroot(const QString& bestandsnaam) {
    return Jaarplanbijlagefout(aangehaald(bestandsnaam) + u" is groter dan 25 MB."_s);
}

Jaarplanbijlagefout Jaarplanbijlagefout::nietBewaard(const QString& bestandsnaam, const QString& reden) {
    return Jaarplanbijlagefout(aangehaald(bestandsnaam) + u" kon niet bewaard worden: "_s + reden);
}
