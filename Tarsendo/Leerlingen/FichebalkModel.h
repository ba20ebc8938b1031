#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class LeerlingficheModel;

// The action bar at the foot of a pupil's record without its drawing: the year-plan control, the
// enrol buttons, archiving or restoring, deleting, and the questions these ask. Each question is one
// field; closing it empties the field. What the store does happens here; the buttons only ask.
class FichebalkModel : public QObject {
    Q_OBJECT

public:
    enum class Jaarplan { geen, enkel, perVak };
    Q_ENUM(Jaarplan)

    explicit FichebalkModel(LeerlingficheModel& fiche, QObject* ouder = nullptr);

    LeerlingficheModel& fiche() const { return m_fiche; }

    // The year plan of the shown year: no control, one button, or a button with a choice per subject.
    QList<Inschrijving> vakken() const;
    Jaarplan jaarplan() const;
    QString jaarplanhulp() const;
    // The subject, or "Zonder vak".
    static QString vaknaam(const Inschrijving& inschrijving);
    // One subject opens its plan; several open the choice.
    void kiesJaarplan();
    bool kiestJaarplan() const { return m_kiestJaarplan; }
    void sluitJaarplankeuze();
    // Closes the choice and opens that enrolment's plan in a window of its own, given a workspace.
    void openJaarplan(const Inschrijving& inschrijving);

    // Today's and next year, each while the pupil has no enrolment in it.
    QList<Schooljaar> inschrijfjaren() const;
    static QString inschrijfknop(const Schooljaar& jaar);
    // Today's year enrols at once; another year asks first.
    void schrijfInVoor(const Schooljaar& jaar);
    const std::optional<Schooljaar>& inschrijfVolgendJaar() const { return m_inschrijfVolgendJaar; }
    QString inschrijftitel() const;
    QString inschrijfbericht() const;
    void sluitInschrijving();
    // Carries this year's enrolments over, else enrolls plainly; then asks for the lesson moments.
    void bevestigInschrijving(const Schooljaar& jaar);
    // An archived pupil comes back, and the record closes, before it is enrolled.
    void zetTerugVoorInschrijving();

    bool isActief() const;
    bool archiveer() const { return m_archiveer; }
    void vraagArchiveren();
    void sluitArchiveren();
    QString archieftitel() const;
    QString archiefbericht() const;
    void bevestigArchiveren();
    // "Terugzetten": restores the pupil and closes the record.
    void zetTerug();

    const std::optional<Inschrijving>& vraagLesmomenten() const { return m_vraagLesmomenten; }
    QString lesmomenttitel() const;
    QString lesmomentbericht() const;
    // "Geef in": the picker opens for exactly that enrolment. "Later" only closes.
    void geefLesmomentenIn();
    void later();
    const std::optional<QString>& lesmomentenVoor() const { return m_lesmomentenVoor; }
    void sluitLesmomentkiezer();

    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void vraagVerwijderingAan();
    void sluitVerwijdering();

    static inline const QString jaarplantekst = QStringLiteral("Jaarplan");
    static inline const QString zonderVak = QStringLiteral("Zonder vak");
    static inline const QString bewaartVanzelf = QStringLiteral("Bewaart vanzelf");
    static inline const QString archiveertekst = QStringLiteral("Archiveren");
    static inline const QString terugzettekst = QStringLiteral("Terugzetten");
    static inline const QString verwijdertekst = QStringLiteral("Definitief verwijderen");
    static inline const QString schrijfIn = QStringLiteral("Schrijf in");
    static inline const QString archiveerknop = QStringLiteral("Archiveer");
    static inline const QString annuleer = QStringLiteral("Annuleer");
    static inline const QString geefIn = QStringLiteral("Geef in");
    static inline const QString laterTekst = QStringLiteral("Later");

signals:
    void gewijzigd();

private:
    // Restores an archived pupil without closing the record; whether it was archived.
    bool haalTerug();
    void verwijder(const QString& id);

    LeerlingficheModel& m_fiche;
    bool m_kiestJaarplan = false;
    bool m_archiveer = false;
    std::optional<Schooljaar> m_inschrijfVolgendJaar;
    std::optional<Inschrijving> m_vraagLesmomenten;
    std::optional<QString> m_lesmomentenVoor;
    std::optional<Verwijdering> m_verwijdering;
};
