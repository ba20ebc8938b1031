#pragma once

#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Tarsendo/Jaarplannen/Jaarplanwerk.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The card that lists a plan's works with the codes of their goals; a click chooses the work whose
// goals the host's goals column shows. The host keeps the choice and supplies the optional actions;
// the list itself never changes the plan.
class WerkenlijstModel : public QObject {
    Q_OBJECT

public:
    struct Invoer {
        QString titel;
        QString symbool;
        QList<Jaarplanwerk> werken;
        bool heeftDoelen = false;
        QString leegtekst;
        std::function<std::optional<QString>()> gekozen;
        std::function<void(std::optional<QString>)> zetGekozen;
        // Absent: no add button, no remove buttons, an empty context menu.
        std::function<void()> toevoegen;
        std::function<void(const Jaarplanwerk&)> verwijder;
        std::function<std::optional<RepertoireItem>(const QString& werkId)> repertoireitem;
    };
    struct Rij {
        Jaarplanwerk werk;
        bool gekozen = false;
        bool eerste = false;
        // The goals found, in code order.
        QList<Onderwijsdoel> doelen;
        QString hulp;
    };
    using Doelzoeker = std::function<std::optional<Onderwijsdoel>(const QString& id)>;

    static inline const QString toevoeglabel = QStringLiteral("Uit de bibliotheek\u2026");
    static inline const QString hint =
        QStringLiteral("Klik een werk aan en vink rechts de doelen aan die je ermee behandelt.");
    static inline const QString kieshulp = QStringLiteral("Kies dit werk om er doelen aan te koppelen");
    static inline const QString loshulp = QStringLiteral("Klik nogmaals om het werk los te laten");
    static inline const QString kieswijzer = QStringLiteral("doelen kiezen \u2192");
    static inline const QString weghulp = QStringLiteral("Weghalen");

    WerkenlijstModel(Invoer invoer, Doelzoeker doelzoeker, QObject* ouder = nullptr);

    const Invoer& invoer() const { return m_invoer; }
    void zetInvoer(Invoer invoer);

    bool heeftToevoegen() const { return bool(m_invoer.toevoegen); }
    bool heeftVerwijder() const { return bool(m_invoer.verwijder); }
    bool toontHint() const { return m_invoer.heeftDoelen && !m_invoer.werken.isEmpty(); }
    bool leeg() const { return m_invoer.werken.isEmpty(); }
    QList<Rij> rijen() const;

    // Chooses the row's work, or releases it when it is the chosen one.
    void klik(const QString& werkId);
    void voegToe();
    void verwijder(const Jaarplanwerk& werk);
    // The item whose repertoire actions the row's context menu offers; none: an empty menu.
    std::optional<RepertoireItem> menuitem(const QString& werkId) const;

signals:
    void gewijzigd();

private:
    Invoer m_invoer;
    Doelzoeker m_doelzoeker;
};
