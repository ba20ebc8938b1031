#pragma once

#include "Kern/Academies/Schooljaar.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Administratie;

// The card in the place of a year's lesson hours while it has none: whether last year has a weekly
// timetable to take over without pupils, and the way to the week timetable that the showing screen
// supplies. What happens after a take-over is the screen's business, through `klaar`.
class RoosterovernemingModel : public QObject {
    Q_OBJECT

public:
    RoosterovernemingModel(Administratie& administratie, Schooljaar jaar, QString uitleg,
                           std::optional<QString> weekroosterknop, std::function<void()> naarWeekrooster,
                           std::function<void()> klaar, QObject* ouder = nullptr);

    Schooljaar jaar() const { return m_jaar; }
    Schooljaar vorigJaar() const { return Schooljaar{m_jaar.startJaar - 1}; }
    // A new year checks last year again; a check still running for the former year is dropped.
    void zetJaar(Schooljaar jaar);
    // Asks the store whether last year has weekly hours; the card starts it when first shown.
    QCoro::Task<> controleer();

    // None while the check runs.
    const std::optional<bool>& vorigHeeftRooster() const { return m_vorigHeeftRooster; }
    bool bezig() const { return m_bezig; }

    QString titel() const;
    // The explanation under the title; none while checking.
    std::optional<QString> tekst() const;
    QString overneemtitel() const;
    bool toontOverneemknop() const { return m_vorigHeeftRooster.value_or(false); }
    // The caption of the week-timetable button while it is offered.
    std::optional<QString> weekroosterknop() const;

    // Takes last year's weekly hours over, then runs `klaar`; nothing while busy. When a year cannot
    // be read nothing is copied and `fout` says so.
    QCoro::Task<> neemOver();
    const std::optional<QString>& fout() const { return m_fout; }
    void naarWeekrooster();

signals:
    void gewijzigd();

private:
    Administratie& m_administratie;
    Schooljaar m_jaar;
    QString m_uitleg;
    std::optional<QString> m_weekroosterknop;
    std::function<void()> m_naarWeekrooster;
    std::function<void()> m_klaar;
    std::optional<bool> m_vorigHeeftRooster;
    bool m_bezig = false;
    std::optional<QString> m_fout;
    quint64 m_controle = 0;
};
