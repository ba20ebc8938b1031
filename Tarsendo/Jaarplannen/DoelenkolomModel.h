#pragma once

#include "Kern/Jaarplannen/Criterium.h"
#include "Kern/Jaarplannen/Doelblok.h"
#include "Kern/Jaarplannen/Doelwit.h"
#include "Kern/Jaarplannen/Itembron.h"
#include "Kern/Jaarplannen/Koppeling.h"
#include "Kern/Jaarplannen/Koppelplek.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The column of curriculum goals beside a year plan's items: coverage, search, the "Nog open" filter,
// proposals for the chosen target, and the goals grouped by rubric and criterion. It reads no store
// and saves nothing: every change goes through the actions of the target and of the item source,
// after which the embedding screen hands in the changed plan (`zetInvoer`). Only the search text, the
// filter and the proposals held after a tick are its own; everything shown is derived anew on each call.
class DoelenkolomModel : public QObject {
    Q_OBJECT

public:
    struct Invoer {
        QList<Onderwijsdoel> doelen; // the goals that apply, in the caller's order
        Itembron bron;
        std::optional<Doelwit> doelwit; // none while nothing is chosen
        QString bronnaam;
        std::optional<QString> ontbreekt; // what the pupil's record lacks, "op de fiche …"
        std::optional<QString> leegtekst;
    };

    struct Rij {
        Onderwijsdoel doel;
        bool aangevinkt = false; // in the target's goals; only with a target
        bool behandeld = false;  // linked somewhere, the target included
        QString plekregel;       // "ook in: …" or "in: …"; empty without other places
        bool operator==(const Rij&) const = default;
    };
    struct Blok {
        std::optional<Criterium> criterium;
        QList<Rij> rijen;
        bool operator==(const Blok&) const = default;
    };
    struct Telling {
        qsizetype behandeld = 0;
        qsizetype totaal = 0;
        bool operator==(const Telling&) const = default;
    };
    struct Sectie {
        std::optional<qint64> rubriek; // none for the proposals
        QString titel;
        std::optional<Telling> telling;
        QString notitie;
        QList<Blok> blokken;
        bool operator==(const Sectie&) const = default;
    };
    enum class Slot { geen, geenDoel, elkDoel };

    struct Menuregel {
        QString titel;
        bool aangevinkt = false;
        std::optional<QString> itemId;      // an item of the plan
        std::optional<Koppeling> koppeling; // or a work or attachment
    };
    struct Menusectie {
        QString titel;
        QList<Menuregel> regels;
    };

    explicit DoelenkolomModel(Invoer invoer,
                              Doelblok::Criteriumzoeker criteriumVan = Onderwijsdoelen::criteriumVan,
                              QObject* ouder = nullptr);

    const Invoer& invoer() const { return m_invoer; }
    // The plan as the screen now has it; the search and the filter stay.
    void zetInvoer(Invoer invoer);

    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    bool enkelOpen() const { return m_enkelOpen; }
    void zetEnkelOpen(bool enkelOpen);

    QString bronnaam() const { return m_invoer.bronnaam; }
    bool isLeeg() const { return m_invoer.doelen.isEmpty(); }
    // What stands in place of the list when there are no goals.
    QString leegtekst() const;
    // "Vul … in." under the search while the record lacks something.
    std::optional<QString> ontbreekhint() const;

    // The counted goals that are treated, and all counted goals.
    Telling dekking() const;
    // "van 24 leerplandoelen komen aan bod".
    QString dekkingstekst() const;
    // The share of the bar, 0 to 1.
    double voortgang() const;
    bool volledig() const;

    bool heeftDoelwit() const { return m_invoer.doelwit.has_value(); }
    // "Vink aan wat bij “…” hoort", and "1 gekoppeld" / "N gekoppeld".
    QString bannertekst() const;
    QString bannerteller() const;

    // The proposals section first (when there is one), then a section per rubric with visible goals.
    QList<Sectie> secties() const;
    Slot slot() const;
    QString slottekst() const;

    // A row with a target toggles the goal for it; without one nothing happens. The proposals then
    // hold the goals they show, a ticked one included, until `laatVoorstellenLos`: the rows under the
    // pointer stay where they are while the teacher ticks one after the other.
    void wisselVoorDoelwit(const QString& doelId);
    // The pointer left the list: the proposals are worked out anew. A search or another target lets go
    // too.
    void laatVoorstellenLos();
    bool houdtVoorstellen() const { return m_gehouden.has_value(); }

    bool heeftKoppelmenu() const;
    QList<Menusectie> koppelmenu(const QString& doelId) const;
    // "Behandeld in…" or "Nog nergens behandeld — koppelen aan…".
    static QString koppelhulp(bool behandeld);
    // Links or unlinks the goal to the entry's item, work or attachment.
    void kies(const QString& doelId, const Menuregel& regel);

    static QString plaatsnaam(const Koppelplek& plek);

signals:
    void gewijzigd();

private:
    QString zoekterm() const;
    bool past(const Onderwijsdoel& doel, const QString& term) const;
    QList<Onderwijsdoel> gelijsteDoelen() const;
    QSet<QString> doelwitDoelen() const;
    Rij rij(const Onderwijsdoel& doel) const;
    std::optional<Sectie> voorstelsectie(const QSet<QString>& gedekt) const;
    QList<Sectie> rubrieksecties(const QSet<QString>& gedekt) const;

    Invoer m_invoer;
    Doelblok::Criteriumzoeker m_criteriumVan;
    QString m_zoek;
    bool m_enkelOpen = false;
    std::optional<QStringList> m_gehouden; // the ids the proposals showed when the hold began
};
