#pragma once

#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"

#include <QList>
#include <QString>

#include <optional>

class Doelenbron;

// What one line of the items list shows of its item: the title, a one-line subtitle, the goal codes,
// the period, and which of the tick and the hover buttons are there.
class ItemrijModel {
public:
    static inline const QString kliktipSelectie = QStringLiteral("Klik om aan of uit te vinken");
    static inline const QString kliktip = QStringLiteral("Klik om te wijzigen of sleep om te verplaatsen");
    static inline const QString hogerTip = QStringLiteral("Hoger zetten");
    static inline const QString lagerTip = QStringLiteral("Lager zetten");
    static inline const QString wegTip = QStringLiteral("Weghalen");

    // The item at `plaats` of `aantal`; `werken` and `doelen` may be absent.
    ItemrijModel(Jaarplanpunt punt, qsizetype plaats, qsizetype aantal, bool selecteert, bool geselecteerd,
                 const ItemkolomModel::Werkzoeker& werken, const Doelenbron* doelen);

    const Jaarplanpunt& punt() const { return m_punt; }
    const QString& id() const { return m_punt.id; }

    // The library work's current title when the item names a work that is still there, else the
    // item's display title.
    const QString& titel() const { return m_titel; }
    // Without a title of its own the line is drawn dimmed ("Naamloos item", a bare work title).
    bool titelGedempt() const;
    const std::optional<QString>& ondertitel() const { return m_ondertitel; }
    // The goals the source knows, in code order.
    const QList<Onderwijsdoel>& doelen() const { return m_doelen; }
    const QString& periode() const { return m_punt.periode; }
    const QString& titeltip() const { return m_selecteert ? kliktipSelectie : kliktip; }

    bool eerste() const { return m_eerste; }
    bool kanOmhoog() const { return m_kanOmhoog; }
    bool kanOmlaag() const { return m_kanOmlaag; }
    bool selecteert() const { return m_selecteert; }
    bool geselecteerd() const { return m_geselecteerd; }
    // The tick in selection mode; the move and remove buttons and the chevron only outside it.
    bool toontTik() const { return m_selecteert; }
    bool toontKnoppen() const { return !m_selecteert; }
    QString tiksymbool() const;

    // Work forms, else the free field (blank ones skipped, line ends made spaces); else where the
    // item came from.
    static std::optional<QString> ondertitelVan(const Jaarplanpunt& punt);

    bool operator==(const ItemrijModel&) const = default;

private:
    Jaarplanpunt m_punt;
    bool m_eerste;
    bool m_kanOmhoog;
    bool m_kanOmlaag;
    bool m_selecteert;
    bool m_geselecteerd;
    QString m_titel;
    std::optional<QString> m_ondertitel;
    QList<Onderwijsdoel> m_doelen;
};
