#pragma once

#include "Kern/Basis/Pdfbestand.h"
#include "Kern/Jaarplannen/Jaarplanafdruk.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Tarsendo/Jaarplannen/Jaarplanbladbasismodel.h"
#include "Tarsendo/Jaarplannen/Jaarplanwerk.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Administratie;

// The sheet of one year-plan template. It keeps no copy: every read finds the template by its id in
// the store and every change goes through the store at once, which saves only what changed. Only the
// note being typed lives here and is stored once the typing pauses.
class SjabloonbladModel : public Jaarplanbladbasismodel {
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

    const QString& sjabloonId() const { return m_sjabloonId; }
    // The store's template with the id; nothing once it is gone.
    std::optional<Jaarplansjabloon> sjabloon() const;

    // "Sjabloon “naam”" and the template's one-line description; empty parts once it is gone.
    QString titel() const;
    QString omschrijving() const;

    Itembron bron() const override;
    // The works list's rows: one per work id, a work gone from the library under `ontbrekendWerk`.
    QList<Jaarplanwerk> werken() const;
    Bijlagehouder bijlagehouder() const override;

    // The works list's actions besides `kiesWerk`: add a work from the library (once in the list),
    // ask to take one out, and take it out with its goal links; the work stays in the library.
    void voegWerkToe(const QString& werkId);
    void vraagWerkWeg(const Jaarplanwerk& werk);
    void haalWerkWeg(const QString& werkId);

    // "Items (3)", "Werken", …; the note never counts.
    QString tablabel(Jaarplantab tab) const override;

    // Goals column: the goals of the template's grade and direction.
    QList<Onderwijsdoel> doelen() const override;
    QString bronnaam() const override;
    DoelenkolomModel::Invoer doelenkolomInvoer() const override;

    // The exports: the open item's copy and the note are written first; nothing once the template
    // is gone.
    void bewaarAlsRekenblad();
    void bewaarAlsPdf();

protected:
    void bewaarNotitie(const QString& tekst) override;
    std::optional<QString> bewaardeNotitie() const override;

private:
    void wijzig(const std::function<void(Jaarplansjabloon&)>& wijziging);

    QString m_sjabloonId;
    Pdfmaker m_pdfmaker;
};
