#pragma once

#include "Tarsendo/Instellingen/Instrumentbewerking.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class Administratie;

// The sheet of one subject: its name and group as typed. Nothing is saved while typing; saving
// renames the subject in the academy and carries a new name over to enrolments and lesson hours.
class InstrumentbladModel : public QObject {
    Q_OBJECT

public:
    InstrumentbladModel(Administratie& administratie, Instrumentbewerking bewerking,
                        QObject* ouder = nullptr);

    const Instrumentbewerking& bewerking() const { return m_bewerking; }
    const QString& naam() const { return m_naam; }
    void zetNaam(const QString& naam);
    const QString& vakgroep() const { return m_vakgroep; }
    void zetVakgroep(const QString& vakgroep);

    // "Kies een vakgroep", a group of the subject's own outside the standard list, the standard groups.
    QList<Keuze> vakgroepkeuzes() const;
    bool kanBewaren() const;
    // The notice while a rename touches pupils of the shown school year.
    std::optional<QString> hernoemt() const;
    void bewaar();

signals:
    void gewijzigd();
    void sluit();

private:
    QPointer<Administratie> m_administratie;
    Instrumentbewerking m_bewerking;
    QString m_naam;
    QString m_vakgroep;
};
