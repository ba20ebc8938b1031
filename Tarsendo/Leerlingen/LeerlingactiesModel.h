#pragma once

#include "Tarsendo/Leerlingen/Leerlingvraag.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class Administratie;

// Every decision behind the pupil actions of one host: the host's pending action and pending
// deletion, which confirmation or sheet that means, its texts and buttons, and what each answer does
// in the store. The notice goes to `melding`; after archiving, restoring or deleting `klaar` runs.
// Either may take the host (and this model) down with it, so they are always called last.
class LeerlingactiesModel : public QObject {
    Q_OBJECT

public:
    enum class Dialoog { geen, inschrijven, archiveren, verwijderen, opvragen, kiezer };
    Q_ENUM(Dialoog)
    enum class Knoprol { gewoon, destructief, annuleer };
    Q_ENUM(Knoprol)
    struct Knop {
        QString tekst;
        Knoprol rol = Knoprol::gewoon;
        bool operator==(const Knop&) const = default;
    };

    LeerlingactiesModel(Administratie& administratie, std::function<void()> klaar,
                        std::function<void(const QString&)> melding, QObject* ouder = nullptr);

    Administratie& administratie() const { return *m_administratie; }
    const std::function<void()>& klaarActie() const { return m_klaar; }
    const std::function<void(const QString&)>& meldingActie() const { return m_melding; }

    // A new action (by its id) asks anew; lesson moments start at once and leave nothing pending.
    void vraag(std::optional<Leerlingvraag> vraag);
    void verwijder(std::optional<Verwijdering> verwijdering);
    const std::optional<Leerlingvraag>& openVraag() const { return m_vraag; }
    const std::optional<Verwijdering>& openVerwijdering() const { return m_verwijdering; }
    // The enrolments the lesson-moment picker is open for.
    const std::optional<QStringList>& kiezer() const { return m_kiezer; }

    // What is shown: a pending deletion first, then the pending action, then the picker.
    Dialoog dialoog() const;
    // Title, message and buttons of the enrol or archive confirmation; empty for the others.
    QString titel() const;
    QString bericht() const;
    QList<Knop> knoppen() const;

    // The confirming button of what is shown: enrols (the notice follows when the store answers),
    // archives or deletes. Whatever is shown closes first.
    QCoro::Task<> bevestig();
    // Closing what is shown in any other way: what was pending is dropped.
    void sluit();

    // The context menu's actions that need no confirmation of this model's own.
    // Restores the archived pupils among the ids; the notice counts only those.
    void zetTerug(const QStringList& ids);
    void vraagVerwijdering(const QStringList& ids);

    // "1 leerling teruggezet", "3 leerlingen gearchiveerd": one pupil in the singular.
    static QString aantal(qint64 n, const QString& wat);
    static QString inschrijfmelding(qint64 ingeschreven, qint64 alIngeschreven, const Schooljaar& jaar);

signals:
    void gewijzigd();

private:
    QCoro::Task<> schrijfIn(Leerlingvraag vraag);
    void archiveer(const Leerlingvraag& vraag);
    QCoro::Task<> lesmomenten(Leerlingvraag vraag);

    Administratie* m_administratie;
    std::function<void()> m_klaar;
    std::function<void(const QString&)> m_melding;
    std::optional<Leerlingvraag> m_vraag;
    std::optional<Verwijdering> m_verwijdering;
    std::optional<QStringList> m_kiezer;
};
