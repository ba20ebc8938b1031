#pragma once

#include "Kern/Leerlingen/Lesmomentkeuze.h"
#include "Kern/Lessen/Lesmomentblok.h"
#include "Kern/Lessen/Lesmomentvraag.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Administratie;

// The sheet "Antwoord van de leerling": the hours a family ticked and preferred, those gone from the
// timetable since, its remark, what the pupil's enrolments hold now, and taking the answer over or
// withdrawing the request. Qt Core only; everything but the names works on the store's current copy
// of the request.
class LesmomentantwoordbladModel : public QObject {
    Q_OBJECT

public:
    // One enrolment's current moments; the subject only where there are two or more enrolments.
    struct Vakrij {
        std::optional<QString> vak;
        QList<Lesmomentblok> blokken;
    };

    static const QString naam;
    static const QString geenGekozen;
    static const QString intrekhulp;

    LesmomentantwoordbladModel(Administratie& administratie, Lesmomentvraag vraag,
                               std::function<void()> sluit, QObject* ouder = nullptr);

    const Lesmomentvraag& vraag() const { return m_vraag; }
    // The store's copy, else the one handed over.
    Lesmomentvraag huidige() const;

    QString leerlingnaam() const;
    // "Ann Peeters · ingevuld op 3 oktober 18:20".
    QString ondertitel() const;

    QList<Lesmomentblok> gekozen() const;
    // "di 17:30, do 18:00 staan niet meer in het rooster en vallen weg."; none when nothing went.
    std::optional<QString> verdwenen() const;
    std::optional<QString> opmerking() const;
    bool notitie() const { return m_notitie; }
    void zetNotitie(bool notitie);
    QString notitielabel() const;

    QList<Vakrij> vakken() const;
    QString uitleg() const;

    bool kanOvernemen() const;
    void overnemen();
    void later();
    void trekIn();

signals:
    void gewijzigd();

private:
    QDateTime nu() const;
    void sluit();

    QPointer<Administratie> m_administratie;
    Lesmomentvraag m_vraag;
    std::function<void()> m_sluit;
    bool m_notitie = true;
};
