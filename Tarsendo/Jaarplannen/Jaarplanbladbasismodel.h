#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Kern/Basis/Uitvoerbestand.h"
#include "Kern/Jaarplannen/Doelwit.h"
#include "Kern/Jaarplannen/Itembron.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Tarsendo/Jaarplannen/Bijlagehouder.h"
#include "Tarsendo/Jaarplannen/DoelenkolomModel.h"
#include "Tarsendo/Jaarplannen/Jaarplantab.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class Administratie;
class Doelenbron;
class Itembewerking;

// What the sheet of a year plan and the sheet of a year-plan template share: the tab, the open item,
// the work or attachment chosen for the goals column and the goals column's target, the note being
// typed (the only copy kept here, stored a second after the typing pauses), and the sheets and alerts
// it presents. Every read of the plan or template asks the store anew through the subclass.
class Jaarplanbladbasismodel : public QObject {
    Q_OBJECT

public:
    Administratie& administratie() const { return m_administratie; }

    // The items with their store actions and the links (works first, then attachments).
    virtual Itembron bron() const = 0;
    virtual Bijlagehouder bijlagehouder() const = 0;

    Jaarplantab tab() const { return m_tab; }
    void zetTab(Jaarplantab tab);
    // What leaving a tab ends: the open item and the selection when leaving the items, the chosen work
    // and attachment when leaving their tabs.
    void tabGewijzigd(Jaarplantab nieuw);
    // "Items (3)"; the note never counts.
    virtual QString tablabel(Jaarplantab tab) const = 0;

    Itembewerking& bewerking() const { return *m_bewerking; }
    // Writes the open item's copy in, closes the editor and clears empty items away.
    void rondBewerkingAf();

    const std::optional<QString>& gekozenWerk() const { return m_gekozenWerk; }
    void zetGekozenWerk(std::optional<QString> id);
    const std::optional<QString>& gekozenBijlage() const { return m_gekozenBijlage; }
    void zetGekozenBijlage(std::optional<QString> id);

    // The note as typed; stored a second after the last change and at once when the sheet goes.
    const QString& notitie() const { return m_notitie->waarde(); }
    void zetNotitie(const QString& notitie);
    // Stores a note still waiting.
    void bewaarNotitieNu() { m_notitie->bewaarNu(); }
    bool notitieWacht() const { return m_notitie->wachtend(); }
    // Stores the waiting note when the object hides, closes or is deactivated.
    void volg(QObject* object);

    // Goals column.
    virtual QList<Onderwijsdoel> doelen() const = 0;
    bool heeftDoelen() const { return !doelen().isEmpty(); }
    // The open item on the items tab, the chosen work or attachment on theirs.
    std::optional<Doelwit> doelwit() const;
    std::optional<Doelwit> doelwitVanKoppeling(const std::optional<QString>& id) const;
    virtual QString bronnaam() const = 0;
    virtual DoelenkolomModel::Invoer doelenkolomInvoer() const = 0;

    // The sheet is shown.
    virtual void toon() {}
    // The sheet goes: the open item is finished and a waiting note stored.
    virtual void verdwijn();

    // What the sheet presents.
    void kiesWerk() { zetWerkKiezen(true); }
    bool werkKiezen() const { return m_werkKiezen; }
    void zetWerkKiezen(bool aan);
    const std::optional<Uitvoerbestand>& afdruk() const { return m_afdruk; }
    const QString& afdruknaam() const { return m_afdruknaam; }
    void zetAfdruk(std::optional<Uitvoerbestand> afdruk, QString naam = {});
    const std::optional<QString>& melding() const { return m_melding; }
    void zetMelding(std::optional<QString> melding);
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);

signals:
    // The store, the tab or a choice changed: everything shown is read anew.
    void gewijzigd();
    // Only the store changed (not the edit state): the items column takes the items anew.
    void bronGewijzigd();
    // The note was read anew from the store.
    void notitieGewijzigd();
    // One of the presentations opened or closed.
    void presentatieGewijzigd();

protected:
    // A subclass makes the note with `maakNotitie` once it can read it, and stores a note still
    // waiting in its own destructor: the store's write is its own.
    Jaarplanbladbasismodel(Administratie& administratie, Wekker& wekker, QObject* ouder);

    // The note starts anew from `begin`; the objects followed so far are followed again.
    void maakNotitie(const QString& begin);
    virtual void bewaarNotitie(const QString& tekst) = 0;
    // The note as the store holds it now; none when the plan or template is gone.
    virtual std::optional<QString> bewaardeNotitie() const = 0;
    // Connected to the store's signals: a note changed elsewhere replaces the one shown while the
    // teacher is not typing, so a later flush cannot write the old text back.
    void storeGewijzigd();
    // Before an export: the open item's copy goes in (the editor stays open, empty items stay) and so
    // does the note.
    void bereidUitvoerVoor();
    const Doelenbron& doelenbron() const;
    // A tab's title with its count, "Items (3)"; without one at nought.
    static QString metAantal(const QString& woord, qsizetype aantal);

private:
    Administratie& m_administratie;
    Wekker& m_wekker;
    Jaarplantab m_tab = Jaarplantab::items;
    Itembewerking* m_bewerking;
    std::optional<QString> m_gekozenWerk;
    std::optional<QString> m_gekozenBijlage;
    bool m_werkKiezen = false;
    std::optional<Uitvoerbestand> m_afdruk;
    QString m_afdruknaam;
    std::optional<QString> m_melding;
    std::optional<Verwijdering> m_verwijdering;
    QList<QPointer<QObject>> m_gevolgd;
    // Last: its destructor may still store the note.
    std::unique_ptr<BewaarNaRust<QString>> m_notitie;
};
