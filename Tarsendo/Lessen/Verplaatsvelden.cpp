/*
 * Lays out the day, begin, end and room fields and ties them to the move model. Times pass through
 * NieuwLesmomentModel both ways, as the fields work with date-times and the model with minutes
 * after midnight. Edits of the times and room go into the model directly, while the day leaves as
 * a signal. toon() brings the model's values back into the fields.
 */
#include "Tarsendo/Lessen/Verplaatsvelden.h"

#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"
#include "Tarsendo/Lessen/VerplaatsformulierModel.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Hoogstens.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

Verplaatsvelden::Verplaatsvelden(VerplaatsformulierModel& model, const QString& dagnaam,
                                 const QDateTime& dagBeginBij, qint64 standaardBegin,
                                 const QString& lokaalhint, QWidget* ouder)
    : Deel(u"Naar"_s, u"calendar.badge.clock"_s, ouder), m_model(model) {
    setObjectName(u"naar"_s);
    const Kalender& kalender = model.kalender();
    // The empty day field itself shows "DD/MM/JJJJ" until a day is chosen.
    m_dag = new Optioneeldatumveld(std::nullopt, false, dagBeginBij);
    m_dag->setObjectName(dagnaam);
    m_begin = new Optioneeldatumveld(NieuwLesmomentModel::datumVanMinuut(model.beginMinuut(), kalender), true,
                                     NieuwLesmomentModel::datumVanMinuut(standaardBegin, kalender));
    m_begin->setObjectName(u"begin"_s);
    // The value is the model's end; the last argument is only where an empty field starts. With a
    // standaardBegin of 840 (14:00) that is 900, or 15:00.
    m_einde = new Optioneeldatumveld(NieuwLesmomentModel::datumVanMinuut(model.eindMinuut(), kalender), true,
                                     NieuwLesmomentModel::datumVanMinuut(standaardBegin + 60, kalender));
    m_einde->setObjectName(u"einde"_s);
    m_lokaal = Tekstveld::kaalVeld(lokaalhint);
    m_lokaal->setObjectName(u"lokaal"_s);
    voegToe(new Formregel(u"Dag"_s, hoogstens(m_dag), false, true));
    voegToe(new Formregel(u"Begint om"_s, m_begin));
    voegToe(new Formregel(u"Eindigt om"_s, m_einde));
    voegToe(new Formregel(u"Lokaal"_s, m_lokaal));

    VerplaatsformulierModel* m = &model;
    // The capture copies the calendar, although the local name is a reference, so the handler does
    // not depend on the constructor's variables. An emptied field passes on as no day, which makes
    // the move impossible again.
    connect(m_dag, &Optioneeldatumveld::waardeGewijzigd, this, [this, kalender](std::optional<QDateTime> d) {
        emit dagGewijzigd(d ? std::optional(kalender.dag(*d)) : std::nullopt);
    });
    // The model is the context object: Qt drops the connection when the model is destroyed, so the
    // bare pointer in the handler is not used after that.
    connect(m_begin, &Optioneeldatumveld::waardeGewijzigd, m, [m, kalender](std::optional<QDateTime> t) {
        m->zetBeginMinuut(NieuwLesmomentModel::minuutVanDatum(t, kalender));
    });
    connect(m_einde, &Optioneeldatumveld::waardeGewijzigd, m, [m, kalender](std::optional<QDateTime> t) {
        m->zetEindMinuut(NieuwLesmomentModel::minuutVanDatum(t, kalender));
    });
    // textEdited fires for the user's typing only, not for setText(), so text put in by the
    // program does not come back to the model as an edit.
    connect(m_lokaal, &QLineEdit::textEdited, m, &VerplaatsformulierModel::zetLokaal);
}

void Verplaatsvelden::zetStandaardBegin(qint64 minuut) {
    const Kalender& kalender = m_model.kalender();
    // Moves only the starting points of empty fields; the model's begin and end stay as they are.
    m_begin->zetBeginBij(NieuwLesmomentModel::datumVanMinuut(minuut, kalender));
    m_einde->zetBeginBij(NieuwLesmomentModel::datumVanMinuut(minuut + 60, kalender));
}

void Verplaatsvelden::toon() {
    const Kalender& kalender = m_model.kalender();
    // The day is absent here because the shared model has none; it lives in the sheet's own model.
    // The begin matters even when only the begin was typed: the end may have followed it.
    m_begin->zetWaarde(NieuwLesmomentModel::datumVanMinuut(m_model.beginMinuut(), kalender));
    m_einde->zetWaarde(NieuwLesmomentModel::datumVanMinuut(m_model.eindMinuut(), kalender));
    Tekstveld::zetTekst(m_lokaal, m_model.lokaal());
}
