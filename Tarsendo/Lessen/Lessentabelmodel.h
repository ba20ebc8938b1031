#pragma once

#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Lessen/Lestabelrij.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// Every decision of the lessons table: a row per lesson with content, the search and academy filter
// over them, the order per column, the count and empty texts, the selection, the context menu and
// the deletion. Rows are built anew whenever the store, a filter or the order changes.
class Lessentabelmodel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Kolom { datum, leerling, vak, leerjaar, gemaild, lesinhoud, opdrachten, academie };
    Q_ENUM(Kolom)
    struct Kolomdefinitie {
        Kolom kolom;
        QString titel;
        int minimum;
        int ideaal;
        std::optional<int> maximum;
    };
    // In the table's order.
    static const QList<Kolomdefinitie>& kolommen();

    struct Sortering {
        Kolom kolom = Kolom::datum;
        bool oplopend = false;
        bool operator==(const Sortering&) const = default;
    };
    // Negative, zero or positive as a comes before, equals or comes after b, ascending: dates by
    // time (never mailed before any mail), "Vak" as a file manager orders names, other texts by code
    // point.
    static int vergelijk(const Lestabelrij& a, const Lestabelrij& b, Kolom kolom);

    // What the context menu offers for the ids it acts on.
    struct Menu {
        QStringList ids;
        bool toonLes = false;
        std::optional<QString> verwijderen;
    };

    enum Rol { IdRol = Qt::UserRole + 1 };

    static const QString zoekprompt;
    static const QString wisFiltersTitel;
    static const QString toonLesTitel;

    Lessentabelmodel(Administratie& administratie, std::function<void(const QString&)> toonLes,
                     Kalender kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);

    Administratie& administratie() const;

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;
    // A click on a header: that column decides first, the earlier order breaks ties.
    void sort(int kolom, Qt::SortOrder volgorde = Qt::AscendingOrder) override;

    const QString& zoek() const { return m_zoek; }
    const std::optional<QString>& academieFilter() const { return m_academieFilter; }
    // Taken as typed: spaces count.
    void zetZoek(const QString& zoek);
    void zetAcademieFilter(std::optional<QString> academieId);
    bool heeftFilters() const;
    void wisFilters();
    const QList<Sortering>& volgorde() const { return m_volgorde; }
    void zetVolgorde(QList<Sortering> volgorde);

    QList<Lestabelrij> alleRijen() const;
    // The shown rows, in order.
    const QList<Lestabelrij>& rijen() const { return m_rijen; }
    bool pastInFilters(const Lestabelrij& rij) const;
    // "1 les", "340 lessen", "12 van 340".
    QString teltekst() const;
    std::optional<QString> leegtekst() const;

    // Ids of selected rows; they stay selected while a filter hides them.
    const QSet<QString>& selectie() const { return m_selectie; }
    void zetSelectie(QSet<QString> selectie);

    // The ids a context menu on that row acts on: the shown selected rows when it is one of them,
    // else the row alone.
    QStringList menuIds(const QString& id) const;
    static Menu menu(const QStringList& ids);
    void toonLes(const QString& id);
    // Double click: only for one row.
    void primaireActie(const QStringList& ids);
    // Asks to delete those of the ids that are shown; once confirmed they leave the selection.
    void verwijder(const QStringList& ids);
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void verwijderingGesloten();

signals:
    void gewijzigd();
    void selectieGewijzigd();
    void verwijderingGewijzigd();

private:
    void werkBij();
    bool voor(const Lestabelrij& a, const Lestabelrij& b) const;

    QPointer<Administratie> m_administratie;
    std::function<void(const QString&)> m_toonLes;
    Kalender m_kalender;
    QString m_zoek;
    std::optional<QString> m_academieFilter;
    QList<Sortering> m_volgorde{Sortering{}};
    QSet<QString> m_selectie;
    std::optional<Verwijdering> m_verwijdering;
    QList<Lestabelrij> m_rijen;
    qsizetype m_totaal = 0;
};
