#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Kenmerk.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

class LeerlingficheModel;

// The fixed top of a pupil's record without its drawing: who the pupil is (name, summary, the
// birthday on the day, the characteristics valid now) and where the record can go (the previous and
// next pupil of the list, the pupil's next lesson day). Everything is read anew from the record, the
// store and the clock at each call.
class FichekopModel : public QObject {
    Q_OBJECT

public:
    struct Buurknop {
        std::optional<QString> id;
        QString hulp;
        bool aan() const { return id.has_value(); }
    };
    using Lesdoel = std::pair<Inschrijving, QDateTime>;

    // `kalender` is the user's calendar, in which the birthday and the lesson day are read.
    explicit FichekopModel(LeerlingficheModel& fiche, Kalender kalender = Kalender::vanHetSysteem(),
                           QObject* ouder = nullptr);

    LeerlingficheModel& fiche() const { return m_fiche; }

    QString naam() const;
    bool isNaamloos() const;
    QString samenvatting() const;
    // Only on the pupil's birthday.
    std::optional<QString> verjaardag() const;
    QList<Kenmerk> kenmerken() const;

    Buurknop vorige() const { return buurknop(-1); }
    Buurknop volgende() const { return buurknop(+1); }
    // The name of that pupil in the store ("Naamloze leerling" when empty); nothing for an unknown id.
    std::optional<QString> buurnaam(const QString& leerlingId) const;
    // At an end of the list nothing happens.
    void naarVorige() { naarBuur(-1); }
    void naarVolgende() { naarBuur(+1); }

    // "Naar de les" is there only while the pupil has an enrolment in the year the record shows.
    bool toontNaarDeLes() const;
    // The first day from today up to a week ahead on which one of the pupil's enrolments of the
    // store's year has a lesson hour; that enrolment and now, moved by that many days.
    std::optional<Lesdoel> lesdoel() const;
    QString lesHulp() const;
    void naarDeLes();

    static inline const QString vorigeTekst = QStringLiteral("Vorige leerling");
    static inline const QString volgendeTekst = QStringLiteral("Volgende leerling");
    static inline const QString eersteHulp = QStringLiteral("Dit is de eerste in de lijst");
    static inline const QString laatsteHulp = QStringLiteral("Dit is de laatste in de lijst");
    static inline const QString naarDeLesTekst = QStringLiteral("Naar de les");
    static inline const QString geenLesuurHulp = QStringLiteral("Deze leerling zit nog in geen lesuur");
    static inline const QString lesdagHulp = QStringLiteral("Toon de eerstvolgende lesdag van deze leerling");

signals:
    void gewijzigd();

private:
    Buurknop buurknop(qint64 stap) const;
    void naarBuur(qint64 stap);
    QDateTime nu() const;

    LeerlingficheModel& m_fiche;
    Kalender m_kalender;
};
