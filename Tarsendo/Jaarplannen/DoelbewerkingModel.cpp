/*
 * Keeps a working copy of a goal's text, code and `rubriek`, filled once in the constructor and
 * written to the administration only by `bewaar()`. The setters change just that copy and signal
 * when a value really differs. The titles do not use the copy: they look the goal up again at each
 * call, so an unsaved code does not show in the heading.
 */
#include "Tarsendo/Jaarplannen/DoelbewerkingModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Jaarplannen/Doelrubriek.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"
#include "Tarsendo/Jaarplannen/LeerplandoelbeheerModel.h"

using namespace Qt::StringLiterals;

DoelbewerkingModel::DoelbewerkingModel(Administratie& administratie, Doelbewerking bewerking, QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_bewerking(std::move(bewerking)) {
    // For a new goal, or an id that is not found, the fields keep their initial values.
    if (const std::optional<Onderwijsdoel> doel = huidigDoel()) {
        m_tekst = doel->tekst;
        m_code = doel->code;
        m_rubriek = doel->rubriek;
    }
}

// Searches the official goals only, so the id of an own goal gives nothing here, while
// `huidigDoel()` asks the source for the goal by id without that limit.
std::optional<Onderwijsdoel> DoelbewerkingModel::officieelDoel() const {
    const Doelenbron* bron = m_administratie.doelenbron();
    if (m_bewerking.geval != Doelbewerking::Geval::doel || !bron)
        return std::nullopt;
    for (const Onderwijsdoel& doel : bron->officieleDoelen())
        if (doel.id == m_bewerking.id)
            return doel;
    return std::nullopt;
}

std::optional<Onderwijsdoel> DoelbewerkingModel::huidigDoel() const {
    const Doelenbron* bron = m_administratie.doelenbron();
    if (m_bewerking.geval != Doelbewerking::Geval::doel || !bron)
        return std::nullopt;
    return bron->doelMetId(m_bewerking.id);
}

QString DoelbewerkingModel::titel() const {
    if (m_bewerking.geval == Doelbewerking::Geval::nieuw)
        return u"Eigen doel"_s;
    const std::optional<Onderwijsdoel> doel = huidigDoel();
    return doel ? u"Doel "_s + doel->code : u"Doel"_s;
}

QString DoelbewerkingModel::ondertitel() const {
    if (m_bewerking.geval == Doelbewerking::Geval::nieuw) {
        QString uit = LeerplandoelbeheerModel::graadlabel(m_bewerking.graad);
        if (m_bewerking.richting)
            uit += u" · "_s + richtingslabel(*m_bewerking.richting);
        return uit;
    }
    const std::optional<Onderwijsdoel> doel = huidigDoel();
    // The empty text makes `Doelbewerker` leave the subtitle out.
    if (!doel)
        return {};
    return LeerplandoelbeheerModel::graadlabel(doel->graad) + u" · "_s + rubrieknaam(doel->rubriek);
}

QString DoelbewerkingModel::kaarttitel() const {
    return isOfficieel() ? u"Jouw tekst"_s : u"Doel"_s;
}

// The order must stay that of `rubrieknamen()`, because the editor uses the position in this list
// as the value for `zetRubriek()`.
QStringList DoelbewerkingModel::rubriekkeuzes() const {
    QStringList uit;
    const QStringList& namen = Onderwijsdoelen::rubrieknamen();
    for (qsizetype i = 0; i < namen.size(); ++i)
        uit.append(rubrieknaam(i, namen));
    return uit;
}

void DoelbewerkingModel::zetTekst(const QString& tekst) {
    if (tekst == m_tekst)
        return;
    m_tekst = tekst;
    emit gewijzigd();
}

void DoelbewerkingModel::zetCode(const QString& code) {
    if (code == m_code)
        return;
    m_code = code;
    emit gewijzigd();
}

void DoelbewerkingModel::zetRubriek(qint64 rubriek) {
    if (rubriek == m_rubriek)
        return;
    m_rubriek = rubriek;
    emit gewijzigd();
}

// An official goal may be saved with an empty text. An own goal needs more than white space: "  "
// is trimmed to nothing and refused. The code is not checked.
bool DoelbewerkingModel::kanBewaren() const {
    return isOfficieel() || !m_tekst.trimmed().isEmpty();
}

void DoelbewerkingModel::bewaar() {
    if (!kanBewaren())
        return;
    // A new goal comes first, as it has no id to write to. For an official goal only the text is
    // passed on; an existing own goal gets all three values. The text goes along untrimmed, since
    // trimming serves only the check.
    if (m_bewerking.geval == Doelbewerking::Geval::nieuw)
        m_administratie.voegEigenDoelToe(m_bewerking.graad, m_bewerking.richting, m_rubriek, m_code, m_tekst);
    else if (isOfficieel())
        m_administratie.zetEigenTekst(m_bewerking.id, m_tekst);
    else
        m_administratie.pasEigenDoelAan(m_bewerking.id, m_code, m_tekst, m_rubriek);
}
