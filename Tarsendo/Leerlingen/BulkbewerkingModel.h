#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Leerlingen/Bulkwijziging.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// The sheet "Leerlingen bewerken": for the chosen pupils, which of subject, grade, target group,
// direction and option change and to what. The choices come from the academy of the first chosen
// pupil the store knows. Only ticked rows are applied; "—" on a ticked row empties that field.
class BulkbewerkingModel : public QObject {
    Q_OBJECT

public:
    enum class Veld { instrument, leerjaar, doelgroep, richting, optie };
    Q_ENUM(Veld)

    struct Regel {
        Veld veld;
        QString label;
    };
    // "Vak", "Leerjaar", "Doelgroep", "Richting", "Optie", in this order.
    static const QList<Regel>& regels();
    static const QString titel;
    static const QString voetnoot;
    static const QString waarschuwingstekst;

    // The texts start as what the first enrolments of the year in view share; every row starts off.
    BulkbewerkingModel(Administratie& administratie, QStringList leerlingIds,
                       std::function<void(qint64)> klaar, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const QStringList& leerlingIds() const { return m_leerlingIds; }

    bool wijzigt(Veld veld) const;
    void zetWijzigt(Veld veld, bool aan);
    // Subject name, grade text ("3.2") or code; "" for none.
    QString waarde(Veld veld) const;
    void zetWaarde(Veld veld, const QString& waarde);
    // A pick in the subject row: `anderVakWaarde` opens the subject picker and changes nothing else.
    void kiesVak(const QString& waarde);
    // The subject picker's choice: the subject, with its row ticked.
    void kiesAnderVak(const QString& naam);
    bool anderVak() const { return m_anderVak; }
    void sluitKiezer();
    // The academy the subject picker offers subjects of; none when no chosen pupil is known.
    std::optional<QString> kiezerAcademieId() const;

    QStringList gekozenAcademieIds() const;
    QString tellingtekst() const;
    // The warning when the chosen pupils belong to more than one academy.
    std::optional<QString> waarschuwing() const;
    QList<Keuze> keuzes(Veld veld) const;
    // The menu label: the name of the choice with the row's value, else "—".
    QString huidigeNaam(Veld veld) const;
    bool kanToepassen() const;

    // What "Toepassen" hands to the store.
    Bulkwijziging wijziging() const;
    // Applies, reports the number of changed enrolments to `klaar` (0 included) and tells the sheet
    // to close; false and nothing done while no row is ticked.
    bool pasToe();

signals:
    void gewijzigd();

private:
    struct Rij {
        bool aan = false;
        QString waarde;
    };
    Rij& rij(Veld veld);
    const Rij& rij(Veld veld) const;
    std::optional<Academie> eersteAcademie() const;
    QList<Keuze> vakkeuzes() const;

    Administratie& m_administratie;
    QStringList m_leerlingIds;
    std::function<void(qint64)> m_klaar;
    Rij m_rijen[5];
    bool m_anderVak = false;
};
