/*
 * Holds the message and whether its popover is open, and announces changes to both. Text from the
 * host raises `gewijzigd` alone, typed text first `tekstGewijzigd`; a text equal to the current
 * one raises nothing, so a host that hands typed text straight back starts no loop.
 */
#include "Tarsendo/Onderdelen/MailberichtknopModel.h"

using namespace Qt::StringLiterals;

MailberichtknopModel::MailberichtknopModel(const QString& tekst, QObject* ouder)
    : QObject(ouder), m_tekst(tekst) {}

void MailberichtknopModel::zetTekst(const QString& tekst) {
    if (tekst == m_tekst)
        return;
    m_tekst = tekst;
    emit gewijzigd();
}

void MailberichtknopModel::typ(const QString& tekst) {
    if (tekst == m_tekst)
        return;
    m_tekst = tekst;
    emit tekstGewijzigd(m_tekst);
    emit gewijzigd();
}

bool MailberichtknopModel::heeftBericht() const {
    return !m_tekst.trimmed().isEmpty();
}

QString MailberichtknopModel::symbool() const {
    return heeftBericht() ? u"envelope.fill"_s : u"envelope"_s;
}

QString MailberichtknopModel::tooltip() const {
    return heeftBericht() ? u"Het woordje voor de mail: "_s + m_tekst
                          : u"Een woordje klaarzetten voor de mail over deze les"_s;
}

void MailberichtknopModel::klik() {
    m_open = !m_open;
    emit gewijzigd();
}

void MailberichtknopModel::gesloten() {
    // After a closing `klik` the state is already false, and the popover's own report stays
    // silent.
    if (!m_open)
        return;
    m_open = false;
    emit gewijzigd();
}
