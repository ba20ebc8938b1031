#pragma once

#include "Kern/Academies/Schooljaar.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>

class Administratie;

// The card in the place of a year's lesson hours while it has none: whether last year has a weekly
// timetable to take over without pupils, and the way to the week timetable that the showing screen
// supplies. What happens after a take-over is the screen's business, through `klaar`.
class RoosterovernemingModel : public QObject {
    Q_OBJECT

public:
    // An action of the showing screen: one that returns a task is awaited, a plain one has finished
    // when it returns.
    class Actie {
    public:
        Actie() = default;
        template <typename F>
        requires std::invocable<F&> &&(!std::same_as<std::remove_cvref_t<F>, Actie>)Actie(F f) {
            if constexpr (std::same_as<std::invoke_result_t<F&>, QCoro::Task<>>)
                m_taak = std::move(f);
            else
                m_taak = [f = std::function<void()>(std::move(f))] { return meteen(f); };
        }
        QCoro::Task<> operator()() const;

    private:
        static QCoro::Task<> meteen(std::function<void()> f);

        std::function<QCoro::Task<>()> m_taak;
    };

    RoosterovernemingModel(Administratie& administratie, Schooljaar jaar, QString uitleg,
                           std::optional<QString> weekroosterknop, Actie naarWeekrooster, Actie klaar,
                           QObject* ouder = nullptr);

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

    // Takes last year's weekly hours over, then awaits `klaar`; nothing while busy. When a year cannot
    // be read, or the store refuses a copy meanwhile, `klaar` is not run: `fout` says so and the
    // button stays for another try, which copies only what is still missing.
    QCoro::Task<> neemOver();
    const std::optional<QString>& fout() const { return m_fout; }
    // Awaits the screen's way to the week timetable; nothing while busy.
    QCoro::Task<> naarWeekrooster();

signals:
    void gewijzigd();

private:
    Administratie& m_administratie;
    Schooljaar m_jaar;
    QString m_uitleg;
    std::optional<QString> m_weekroosterknop;
    Actie m_naarWeekrooster;
    Actie m_klaar;
    std::optional<bool> m_vorigHeeftRooster;
    bool m_bezig = false;
    std::optional<QString> m_fout;
    quint64 m_controle = 0;
};
