#include "Kern/Account/Slot.h"

#include "Kern/Basis/Padsegment.h"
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

void Slot::zetNaarAchtergrond(std::optional<QDateTime> moment, qint64 verstreken) {
    m_wegOp = verstreken;
    if (moment == m_naarAchtergrond)
        return;
    m_naarAchtergrond = std::move(moment);
    emit naarAchtergrondGewijzigd();
}

void Slot::gaatWeg() {
    zetNaarAchtergrond(m_klok.nu(), m_klok.verstreken());
}

void Slot::komtTerug() {
    if (!m_naarAchtergrond)
        return;
    if (double(m_klok.verstreken() - m_wegOp) / 1000.0 >= wachttijd)
        vergrendel();
    zetNaarAchtergrond(std::nullopt, 0);
}

QString Slot::naAanmeldenSleutel() {
    return u"slot.naAanmelden"_s;
}

int Slot::telPoging(Voorkeuren& voorkeuren, const QString& uid) {
    // Counting nowhere would allow endless guesses: such an account signs out at the first wrong code.
    if (!Padsegment::isVeilig(uid))
        return pogingen;
    const int aantal = int(voorkeuren.geheel(pogingsleutel(uid)).value_or(0)) + 1;
    voorkeuren.zet(pogingsleutel(uid), aantal);
    // On disk before the keypad answers: quitting or being killed after a wrong code gains no tries.
    voorkeuren.bewaarNu();
    return aantal;
}

void Slot::wisPogingen(Voorkeuren& voorkeuren, const QString& uid) {
    if (!Padsegment::isVeilig(uid))
        return;
    voorkeuren.verwijder(pogingsleutel(uid));
    voorkeuren.bewaarNu();
}
