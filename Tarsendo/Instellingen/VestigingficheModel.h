#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Kern/Academies/Academie.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Administratie;

// The record of one branch: the working copy of its name and address, saved by itself a second
// after the last edit and at once when the record goes away; its key figures and lesson hours in
// the school year in view, which follow the store; and its deletion.
class VestigingficheModel : public QObject {
    Q_OBJECT

public:
    struct Kerncijfer {
        QString label;
        QString waarde;
        bool operator==(const Kerncijfer&) const = default;
    };
    struct Rij {
        QString id; // the lesson hour's
        QString titel;
        std::optional<QString> ondertitel;
        bool eerste = false;
        QString rechts;
        bool operator==(const Rij&) const = default;
    };

    static inline const QString geenLesmomenten =
        QStringLiteral("Nog geen lesmomenten. Zet ze in het weekrooster.");

    VestigingficheModel(Administratie& administratie, QString academieId, Academie::Vestiging vestiging,
                        Wekker& wekker = Wekker::systeem(), QObject* ouder = nullptr);

    const QString& academieId() const { return m_academieId; }
    const Academie::Vestiging& vestiging() const { return m_bewaarder->waarde(); }

    void zetNaam(const QString& naam);
    // An empty text is no address; any other is kept as typed.
    void zetAdres(const QString& adres);
    QString adrestekst() const { return vestiging().adres.value_or(QString()); }

    QString kop() const;
    QString titel() const { return vestiging().naam; }
    QString academienaam() const;
    QList<Kerncijfer> kerncijfers() const;
    QString roostertitel() const;
    QList<Rij> rijen() const;

    bool kanVerwijderen() const;
    // The tooltip of the delete button; empty while it is enabled.
    QString verwijdertip() const;
    // The question to ask; confirming it deletes the branch and closes the record.
    Verwijdering verwijdering();

    // "Klaar": what is still waiting is saved, then the record closes.
    void klaar();
    // Saves at once when this window hides, closes or stops being active.
    void volg(QObject* venster) { m_bewaarder->volg(venster); }
    bool wachtend() const { return m_bewaarder->wachtend(); }

signals:
    // The name or address in the working copy changed.
    void werkkopieGewijzigd();
    // What the record shows of the store changed: figures, hours, the academy.
    void gegevensGewijzigd();
    void sluiten();

private:
    void wijzig(Academie::Vestiging vestiging);

    Administratie& m_administratie;
    QString m_academieId;
    // Last: its destructor may still save through the members above.
    std::unique_ptr<BewaarNaRust<Academie::Vestiging>> m_bewaarder;
};
