/*
 * Gathers digits from taps and key presses through one path, tik(), and judges the code once it is
 * full. A right code clears the account's count and unlocks; a wrong one is counted and ends in a
 * message or, with no attempts left, in a sign-out. The view follows through gewijzigd, and
 * verkeerd comes only after a wrong code that leaves attempts.
 */
#include "Tarsendo/Toegang/Codeinvoer.h"

#include "Kern/Account/Ontgrendelcode.h"
#include "Kern/Account/Slot.h"

using namespace Qt::StringLiterals;

Codeinvoer::Codeinvoer(Slot& slot, Voorkeuren& voorkeuren, Accountbron account, std::function<void()> meldAf,
                       QObject* ouder)
    : QObject(ouder)
    , m_slot(slot)
    , m_voorkeuren(voorkeuren)
    , m_account(std::move(account))
    , m_meldAf(std::move(meldAf)) {}

void Codeinvoer::tik(QChar cijfer) {
    if (cijfer < u'0' || cijfer > u'9' || m_ingetikt.size() >= lengte)
        return;
    m_ingetikt.append(cijfer);
    m_fout.clear();
    if (m_ingetikt.size() < lengte) {
        emit gewijzigd();
        return;
    }
    const std::optional<Leerkracht> leerkracht = m_account();
    if (!leerkracht) {
        emit gewijzigd();
        return;
    }
    const bool goed = Ontgrendelcode::klopt(m_ingetikt, *leerkracht);
    // Emptied before a signal goes out, so listeners already see aantal() at 0 and the next digit
    // starts a new code.
    m_ingetikt.clear();
    if (goed) {
        Slot::wisPogingen(m_voorkeuren, leerkracht->id);
        emit gewijzigd();
        m_slot.ontgrendel();
        return;
    }
    // When telPoging gives one less than Slot::pogingen, over is 1 and the singular message shows;
    // when it gives the same number, over is 0 and the teacher is signed out.
    const int over = Slot::pogingen - Slot::telPoging(m_voorkeuren, leerkracht->id);
    if (over <= 0) {
        emit gewijzigd();
        meldAfBevestigd();
        return;
    }
    m_fout = over == 1 ? u"Verkeerde code. Nog 1 poging, daarna word je afgemeld."_s
                       : u"Verkeerde code. Nog %1 pogingen."_s.arg(over);
    emit gewijzigd();
    emit verkeerd();
}

void Codeinvoer::wisLaatste() {
    if (m_ingetikt.isEmpty())
        return;
    m_ingetikt.chop(1);
    emit gewijzigd();
}

bool Codeinvoer::toetsIngedrukt(int toets, const QString& tekst, bool herhaling) {
    if (herhaling)
        return false;
    if (toets == Qt::Key_Backspace || toets == Qt::Key_Delete) {
        wisLaatste();
        return true;
    }
    if (tekst.isEmpty())
        return false;
    const QChar eerste = tekst.front();
    if (eerste < u'0' || eerste > u'9')
        return false;
    tik(eerste);
    return true;
}

void Codeinvoer::meldAfBevestigd() {
    // The count is cleared before m_meldAf runs, while m_account can still name the teacher it
    // belongs to.
    if (const std::optional<Leerkracht> leerkracht = m_account())
        Slot::wisPogingen(m_voorkeuren, leerkracht->id);
    if (m_meldAf)
        m_meldAf();
}
