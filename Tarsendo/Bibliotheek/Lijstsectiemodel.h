#pragma once

#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Werkbladmodel;

// One list card of the work editor ("Instrumenten" or "Trefwoorden"): the options it offers (the
// library's list, then the work's own extra names), which are ticked, and for keywords the search
// with its texts. The ticks change only the editor's working copy.
class Lijstsectiemodel : public QObject {
    Q_OBJECT

public:
    static inline const QString leegtekst =
        QStringLiteral("Deze lijst is nog leeg. Vul ze aan met \u201CLijst bewerken\u2026\u201D.");

    Lijstsectiemodel(Werkbladmodel& werkblad, Bibliotheekinstellingen::Lijst lijst, QObject* ouder = nullptr);

    Bibliotheekinstellingen::Lijst lijst() const { return m_lijst; }
    QString titel() const;
    QString symbool() const;
    int kolombreedte() const;
    bool heeftZoeken() const { return m_lijst == Bibliotheekinstellingen::Lijst::tags; }
    QString zoekprompt() const { return QStringLiteral("Zoek een trefwoord"); }

    // Keywords sorted as file names are, instruments in the library's order.
    QStringList opties() const;
    bool pastBijZoekterm(const QString& optie) const;
    QStringList zichtbareOpties() const;
    bool toontZoekveld() const { return heeftZoeken() && !opties().isEmpty(); }

    bool isAan(const QString& optie) const;
    // On appends the name once; off removes every equal entry.
    void zet(const QString& optie, bool aan);

    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);

    // "Geen trefwoord met “…”." with the search as typed, when a search matches nothing.
    std::optional<QString> geenTreffer() const;
    // The empty text when there is no option at all.
    std::optional<QString> leeg() const;

signals:
    void gewijzigd();

private:
    Werkbladmodel& m_werkblad;
    Bibliotheekinstellingen::Lijst m_lijst;
    QString m_zoek;
};
