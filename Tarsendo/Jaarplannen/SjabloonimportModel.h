#pragma once

#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Leerlingen/Inschrijving.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

class Administratie;

// The sheet that takes a template into the year plan of an enrolment or a group hour (the plan id):
// the templates the plan already holds, with their new goals, and the own and sample templates to
// import. Everything shown is read from the store each time; `gewijzigd` tells when to look again.
class SjabloonimportModel : public QObject {
    Q_OBJECT

public:
    enum class Statuskleur { geen, accent, badge };
    struct Rij {
        QString id;
        QString titel;
        QString ondertitel;
        std::optional<QString> status;
        Statuskleur kleur = Statuskleur::geen;
    };
    struct Overgenomen {
        QString id;
        QString naam;
        qint64 nieuweDoelen = 0;
        bool bijgewerkt = false;
    };

    SjabloonimportModel(Administratie& administratie, const QString& planId, QObject* ouder = nullptr);

    // The enrolment that owns the plan; for a group hour the one the store makes for it.
    static Inschrijving inschrijvingVoor(const Administratie& administratie, const QString& planId);
    // "trompet 2.3": the subject in lower case and the grade text, an empty part left out.
    static QString vakEnLeerjaar(const Inschrijving& inschrijving);
    static QString ondertitel(const Inschrijving& inschrijving);
    // Whose plan it is: the pupil's name or the group's subject, and `vakEnLeerjaar`.
    static QString naamregel(const Administratie& administratie, const Inschrijving& inschrijving);

    QString titel() const;
    QString ondertitel() const { return ondertitel(m_inschrijving); }
    QString naamregel() const { return naamregel(m_administratie, m_inschrijving); }

    QList<Overgenomen> overgenomen() const;
    bool toontLeegtekst() const;
    static QString leegtekst();
    QString passendKop() const;
    QList<Rij> passend() const;
    QString andereKop() const;
    QList<Rij> andere() const;
    QList<Rij> voorbeelden() const;

    // A row's "Importeer": at once into a plan without items or templates, else after the question.
    void kies(const QString& sjabloonId);
    const std::optional<Jaarplansjabloon>& tweede() const { return m_tweede; }
    QString vraagtekst() const;
    QString vraaguitleg() const;
    QString vraagknop() const;
    void bevestig();
    void annuleerVraag();

    // Waits for the store, attachments included; the sheet closes once something was added and all
    // went well.
    void importeer(const QString& sjabloonId);
    bool bezig() const { return m_bezig; }
    void neemDoelenOver(const QString& sjabloonId);

    const std::optional<QString>& melding() const { return m_melding; }
    // Closing the alert; after an import that added something the sheet closes with it.
    void sluitMelding();

signals:
    void gewijzigd();
    void sluit();

private:
    Rij rij(const Jaarplansjabloon& sjabloon) const;
    QCoro::Task<> voerImportUit(Jaarplansjabloon sjabloon);
    void zetMelding(const QString& tekst, bool daarnaSluiten);

    Administratie& m_administratie;
    QString m_planId;
    Inschrijving m_inschrijving;
    std::optional<Jaarplansjabloon> m_tweede;
    std::optional<QString> m_melding;
    bool m_sluitNaMelding = false;
    bool m_bezig = false;
};
