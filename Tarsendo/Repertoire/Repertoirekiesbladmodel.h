#pragma once

#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/Kiesrijstand.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Repertoiredoel.h"
#include "Kern/Bibliotheek/Repertoirekeuzespoor.h"
#include "Kern/Bibliotheek/Repertoirekeuzestand.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Repertoire/Lesbinding.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class Voorkeuren;
class Werkdelenkiezermodel;

// The sheet "Op het repertoire zetten": works and parts on the repertoire of one enrolment or of
// every member of a group lesson hour (the group wins when both are given), and back off while the
// sheet is open. Opened from a lesson, the lesson's list of works covered follows along. What the
// rows ask is answered from tables built once per change of the store.
class Repertoirekiesbladmodel : public QObject {
    Q_OBJECT

public:
    // The lesson the sheet was opened from: read and written as a whole; the screen that owns it
    // saves it.
    Repertoirekiesbladmodel(Administratie& administratie, std::optional<Inschrijving> inschrijving,
                            std::optional<Lesuur> groep, std::optional<Lesbinding> les,
                            Voorkeuren* voorkeuren, QObject* ouder = nullptr);

    Werkdelenkiezermodel& kiezer() const { return *m_kiezer; }
    std::optional<Repertoiredoel> doel() const;
    const QString& doelnaam() const { return m_doelnaam; }
    const QList<RepertoireItem>& huidigRepertoire() const { return m_huidig; }
    const QHash<QString, QList<RepertoireItem>>& repertoirePerWerk() const { return m_perWerk; }
    const QHash<QString, QString>& eerderGespeeld() const { return m_eerderGespeeld; }
    const Repertoirekeuzespoor& spoor() const { return m_spoor; }

    Kiesrijstand rijstand(const Werk& werk) const;
    Repertoirekeuzestand stand(const Werk& werk, const std::optional<QString>& deel) const;
    void wissel(const Kastwerk& kastwerk, const std::optional<QString>& deel);

private:
    void herbouw();
    QString bepaalDoelnaam() const;

    QPointer<Administratie> m_administratie;
    std::optional<Inschrijving> m_inschrijving;
    std::optional<Lesuur> m_groep;
    std::optional<Lesbinding> m_les;
    Repertoirekeuzespoor m_spoor;

    QString m_doelnaam;
    QList<RepertoireItem> m_huidig;
    QHash<QString, QList<RepertoireItem>> m_perWerk;
    QHash<QString, QString> m_eerderGespeeld;

    Werkdelenkiezermodel* m_kiezer = nullptr;
};
