#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Kern/Basis/Pdfbestand.h"
#include "Kern/Basis/Uitvoerbestand.h"
#include "Kern/Jaarplannen/Doelwit.h"
#include "Kern/Jaarplannen/Itembron.h"
#include "Kern/Jaarplannen/Jaarplanafdruk.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Tarsendo/Jaarplannen/Bijlagehouder.h"
#include "Tarsendo/Jaarplannen/DoelenkolomModel.h"
#include "Tarsendo/Jaarplannen/Jaarplantab.h"
#include "Tarsendo/Jaarplannen/Jaarplanwerk.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
class Itembewerking;

// The sheet of one year-plan template. It keeps no copy: every read finds the template by its id in
// the store and every change goes through the store at once, which saves only what changed. Only the
// note being typed lives here and is stored once the typing pauses.
class SjabloonbladModel : public QObject {
    Q_OBJECT

public:
    // Renders a printout; nothing when no PDF could be made.
    using Pdfmaker = std::function<std::optional<Pdfbestand>(const Jaarplanafdruk& afdruk)>;

    static inline const QString rekenbladlabel = QStringLiteral("Als rekenblad\u2026");
    static inline const QString rekenbladhulp =
        QStringLiteral("Het sjabloon als CSV, voor je rekenbladprogramma: \u00E9\u00E9n rij per item. Weer "
                       "inlezen kan bij Instellingen \u203A Jaarplannen.");
    static inline const QString pdflabel = QStringLiteral("Als PDF");
    static inline const QString pdfhulp = QStringLiteral("Het sjabloon als pdf, met de leerplandoelen");
    static inline const QString voettekst =
        QStringLiteral("Bewaart vanzelf \u00B7 jaarplannen die er al uit kwamen, veranderen niet mee");
    static inline const QString doelenleeg = QStringLiteral(
        "Dit sjabloon heeft geen leerjaar, dus de app weet niet welke doelen gelden. Bewaar het opnieuw "
        "vanuit het jaarplan van een leerling, of geef het een leerjaar in het rekenblad.");
    static inline const QString werkenleeg =
        QStringLiteral("Nog geen werken. Kies er een uit de bibliotheek; "
                       "bij importeren komt het op het repertoire van "
                       "de leerling.");
    static inline const QString werkvraag = QStringLiteral("Welk werk komt in het sjabloon?");
    static inline const QString ontbrekendWerk = QStringLiteral("Werk niet meer in de bibliotheek");
    static inline const QString notitiehint =
        QStringLiteral("Komt mee in een jaarplan dat nog geen notitie heeft");

    SjabloonbladModel(Administratie& administratie, QString sjabloonId, Wekker& wekker = Wekker::systeem(),
                      Pdfmaker pdfmaker = {}, QObject* ouder = nullptr);
    ~SjabloonbladModel() override;

    Administratie& administratie() const { return m_administratie; }
    const QString& sjabloonId() const { return m_sjabloonId; }
    // The store's template with the id; nothing once it is gone.
    std::optional<Jaarplansjabloon> sjabloon() const;

    // "Sjabloon “naam”" and the template's one-line description; empty parts once it is gone.
    QString titel() const;
    QString omschrijving() const;

    Itembron bron() const;
    // The works list's rows: one per work id, a work gone from the library under `ontbrekendWerk`.
    QList<Jaarplanwerk> werken() const;
    Bijlagehouder bijlagehouder() const;

    // The works list's actions: pick a work from the library (once in the list), ask to take one out,
    // and take it out with its goal links; the work stays in the library.
    void kiesWerk() { zetWerkKiezen(true); }
    void voegWerkToe(const QString& werkId);
    void vraagWerkWeg(const Jaarplanwerk& werk);
    void haalWerkWeg(const QString& werkId);

    Jaarplantab tab() const { return m_tab; }
    // Leaving the items finishes the open item and ends the selection; leaving a tab drops its choice.
    void zetTab(Jaarplantab tab);
    // "Items (3)", "Werken", …; the note never counts.
    QString tablabel(Jaarplantab tab) const;

    Itembewerking& bewerking() const { return *m_bewerking; }
    // Writes the open item's copy in, closes the editor and clears empty items away.
    void rondBewerkingAf();

    const std::optional<QString>& gekozenWerk() const { return m_gekozenWerk; }
    void zetGekozenWerk(std::optional<QString> id);
    const std::optional<QString>& gekozenBijlage() const { return m_gekozenBijlage; }
    void zetGekozenBijlage(std::optional<QString> id);

    const QString& notitie() const { return m_notitie->waarde(); }
    void zetNotitie(const QString& notitie);
    void bewaarNotitieNu() { m_notitie->bewaarNu(); }
    bool notitieWacht() const { return m_notitie->wachtend(); }
    // Stores the waiting note when the object hides, closes or is deactivated.
    void volg(QObject* object);

    // Goals column: the goals of the template's grade and direction.
    QList<Onderwijsdoel> doelen() const;
    bool heeftDoelen() const { return !doelen().isEmpty(); }
    std::optional<Doelwit> doelwit() const;
    QString bronnaam() const;
    DoelenkolomModel::Invoer doelenkolomInvoer() const;

    // The exports: the open item's copy and the note are written first; nothing once the template
    // is gone.
    void bewaarAlsRekenblad();
    void bewaarAlsPdf();
    // The sheet goes: the open item is finished and a waiting note stored.
    void verdwijn();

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
    // The template, the tab or a choice changed: everything shown is read anew.
    void gewijzigd();
    // Only the store changed: the items column takes the items anew.
    void sjabloonGewijzigd();
    // The note was read anew from the store.
    void notitieGewijzigd();
    void presentatieGewijzigd();

private:
    void storeGewijzigd();
    void maakNotitie(const QString& begin);
    void bewaarNotitie(const QString& tekst);
    void wijzig(const std::function<void(Jaarplansjabloon&)>& wijziging);
    std::optional<Doelwit> doelwitVanKoppeling(const std::optional<QString>& id) const;
    // Before an export: the open item's copy goes in (editing goes on) and so does the note.
    void bewaarVoorUitvoer();

    Administratie& m_administratie;
    QString m_sjabloonId;
    Wekker& m_wekker;
    Pdfmaker m_pdfmaker;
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
