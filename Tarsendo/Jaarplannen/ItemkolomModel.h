#pragma once

#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Jaarplannen/Itembron.h"
#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Tarsendo/Jaarplannen/Itempositie.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Itembewerking;
class Voorkeuren;

// The items of a plan or a template, one face at a time: the editor of the open item or the list.
// It carries the steps between them and the removal of items with its questions, and changes the
// items only through the source's `werkBij`.
class ItemkolomModel : public QObject {
    Q_OBJECT

public:
    // Remove a single item without asking; shared by plans and templates.
    static inline const QString nietMeerVragenSleutel = QStringLiteral("hint.weg.jaarplan.itemWeghalen");

    // `waaruit`: "jaarplan" or "sjabloon", the word of the question titles.
    ItemkolomModel(Itembewerking& bewerking, Itembron bron, QString waaruit, Voorkeuren& voorkeuren,
                   QObject* ouder = nullptr);

    Itembewerking& bewerking() const { return m_bewerking; }
    const Itembron& bron() const { return m_bron; }
    // The owner hands in its items anew after every change.
    void zetBron(Itembron bron);
    const QString& waaruit() const { return m_waaruit; }

    // What the sheet hands on to the list: the library's works by id (for the rows' titles), whether
    // goals can be linked, and taking over a template when the sheet offers it.
    using Werkzoeker = std::function<std::optional<Werk>(const QString& id)>;
    const Werkzoeker& werkzoeker() const { return m_werkzoeker; }
    void zetWerkzoeker(Werkzoeker werkzoeker);
    bool heeftDoelen() const { return m_heeftDoelen; }
    void zetHeeftDoelen(bool heeftDoelen);
    const std::function<void()>& sjabloonOvernemen() const { return m_sjabloonOvernemen; }
    void zetSjabloonOvernemen(std::function<void()> sjabloonOvernemen);

    // The item the editor shows; none while the list shows.
    std::optional<Jaarplanpunt> openItem() const;
    Itempositie positie(const QString& id) const;

    // Back from the editor to the list: the copy saved, every empty item cleared away.
    void terug();
    // From the open item, or from the list, to that item; the empty items but that one go.
    void naar(const QString& id);

    // Asks first unless the teacher said not to ask any more.
    void vraagWeghalen(const Jaarplanpunt& punt);
    // Always asks.
    void vraagSelectieWeghalen();
    // Closes the editor unsaved when its item goes.
    void haalWeg(const QStringList& ids);
    void haalSelectieWeg();

    bool nietMeerVragen() const;
    void zetNietMeerVragen(bool nietMeerVragen);

    // The pending questions and their texts.
    const std::optional<Jaarplanpunt>& wegTeHalen() const { return m_wegTeHalen; }
    bool selectieWeg() const { return m_selectieWeg; }
    QString weghaaltitel(const Jaarplanpunt& punt) const;
    static QString weghaaluitleg(const Jaarplanpunt& punt);
    QString selectietitel() const;
    static QString selectieuitleg();
    // The single-item question closed; the box's state is kept whichever answer was given.
    void beantwoordWeghalen(bool haalWeg, bool nietMeerVragen);
    void beantwoordSelectie(bool haalWeg);

signals:
    // The open item or the items changed.
    void gewijzigd();
    void vraagGewijzigd();

private:
    Itembewerking& m_bewerking;
    Itembron m_bron;
    QString m_waaruit;
    Werkzoeker m_werkzoeker;
    bool m_heeftDoelen = false;
    std::function<void()> m_sjabloonOvernemen;
    Voorkeuren& m_voorkeuren;
    std::optional<Jaarplanpunt> m_wegTeHalen;
    bool m_selectieWeg = false;
};
