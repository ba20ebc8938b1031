/*
 * Carries a cloud error as domain, code and message; the three makers pair each code enum with its
 * own domain, so a code has meaning only together with it.
 */
#include "Wolk/Wolkfout.h"

using namespace Qt::StringLiterals;

// m_what is built from the member, as the parameter has been moved from by then; what() needs
// bytes that live as long as the error.
Wolkfout::Wolkfout(QString domein, int code, QString melding)
    : m_domein(std::move(domein)), m_code(code), m_melding(std::move(melding)), m_what(m_melding.toUtf8()) {}

Wolkfout Wolkfout::databank(Databankcode code, const QString& melding) {
    return {databankdomein(), code, melding};
}

Wolkfout Wolkfout::opslag(Opslagcode code, const QString& melding) {
    return {opslagdomein(), code, melding};
}

Wolkfout Wolkfout::aanmelding(Aanmeldcode code, const QString& melding) {
    return {aanmelddomein(), code, melding};
}

QString Wolkfout::databankdomein() {
    return u"FIRFirestoreErrorDomain"_s;
}
QString Wolkfout::opslagdomein() {
    return u"FIRStorageErrorDomain"_s;
}
QString Wolkfout::aanmelddomein() {
    return u"FIRAuthErrorDomain"_s;
}
