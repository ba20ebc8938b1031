/*
 * Guards the deletion of an account and runs it as a coroutine against the session. A change of
 * the tick, the busy flag, the sign-in methods or the connection goes out as the one signal
 * gewijzigd, after which a view reads the getters again. The busy flag blocks a second start until
 * the first has ended.
 */
#include "Tarsendo/Instellingen/AccountverwijderingModel.h"

#include "Diensten/Aanmeldingafgebroken.h"
#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"
#include "Tarsendo/Toegang/Accountvereist.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

AccountverwijderingModel::AccountverwijderingModel(Sessie& sessie, const Leerkracht& leerkracht,
                                                   Verbinding& verbinding, std::function<void()> sluit,
                                                   QObject* ouder)
    : QObject(ouder)
    , m_sessie(&sessie)
    , m_leerkracht(leerkracht)
    , m_verbinding(&verbinding)
    , m_sluit(std::move(sluit)) {
    connect(&sessie, &Sessie::aanmeldmethodenGewijzigd, this, &AccountverwijderingModel::gewijzigd);
    connect(&verbinding, &Verbinding::standGewijzigd, this, &AccountverwijderingModel::gewijzigd);
}

bool AccountverwijderingModel::metApple() const {
    return m_sessie && m_sessie->aanmeldmethoden().apple;
}

// No connection object counts as online, as does each state other than offline.
bool AccountverwijderingModel::online() const {
    return !m_verbinding || m_verbinding->stand() != Verbinding::Stand::offline;
}

bool AccountverwijderingModel::kanVerwijderen() const {
    return m_begrepen && !m_bezig && online();
}

QString AccountverwijderingModel::waarschuwing() {
    return u"Alles verdwijnt, op elk toestel: je academies, leerlingen en lessen met hun tekeningen, "
           u"bijlagen en "
           u"opnames, je bibliotheek met de partituren, wat je met collega\u2019s deelt en je deellinks. Dit "
           u"kan "
           u"niet ongedaan gemaakt worden."_s;
}

void AccountverwijderingModel::zetBegrepen(bool begrepen) {
    if (begrepen == m_begrepen)
        return;
    m_begrepen = begrepen;
    emit gewijzigd();
}

void AccountverwijderingModel::sluit() {
    if (m_sluit)
        m_sluit();
}

void AccountverwijderingModel::startVerwijdering(bool metApple) {
    if (!kanVerwijderen() || !m_sessie)
        return;
    m_bezig = true;
    m_fout.clear();
    emit gewijzigd();
    // The lambda captures nothing: its values are parameters, which the coroutine frame keeps
    // across co_await, while captures would go with the temporary lambda.
    [](QPointer<AccountverwijderingModel> zelf, QPointer<Sessie> sessie, bool metApple) -> QCoro::Task<> {
        std::optional<QString> melding;
        bool afgebroken = false;
        // Without a signed-in teacher the session deletes nothing and says nothing: that is no success.
        melding = Accountvereist::ontbreekt(sessie);
        try {
            if (!melding && metApple) {
                QCoro::Task<> taak = sessie->verwijderAccountMetAppleViaWeb();
                co_await std::move(taak);
            } else if (!melding) {
                QCoro::Task<> taak = sessie->verwijderAccount();
                co_await std::move(taak);
            }
        } catch (const Aanmeldingafgebroken&) {
            // Breaking off the sign-in is no error: no message appears and the sheet stays open.
            afgebroken = true;
        } catch (...) {
            // current_exception gives the exception only while this handler runs, so the text is
            // made here.
            melding = Sessie::foutmelding(std::current_exception());
        }
        // The model may have been destroyed during the wait; the QPointer is then null.
        if (!zelf)
            co_return;
        if (!melding && !afgebroken) {
            // The callback may destroy this model, hence the second look at zelf before its fields
            // are touched.
            zelf->sluit();
            if (!zelf)
                co_return;
        } else if (melding) {
            zelf->m_fout = *melding;
        }
        zelf->m_bezig = false;
        emit zelf->gewijzigd();
    }(this, m_sessie, metApple);
}
