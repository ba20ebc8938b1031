#pragma once

#include "Kern/Leerlingen/Leerling.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class Administratie;

// The sheet "Toegang tot het ouderportaal": per academy the active pupils with their e-mail addresses,
// each a tick for portal access that is saved at once, a search, all shown addresses at once, and how
// many addresses still await an invitation. Only the academy and the search live here; everything
// else is read from the store every time. Qt Core only.
class PortaaltoegangbladModel : public QObject {
    Q_OBJECT

public:
    static inline const QString titel = QStringLiteral("Toegang tot het ouderportaal");
    static inline const QString ondertitel =
        QStringLiteral("Vink per adres aan wie de lessen online mag volgen.");
    static inline const QString geenAdres = QStringLiteral("Geen e-mailadres \u2014 vul het in op de fiche.");
    static inline const QString uitvinkvraag = QStringLiteral("Iedereen uitvinken?");
    static inline const QString uitvinkknop = QStringLiteral("Vink uit");

    // Without an academy, the store's first.
    PortaaltoegangbladModel(Administratie& administratie, std::optional<QString> academieId,
                            QObject* ouder = nullptr);

    Administratie& administratie() const;
    const std::optional<QString>& academieId() const { return m_academieId; }
    void zetAcademieId(const std::optional<QString>& academieId);
    // Only with two academies or more.
    bool toontAcademiefilter() const;

    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);

    // The academy's active pupils whose name or e-mail address holds the search, by name.
    QList<Leerling> getoondeLeerlingen() const;
    // "Deze academie heeft nog geen leerlingen.", or "Niemand gevonden." with a search.
    QString leegtekst() const;

    // Sets portal access on the pupil's entry as the store holds it now and saves the pupil.
    void zetPortaal(const QString& leerlingId, const QString& contactId, bool aan);
    // The same for every e-mail address of the shown pupils; only pupils that change are saved.
    void vinkAlleAdressen(bool aan);

    // The toggle shows while a shown pupil has an e-mail address; it unticks ("Niemand", after a
    // question) when every one of them has access, else ticks ("Iedereen", at once).
    bool toontAllesknop() const;
    bool allesAan() const;
    QString allesknoptekst() const;
    QString alleshulp() const;
    QString uitvinkuitleg() const;

    // The portal addresses of the academy's active pupils never invited, each once; the search aside.
    qsizetype nietUitgenodigdAantal() const;
    // "1 adres nog niet uitgenodigd", "3 adressen nog niet uitgenodigd"; empty for none.
    QString voettekst() const;
    // Whether an active pupil of the academy has a portal address, invited or not.
    bool kanUitnodigen() const;

    // The line of one entry: the address with spaces and tabs trimmed, the label, and "nog niet
    // uitgenodigd" while it has access without an invitation.
    static QString adrestekst(const Contactgegeven& contact);
    static bool wachtOpUitnodiging(const Contactgegeven& contact);

signals:
    void gewijzigd();

private:
    QList<Leerling> leerlingenVanAcademie() const;

    QPointer<Administratie> m_administratie;
    std::optional<QString> m_academieId;
    QString m_zoek;
};
