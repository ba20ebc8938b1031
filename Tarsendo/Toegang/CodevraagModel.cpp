/*
 * Holds the answer to the code question and saves it. Accepted changes to fields and ticks end in
 * naWijziging(), which follows the mismatch and signals the view. bewaar() takes a copy of the
 * answer and stores it through the session in a coroutine, the switches first and the code last,
 * and ends in mislukt() with a message or in sluit(). The model and the session are held by
 * pointers that turn null, since either can go while a save waits.
 */
#include "Tarsendo/Toegang/CodevraagModel.h"

#include "Diensten/Sessie.h"
#include "Kern/Account/Ontgrendelcode.h"
#include "Tarsendo/Toegang/Accountvereist.h"

#include <QCoro/QCoroTask>

#include <algorithm>

using namespace Qt::StringLiterals;

CodevraagModel::CodevraagModel(Sessie& sessie, const Leerkracht& leerkracht, std::function<void()> sluit,
                               QObject* ouder)
    : QObject(ouder), m_sessie(&sessie), m_leerkracht(leerkracht), m_sluit(std::move(sluit)) {
    for (Omgeving omgeving : Omgevingen::alle())
        if (leerkracht.codeslotAan(omgeving))
            m_gevraagd.insert(omgeving);
}

bool CodevraagModel::teBeantwoorden(const Leerkracht& leerkracht) {
    return !leerkracht.ontgrendelcode && leerkracht.wilCodeslot();
}

QString CodevraagModel::cijfersVan(const QString& tekst) {
    QString uit;
    int aantal = 0;
    // Goes by code point, so a digit stored as a surrogate pair counts once. For example a1b2-345
    // gives 1234: the letters and the dash drop out, and the 5 falls past the limit.
    for (char32_t teken : QStringView(tekst).toUcs4()) {
        if (aantal == lengte)
            break;
        const QChar::Category soort = QChar::category(teken);
        if (soort == QChar::Number_DecimalDigit || soort == QChar::Number_Other ||
            soort == QChar::Number_Letter) {
            uit += QString::fromUcs4(&teken, 1);
            ++aantal;
        }
    }
    return uit;
}

QString CodevraagModel::verschilmelding() {
    return u"De twee codes zijn niet dezelfde."_s;
}

bool CodevraagModel::klaar() const {
    return leeg() || (Ontgrendelcode::isGeldig(m_code) && m_herhaling == m_code);
}

// With the code 1234, a repetition of 124 is still unfinished and stays quiet, while 1243 is a
// mismatch.
bool CodevraagModel::verschil() const {
    return !leeg() && m_herhaling.size() == lengte && m_herhaling != m_code;
}

QString CodevraagModel::melding() const {
    return verschil() ? verschilmelding() : m_fout;
}

QString CodevraagModel::titel() const {
    return alsBlad() ? u"Je code wijzigen"_s : u"Kies een code"_s;
}

QString CodevraagModel::uitleg() const {
    return u"Verzin zelf een code van %1 cijfers; je krijgt ze van niemand. Ze is er voor wanneer je vergeet "
           u"af "
           u"te melden op een tablet of computer die je met collega\u2019s deelt, of op een computer van "
           u"school. "
           u"Wie de app daarna opent of het toestel uit de sluimer haalt, moet eerst deze code intikken "
           u"\u2014 zo "
           u"komt niemand anders in je lessen."_s.arg(lengte);
}

QString CodevraagModel::veldlabel() const {
    return alsBlad() ? u"%1 cijfers"_s.arg(lengte) : u"Je nieuwe code"_s;
}

QString CodevraagModel::hoofdknoptekst() const {
    return alsBlad() ? u"Bewaren"_s : u"Aan de slag"_s;
}

QString CodevraagModel::tweedeknoptekst() const {
    return alsBlad() ? u"Annuleer"_s : u"Afmelden"_s;
}

QString CodevraagModel::vinkjetekst(Omgeving omgeving) {
    return omgeving == Omgeving::ipad ? u"Op een tablet"_s : u"Op deze computer"_s;
}

void CodevraagModel::zetCode(const QString& tekst) {
    m_code = cijfersVan(tekst);
    m_fout.clear();
    naWijziging();
}

void CodevraagModel::zetHerhaling(const QString& tekst) {
    m_herhaling = cijfersVan(tekst);
    m_fout.clear();
    naWijziging();
}

