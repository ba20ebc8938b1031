#pragma once

#include "Kern/Bibliotheek/Repertoirefilter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The two filter pills above a repertoire list, one for the status and one for the categories: their
// texts, whether they filter anything, and their choices. The filter belongs to the host; every change
// is one new value written through `schrijf`.
class Repertoirefilterknoppenmodel {
public:
    // One choice of a popover; without a name, a separator.
    struct Keuze {
        QString naam;
        bool aan = false;
        // Whether choosing it closes the popover.
        bool sluit = false;
        std::function<void()> kies;

        bool scheiding() const { return naam.isEmpty(); }
    };

    Repertoirefilterknoppenmodel(std::function<Repertoirefilter()> lees,
                                 std::function<void(const Repertoirefilter&)> schrijf,
                                 QStringList categorieen);

    Repertoirefilter filter() const { return m_lees(); }
    const QStringList& categorieen() const { return m_categorieen; }
    void zetCategorieen(QStringList categorieen) { m_categorieen = std::move(categorieen); }

    QString statustekst() const;
    bool statusActief() const { return filter().status.has_value(); }
    void laatStatusLos();
    QList<Keuze> statuskeuzes() const;

    bool heeftCategoriepil() const { return !m_categorieen.isEmpty(); }
    static QString categorietekst(const Repertoirefilter& filter, const QStringList& categorieen);
    QString categorietekst() const { return categorietekst(filter(), m_categorieen); }
    // Also for hidden keys of names no longer listed.
    bool categorieActief() const;
    // Two writes: first the hidden names, then the flag for works without a category.
    void laatCategorieLos();
    QList<Keuze> categoriekeuzes() const;

private:
    std::function<Repertoirefilter()> m_lees;
    std::function<void(const Repertoirefilter&)> m_schrijf;
    QStringList m_categorieen;
};
