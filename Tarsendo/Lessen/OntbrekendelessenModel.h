#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/OntbrekendeLes.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class Administratie;
class HoofdSchermModel;

// Every decision of the column of lessons not filled in: the store's missing lessons up to now, the
// selected one kept in the list after it was filled in (unless it was cancelled meanwhile), their
// days, the count, and each row's texts and mark. It keeps no state; the selection is the main
// window's.
class OntbrekendelessenModel : public QObject {
    Q_OBJECT

public:
    struct Dag {
        QDateTime dag; // the start of the day
        QList<OntbrekendeLes> lessen;
    };

    static const QString titel;
    static const QString leegtekst;
    static const QString ingevuldHulp;

    OntbrekendelessenModel(HoofdSchermModel& hoofd, Kalender kalender = Kalender::vanHetSysteem(),
                           QObject* ouder = nullptr);

    Administratie& administratie() const;
    const Kalender& kalender() const { return m_kalender; }
    std::optional<OntbrekendeLes> selectie() const;
    void kies(const OntbrekendeLes& les);
    bool gekozen(const OntbrekendeLes& les) const;

    // What the store offers now, newest day first.
    QList<OntbrekendeLes> ontbrekend() const;
    QList<OntbrekendeLes> getoond() const;
    QList<Dag> dagen() const;
    // Of the store's list only: the kept selection does not count.
    QString telling() const;
    bool leeg() const { return getoond().isEmpty(); }

    QString rijtitel(const OntbrekendeLes& les) const;
    QString rijonderschrift(const OntbrekendeLes& les) const;
    // Its record holds something by now.
    bool intussenIngevuld(const OntbrekendeLes& les) const;
    // "Dinsdag 3 november": the day header.
    QString dagtitel(const QDateTime& dag) const;

signals:
    // The store or the selection changed what is shown.
    void gewijzigd();

private:
    QPointer<HoofdSchermModel> m_hoofd;
    Kalender m_kalender;
    std::optional<OntbrekendeLes> m_gekozen;
};