void CodevraagModel::zetGevraagd(Omgeving omgeving, bool aan) {
    // Ticks are refused during a save, whose list of switches is already taken, and in the sheet,
    // which stores only the code.
    if (m_bezig || alsBlad() || m_gevraagd.contains(omgeving) == aan)
        return;
    if (aan)
        m_gevraagd.insert(omgeving);
    else
        m_gevraagd.erase(omgeving);
    naWijziging();
}

void CodevraagModel::zetVeld(std::optional<Codeveld> veld) {
    m_veld = veld;
}

void CodevraagModel::naWijziging() {
    const bool nu = verschil();
    // Only the step into a mismatch moves the focus and shakes; leaving it is quiet.
    if (nu && !m_verschil) {
        // With the code 1234, completing the repetition as 1243 raises m_schud from 0 to 1.
        // Editing the code to 1235 then stays a mismatch throughout, so m_schud stays 1.
        m_veld = Codeveld::herhaling;
        ++m_schud;
    }
    m_verschil = nu;
    emit gewijzigd();
}

void CodevraagModel::mislukt(const QString& melding) {
    m_fout = melding;
    m_veld = Codeveld::code;
    // A count rather than a flag: the view compares it with the last one it played, so a second
    // failure in a row shakes again. m_bezig drops before the signal, so the view can enable the
    // button in the same pass.
    ++m_schud;
    m_bezig = false;
    emit gewijzigd();
}

QList<QPair<Omgeving, bool>> CodevraagModel::wissels(const Leerkracht& leerkracht,
                                                     const std::set<Omgeving>& gevraagd) {
    QList<QPair<Omgeving, bool>> lijst;
    for (Omgeving omgeving : Omgevingen::alle())
        if (gevraagd.contains(omgeving) != leerkracht.codeslotAan(omgeving))
            lijst.append({omgeving, gevraagd.contains(omgeving)});
    // If the record has the tablet on and this computer off, and only the computer is ticked, the
    // list starts as tablet off, computer on and is sorted to computer on, tablet off. Between the
    // two saves both are then on, rather than neither.
    std::stable_sort(lijst.begin(), lijst.end(),
                     [](const auto& a, const auto& b) { return a.second && !b.second; });
    return lijst;
}

void CodevraagModel::sluit() {
    if (m_sluit)
        m_sluit();
}

void CodevraagModel::bewaar() {
    // Return in the repetition reaches here as well: one save at a time.
    if (m_bezig || !klaar())
        return;
    const QString code = m_code;
    const bool metPlatformen = !alsBlad();
    const QList<QPair<Omgeving, bool>> lijst =
        metPlatformen ? wissels(m_leerkracht, m_gevraagd) : QList<QPair<Omgeving, bool>>();
    // With nothing ticked at the gate the code fields are off, so whatever is still in them is not
    // stored.
    const bool zonderCode = metPlatformen && m_gevraagd.empty();
    m_bezig = true;
    m_fout.clear();
    emit gewijzigd();
    // The lambda captures nothing on purpose: the coroutine keeps its parameters while it waits,
    // but captures would be gone with the lambda at the end of this statement. The copied code
    // also means that later typing does not change what is stored.
    [](QPointer<CodevraagModel> zelf, QPointer<Sessie> sessie, QList<QPair<Omgeving, bool>> lijst,
       bool zonderCode, QString code) -> QCoro::Task<> {
        std::optional<QString> melding;
        try {
            melding = Accountvereist::ontbreekt(sessie);
            for (const auto& [omgeving, aan] : lijst) {
                if (melding)
                    break;
                QCoro::Task<> slot = sessie->bewaarSlot(aan, omgeving);
                co_await std::move(slot);
                // Asked again after each switch, because the sign-in can end during the wait. A
                // message stops the remaining switches and the code.
                melding = Accountvereist::ontbreekt(sessie);
            }
            if (!melding && !zonderCode) {
                QCoro::Task<> bewaren = sessie->bewaarOntgrendelcode(code);
                co_await std::move(bewaren);
            }
        } catch (...) {
            melding = Sessie::foutmelding(std::current_exception());
        }
        if (!zelf)
            co_return;
        if (melding) {
            zelf->mislukt(*melding);
            co_return;
        }
        zelf->sluit();
        // The close action may have taken the model with it, so the pointer is tested again before
        // its fields are touched.
        if (!zelf)
            co_return;
        zelf->m_bezig = false;
        emit zelf->gewijzigd();
    }(this, m_sessie, lijst, zonderCode, code);
}
