#pragma once

#include "Tarsendo/Onderdelen/Keuze.h"

#include <QFrame>

#include <functional>

class Keuzerijlijst;
class QLabel;
class QListView;
class Zoekpil;

// The searchable popover of a long list of choices (the pupils of a school), 280 wide under its
// button: a search field that narrows the list as she types, and the choices it finds, at most 360
// high, then it scrolls; or a line when none is found. The focus stays in the search: the arrows and
// the page keys move through the list, Enter chooses, Escape closes. The chosen value is ticked and in
// view when it opens. A choice closes it first. Only the rows in view are drawn, however long the list.
class Zoekkeuzelijst : public QFrame {
    Q_OBJECT

public:
    using Kies = std::function<void(const QVariant& waarde)>;

    static constexpr int breedte = 280;
    static constexpr int hoogstens = 360;
    // The texts of a list of pupils.
    static inline const QString zoekLeerling = QStringLiteral("Zoek een leerling");
    static inline const QString niemand = QStringLiteral("Niemand gevonden.");

    // `leeg`: the line shown when the search finds nothing.
    Zoekkeuzelijst(QList<Keuze> keuzes, QVariant selectie, const QString& prompt, const QString& leeg,
                   Kies kies, QWidget* ouder = nullptr);

    // Shows the popover under `knop`, its search empty, wholly on the screen; gone once closed.
    static Zoekkeuzelijst* toon(QList<Keuze> keuzes, QVariant selectie, const QString& prompt,
                                const QString& leeg, Kies kies, QWidget* knop);

    // Whether the search finds a name: white space (not line breaks) trimmed, then contained in the
    // name ignoring case; an empty search finds every name.
    static bool vindt(const QString& naam, const QString& zoek);

    Zoekpil* zoekpil() const { return m_zoek; }
    QListView* lijst() const;
    // The names offered, in order.
    QStringList namen() const;
    // The value of the row the keys are on; invalid without one.
    QVariant huidige() const;
    // The row of a value among those found; invalid when it is not found.
    QModelIndex indexVan(const QVariant& waarde) const;
    void kies(const QVariant& waarde);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void vul();
    // A row's id is its choice's place among all choices.
    QVariant waardeVan(const QString& rij) const;

    QList<Keuze> m_keuzes;
    QVariant m_selectie;
    Kies m_kies;
    Zoekpil* m_zoek;
    Keuzerijlijst* m_lijst;
    QLabel* m_leeg;
};
