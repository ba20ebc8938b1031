#pragma once

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Csvbestand.h"
#include "Kern/Jaarplannen/Criterium.h"
#include "Kern/Jaarplannen/Doelherkomst.h"
#include "Kern/Jaarplannen/Eigendoelenbestand.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Tarsendo/Jaarplannen/Doelbewerking.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The card in which the teacher looks through the curriculum goals grade by grade and direction by
// direction, and rewords, hides, restores, adds, reads and saves them. It keeps the chosen grade and
// direction; every change goes through the store's goal operations, and the card follows the shared
// goals source.
class LeerplandoelbeheerModel : public QObject {
    Q_OBJECT

public:
    enum class Actie {
        // The actions menu.
        toevoegen,
        inlezen,
        voorbeeldBewaren,
        rekenbladBewaren,
        allesHerstellen,
        // A goal's menu.
        aanpassen,
        verbergen,
        tonen,
        herstellen,
        verwijderen,
        tekstHouden,
        tekstTerugzetten,
    };
    struct Menuregel {
        Actie actie;
        QString tekst;
        bool ingeschakeld = true;
        bool destructief = false;
        bool scheidingErvoor = false;

        bool operator==(const Menuregel&) const = default;
    };
    enum class Badgekleur { accent, signaal, papier };
    struct Badge {
        QString tekst;
        Badgekleur kleur;

        bool operator==(const Badge&) const = default;
    };
    struct Doelrij {
        QString id;
        QString code;
        QString tekst; // the display text
        bool verborgen = false;
        Doelherkomst herkomst;
        QList<Badge> badges;
        QString hulp;
    };
    struct Blok {
        std::optional<Criterium> criterium;
        QList<Doelrij> rijen;
    };
    struct Rubriek {
        qint64 rubriek = 0;
        QString naam; // in capitals
        QList<Blok> blokken;
    };
    // A spreadsheet to offer for saving.
    struct Uitvoer {
        Csvbestand bestand;
        QString naam; // the suggested file name, with ".csv"
    };
    // The alert after reading a file: a title and, for warnings, a detail.
    struct Melding {
        QString titel;
        QString detail;

        bool operator==(const Melding&) const = default;
    };

    explicit LeerplandoelbeheerModel(Administratie& administratie, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }

    // "1ste graad", otherwise the number and "de graad".
    static QString graadlabel(qint64 graad);

    qint64 graad() const { return m_graad; }
    void zetGraad(qint64 graad);
    // The raw direction; it stays when the grade changes.
    const QString& richting() const { return m_richting; }
    void zetRichting(const QString& richting);
    // The chosen direction while the chosen grade has directions.
    std::optional<QString> geldendeRichting() const;

    // The teacher's own goals, by grade and then by code (plain text order).
    QList<Onderwijsdoel> eigenDoelen() const;
    qint64 aantalAanpassingen() const;
    QString aanpassingsregel() const;
    QList<Menuregel> aanpassenmenu() const;

    // The grades with visible goals, ascending, and the chosen one while none of its goals is visible.
    QList<qint64> graden() const;
    // The directions of the chosen grade; empty: no direction picker.
    QStringList richtingen() const;
    std::optional<QString> eersteGraadnoot() const;
    std::optional<QString> richtingnoot() const;
    QString bronregel() const;

    // The listed goals of the chosen grade and direction, hidden and own ones included.
    QList<Rubriek> rubrieken() const;
    QList<Menuregel> doelmenu(const QString& id) const;

    // Runs an action; a goal's actions need its id. What needs the host (editing, reading, saving,
    // the questions) is signalled.
    void voerUit(Actie actie, const QString& id = {});

    // The deletion question for an own goal; none for another goal.
    std::optional<Verwijdering> verwijdering(const QString& id) const;
    // The restore-all question: title, message and the answers besides "Annuleer".
    struct Herstelvraag {
        QString titel;
        QString uitleg;
        QStringList knoppen;
    };
    Herstelvraag herstelvraag() const;
    // The answer by its position in `knoppen`.
    void beantwoordHerstelvraag(qsizetype knop);

    Uitvoer voorbeeld() const;
    Uitvoer rekenblad() const;

    // Reads a file of own goals into the store and says what happened; the first goal's grade and
    // direction become the chosen ones.
    Melding leesIn(const Eigendoelenbestand::Uitkomst& uitkomst);
    Melding leesBestand(const QString& pad);
    static Melding inleesmelding(const Administratie::Doeleninlezing& inlezing,
                                 const QStringList& waarschuwingen);

signals:
    void gewijzigd();
    void bewerkingGevraagd(const Doelbewerking& bewerking);
    void inlezenGevraagd();
    void bewarenGevraagd(const LeerplandoelbeheerModel::Uitvoer& uitvoer);
    void verwijderingGevraagd(const Verwijdering& verwijdering);
    void herstelvraagGevraagd();

private:
    Administratie& m_administratie;
    qint64 m_graad = 2;
    QString m_richting = QStringLiteral("vertolkend");
};
