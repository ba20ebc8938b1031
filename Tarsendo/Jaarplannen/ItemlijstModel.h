#pragma once

#include "Tarsendo/Jaarplannen/ItemrijModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Doelenbron;
class ItemkolomModel;

// The list face of the items column: its two bars, the rows in the items' order, the text without
// items, reordering by buttons, by dragging and alphabetically, and ticking several items. Every change
// of the items is one call of the source's `werkBij`; the selection lives in the shared edit state.
class ItemlijstModel : public QObject {
    Q_OBJECT

public:
    // Where dragged items land when they go to the end.
    static inline const QString einde = QStringLiteral("einde");

    static inline const QString nieuwItemTekst = QStringLiteral("Nieuw item");
    static inline const QString alfabetTekst = QStringLiteral("A–Z");
    static inline const QString alfabetTip = QStringLiteral("De items op alfabet zetten");
    static inline const QString selecteerTekst = QStringLiteral("Selecteer");
    static inline const QString selecteerTip =
        QStringLiteral("Items aanvinken om ze samen weg te halen of samen te verslepen");
    static inline const QString haalWegTekst = QStringLiteral("Haal weg");
    static inline const QString klaarTekst = QStringLiteral("Klaar");
    static inline const QString sjabloonTekst = QStringLiteral("Of importeer een sjabloon…");
    static inline const QString alfabetVraag = QStringLiteral("De items op alfabet zetten?");
    static inline const QString alfabetUitleg = QStringLiteral("De volgorde die je nu hebt, gaat verloren.");
    static inline const QString alfabetKnop = QStringLiteral("Zet op alfabet");

    ItemlijstModel(ItemkolomModel& kolom, const Doelenbron* doelen, QObject* ouder = nullptr);

    qsizetype aantal() const;
    QList<ItemrijModel> rijen() const;
    // The text without items, and whether taking over a template is offered with it.
    QString leegtekst() const;
    bool biedtSjabloon() const;
    void neemSjabloonOver();

    // The normal bar: "A–Z" and "Selecteer" only from two items on.
    bool selecteert() const;
    bool toontOrdenen() const { return aantal() >= 2; }
    void nieuwItem();
    void beginSelecteren();

    // The selection bar.
    QString selectietekst() const;
    // "Niets" exactly when there are items and every one is ticked.
    bool allesAangevinkt() const;
    QString allesOfNietsTekst() const;
    QString allesOfNietsSymbool() const;
    void selecteerAllesOfNiets();
    bool kanSelectieWeghalen() const;
    void haalSelectieWeg();
    void klaar();

    // A click on a row: ticks it in selection mode, else opens it.
    void open(const QString& id);
    void wisselSelectie(const QString& id);
    // One place up (-1) or down (+1); nothing at the ends.
    void verplaats(const QString& id, int stap);
    void verwijder(const QString& id);

    // What a drag of the row carries: the ticked ids in list order when it is a ticked row in
    // selection mode, else its own id; and the text of its drag picture.
    QString sleepinhoud(const QString& id) const;
    QString sleepvoorbeeld(const QString& id) const;
    // A drop before the item, or at the end without one. Only ids of this list's items act; refused
    // when none is left.
    bool landt(const QStringList& teksten, const std::optional<QString>& anker);
    void richtOp(const QString& id, bool erop);
    void richtOpEinde(bool erop) { richtOp(einde, erop); }
    // The id of the item dragged items would go before, or `einde`.
    const std::optional<QString>& landing() const { return m_landing; }

    // The sort question.
    bool opAlfabet() const { return m_opAlfabet; }
    void vraagOpAlfabet();
    void beantwoordOpAlfabet(bool zetten);

signals:
    // The items, the selection or the mode changed.
    void gewijzigd();
    void landingGewijzigd();
    void opAlfabetGewijzigd();

private:
    void werkBij(const std::function<void(QList<Jaarplanpunt>&)>& wijziging);
    void zetLanding(std::optional<QString> landing);
    const Jaarplanpunt* punt(const QString& id) const;

    ItemkolomModel& m_kolom;
    const Doelenbron* m_doelen;
    std::optional<QString> m_landing;
    bool m_opAlfabet = false;
};
