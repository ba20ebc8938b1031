#pragma once

#include "Tarsendo/Repertoire/Repertoirekiezerinvoer.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The repertoire chooser's decisions: its title and size, the search over the entries' names, the
// message line, and the parts the teacher ticks ("Heel het werk" while none is ticked). Choosing an
// entry hands it to the input's `kies` with the ticked parts in the work's order.
class Repertoirekiezermodel : public QObject {
    Q_OBJECT

public:
    using Doel = Repertoirekiezerinvoer::Doel;

    static inline const QString zoekprompt = QStringLiteral("Zoek een leerling of groepsles");
    static inline const QString heelWerktekst = QStringLiteral("Heel het werk");

    explicit Repertoirekiezermodel(Repertoirekiezerinvoer invoer, QObject* ouder = nullptr);

    const Repertoirekiezerinvoer& invoer() const { return m_invoer; }
    QString titel() const;
    bool vraagtDelen() const { return !m_invoer.delen.isEmpty(); }
    // 560 points high, 680 with the part question.
    int hoogte() const { return vraagtDelen() ? 680 : 560; }

    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    // The entries whose name holds the search text without its outer spaces and tabs, in any case
    // and with or without accents; every entry while that is empty.
    QList<Doel> gefilterd(const QList<Doel>& doelen) const;
    QList<Doel> leerlingen() const { return gefilterd(m_invoer.leerlingen); }
    QList<Doel> groepen() const { return gefilterd(m_invoer.groepen); }
    // "Niemand ingeschreven in …" without any entry, "Niemand gevonden." when the search hides all.
    std::optional<QString> melding() const;

    bool heelWerk() const { return m_gekozen.isEmpty(); }
    // Switching it on clears the parts; switching it off changes nothing.
    void zetHeelWerk(bool aan);
    bool isGekozen(const QString& deel) const { return m_gekozen.contains(deel); }
    void zetDeel(const QString& deel, bool aan);
    // In the order of the work's parts.
    QStringList gekozenDelen() const;

    void kies(const QString& id, bool groep) const;

signals:
    void gewijzigd();

private:
    Repertoirekiezerinvoer m_invoer;
    QString m_zoek;
    QSet<QString> m_gekozen;
};
