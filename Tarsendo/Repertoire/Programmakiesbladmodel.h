#pragma once

#include "Kern/Activiteiten/Programmastuk.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/Kiesrijstand.h"
#include "Kern/Bibliotheek/Repertoirekeuzestand.h"
#include "Kern/Bibliotheek/Werk.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class Voorkeuren;
class Werkdelenkiezermodel;

// The sheet "Op het programma zetten": works and parts as pieces on one participant's recital
// programme, and back off again, but only the pieces this showing added. The programme is the
// programme sheet's, edited through a binding; that sheet saves it.
class Programmakiesbladmodel : public QObject {
    Q_OBJECT

public:
    struct Programmabinding {
        std::function<Toonprogramma()> lees;
        std::function<void(const Toonprogramma&)> schrijf;
    };

    // `inschrijvingId`: an enrolment's id, or "groep-" and a group lesson hour's id.
    Programmakiesbladmodel(Administratie& administratie, QString inschrijvingId, Programmabinding programma,
                           Voorkeuren* voorkeuren, QObject* ouder = nullptr);

    Werkdelenkiezermodel& kiezer() const { return *m_kiezer; }
    const QString& inschrijvingId() const { return m_inschrijvingId; }
    const QSet<QString>& nieuw() const { return m_nieuw; }
    const QHash<QString, QList<Programmastuk>>& stukkenPerWerk() const { return m_perWerk; }

    Kiesrijstand rijstand(const Werk& werk) const;
    Repertoirekeuzestand stand(const Werk& werk, const std::optional<QString>& deel) const;
    void wissel(const Kastwerk& kastwerk, const std::optional<QString>& deel);

    // The programme changed outside this sheet.
    void verfris();

    // A piece's text as it is compared: spaces and tabs trimmed, line breaks kept.
    static QString sleutel(const QString& tekst);

private:
    void herbouw();

    QPointer<Administratie> m_administratie;
    QString m_inschrijvingId;
    Programmabinding m_programma;
    QSet<QString> m_nieuw;
    QHash<QString, QList<Programmastuk>> m_perWerk;
    Werkdelenkiezermodel* m_kiezer = nullptr;
};
