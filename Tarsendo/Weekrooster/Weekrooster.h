#pragma once

#include "Kern/Basis/Weekdag.h"
#include "Tarsendo/Weekrooster/Roostermaten.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class Administratie;
class Academiefilter;
class Dagkolom;
class Filterpil;
class Lesuurblad;
class Placeholder;
class Roosterkeuzepil;
class Meldinglaag;
class QLabel;
class QScrollArea;
class QStackedWidget;
class Roosterkop;
class Tijdkolom;
class Uurplaatsing;
class Vakvraag;
class Verwijderingsvraag;
class Voorkeuren;
class WeekroosterModel;

// The week timetable: a bar of filters and the place of new hours, the seven days of the school
// year's weekly hours from 07:00 to 23:00, and the print control below.
class Weekrooster : public QWidget {
    Q_OBJECT

public:
    // `voorkeuren` keeps the width of the hour sheet's drag list; without it the sheet forgets it.
    explicit Weekrooster(Administratie& administratie, QWidget* ouder = nullptr,
                         Voorkeuren* voorkeuren = nullptr);
    // On a model of the caller's, which outlives the screen.
    explicit Weekrooster(WeekroosterModel& model, QWidget* ouder = nullptr, Voorkeuren* voorkeuren = nullptr);

    WeekroosterModel& model() const { return *m_model; }
    Dagkolom* dagkolom(Weekdag dag) const;
    const Roostermaten& maten() const { return m_maten; }
    Verwijderingsvraag& vraag() const { return *m_vraag; }
    Vakvraag& vakvraag() const { return *m_vakvraag; }
    // The notice, laid over the top of the grid.
    QLabel* meldinglabel() const;
    QLabel* telling() const { return m_telling; }
    // The sheet of the hour being edited, while it is open.
    Lesuurblad* blad() const;
    Roosterkeuzepil* plaatspil() const { return m_plaatspil; }

protected:
    void showEvent(QShowEvent*) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void bouw();
    QWidget* bouwBalk();
    QWidget* bouwRooster();
    void toon();
    void pasMatenAan();
    void plaatsMelding();
    void toonBlad();

    WeekroosterModel* m_model;
    Voorkeuren* m_voorkeuren;
    Uurplaatsing* m_plaatsing = nullptr;
    Vakvraag* m_vakvraag = nullptr;
    Verwijderingsvraag* m_vraag = nullptr;
    Roostermaten m_maten;

    Academiefilter* m_academiefilter = nullptr;
    Filterpil* m_vestigingpil = nullptr;
    QWidget* m_scheiding = nullptr;
    Roosterkeuzepil* m_plaatspil = nullptr;
    Filterpil* m_soortpil = nullptr;
    Meldinglaag* m_melding = nullptr;
    QLabel* m_telling = nullptr;
    QStackedWidget* m_midden = nullptr;
    Placeholder* m_leeg = nullptr;
    QWidget* m_rooster = nullptr;
    Roosterkop* m_kop = nullptr;
    QScrollArea* m_rol = nullptr;
    Tijdkolom* m_tijdkolom = nullptr;
    QList<Dagkolom*> m_dagen;
    QPointer<Lesuurblad> m_blad;
};
