#include "Kern/Account/Slot.h"

#include "Kern/Basis/Voorkeuren.h"

using namespace Qt::StringLiterals;

namespace {
QString pogingsleutel(const QString& uid) {
    return u"slot.pogingen."_s + uid;
}
} // namespace

Slot::Slot(const Klok& klok, QObject* ouder) : QObject(ouder), m_klok(klok) {}

void Slot::zetDicht(bool dicht) {
    if (dicht == m_dicht)
        return;
    m_dicht = dicht;
    emit dichtGewijzigd(dicht);
}

void Slot::gaatWeg() {
    m_naarAchtergrond = m_klok.nu();
}

void Slot::komtTerug() {
    if (m_naarAchtergrond && m_naarAchtergrond->msecsTo(m_klok.nu()) / 1000.0 >= wachttijd)
        vergrendel();
    m_naarAchtergrond.reset();
}

QString Slot::naAanmeldenSleutel() {
    return u"slot.naAanmelden"_s;
}

int Slot::telPoging(Voorkeuren& voorkeuren, const QString& uid) {
    const int aantal = int(voorkeuren.geheel(pogingsleutel(uid)).value_or(0)) + 1;
    voorkeuren.zet(pogingsleutel(uid), aantal);
    return aantal;
}

void Slot::wisPogingen(Voorkeuren& voorkeuren, const QString& uid) {
    voorkeuren.verwijder(pogingsleutel(uid));
}
