#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Tarsendo/Jaarplannen/JaarplankiezerModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

class Administratie;
class JaarplanbladModel;

// The header of a year-plan sheet: whose plan it is, the rules of its buttons, the lookup of last
// year's plan and the question that takes it over. It keeps no state of its own beyond the sheet's.
class JaarplankopModel : public QObject {
    Q_OBJECT

public:
    explicit JaarplankopModel(JaarplanbladModel& blad, QObject* ouder = nullptr);

    JaarplanbladModel& blad() const { return m_blad; }

    QString naam() const;
    // Pupil: the enrolment's line; group: day and time · grade · school year.
    QString ondertitel() const;
    // "1ste graad", "2de graad".
    static QString graadtekst(qint64 graad);

    // The goals templates taken in have gained since: the import button's badge.
    qint64 nieuweSjabloondoelen() const;
    QString importhulp() const;
    static inline const QString importlabel = QStringLiteral("Sjabloon importeren\u2026");
    static inline const QString bewaarlabel = QStringLiteral("Sjabloon bewaren\u2026");
    static inline const QString bewaarhulp =
        QStringLiteral("Dit jaarplan bewaren als sjabloon, om het bij andere leerlingen over te nemen");
    static inline const QString vorigJaarlabel = QStringLiteral("Vorig jaar\u2026");
    static inline const QString vorigJaarhulp =
        QStringLiteral("De items, de notitie en de bijlagen van het jaarplan van vorig schooljaar overnemen");
    static inline const QString rekenbladlabel = QStringLiteral("Als rekenblad\u2026");
    static inline const QString rekenbladhulp =
        QStringLiteral("Het jaarplan als CSV, voor Excel of LibreOffice Calc: \u00E9\u00E9n rij per item, "
                       "zoals het rekenblad van de "
                       "sjablonen. Lees je het in bij de sjablonen, dan wordt het een sjabloon.");
    static inline const QString pdflabel = QStringLiteral("Als PDF");
    static inline const QString pdfhulp = QStringLiteral(
        "Het jaarplan als pdf, met de leerplandoelen: om af te drukken of aan een inspecteur te geven");
    // Saving as a template needs items.
    bool kanBewaren() const;
    // Only a pupil's plan has a last year; not while it is being looked up.
    bool toontVorigJaar() const;
    bool kanVorigJaar() const;

    void openSjabloonImport();
    void openSjabloonBewaren();
    void zoekVorigJaar();

    // The messages of the lookup.
    QString geenPlanTekst() const;
    static inline const QString leesfouttekst =
        QStringLiteral("Het jaarplan van vorig jaar kon niet gelezen worden. Controleer de verbinding.");

    // The question: its title and message for the enrolment found.
    static QString overnametitel(const std::optional<Inschrijving>& vorigJaar);
    static QString overnameuitleg(const Inschrijving& vorigJaar);
    // Finishes the open item and stores the note first, merges last year's plan in and shows the
    // stored note.
    void neemVorigJaarOver(const Inschrijving& vorigJaar);

    // The enrolments the plan picker offers: every active pupil's individual ones of the store's year.
    QList<Inschrijving> jaarplaninschrijvingen() const;
    static QList<Inschrijving> jaarplaninschrijvingen(const Administratie& administratie);
    // Whether the picker offers this enrolment of the store, asked of it alone.
    static bool biedtAan(const Administratie& administratie, const Inschrijving& inschrijving);
    // The picker's entry of one enrolment among those offered.
    static JaarplankiezerModel::Keuze keuze(const Administratie& administratie,
                                            const Inschrijving& inschrijving,
                                            const QList<Inschrijving>& aangeboden);
    // Every offered enrolment as the picker lists it.
    QList<JaarplankiezerModel::Keuze> keuzes() const;

private:
    QCoro::Task<> haalVorigJaarOp(Inschrijving inschrijving);
    // The entry, given how many offered enrolments its pupil has.
    static JaarplankiezerModel::Keuze keuzeVan(const Administratie& administratie,
                                               const Inschrijving& inschrijving, qsizetype vanLeerling);

    JaarplanbladModel& m_blad;
};
