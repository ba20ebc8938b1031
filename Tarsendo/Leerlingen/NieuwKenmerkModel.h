#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Kenmerk.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

// The sheet "Kenmerk toevoegen" without its drawing: a name, a start and maybe an end, and "Bewaar",
// which hands the new characteristic to the host and closes the sheet.
class NieuwKenmerkModel : public QObject {
    Q_OBJECT

public:
    using Bewaar = std::function<void(const Kenmerk&)>;

    static inline const QString titel = QStringLiteral("Kenmerk toevoegen");
    static inline const QString prompt = QStringLiteral("Bijvoorbeeld: blokjes op de tanden, dyslexie");

    // Starts empty: no name, start and end now, no end date.
    explicit NieuwKenmerkModel(Bewaar bewaar, const Klok& klok = Klok::systeem(), QObject* ouder = nullptr);

    const QString& naam() const { return m_naam; }
    const QDateTime& vanaf() const { return m_vanaf; }
    bool heeftEinde() const { return m_heeftEinde; }
    const QDateTime& tot() const { return m_tot; }

    void zetNaam(const QString& naam);
    void zetVanaf(const QDateTime& vanaf);
    void zetHeeftEinde(bool heeftEinde);
    void zetTot(const QDateTime& tot);

    // The end lies before the start while there is one: the row "Tot" shows its error look.
    bool totFout() const { return m_heeftEinde && m_tot < m_vanaf; }
    // A name that is more than spaces and tabs, and no end before the start.
    bool kanBewaren() const;
    // What "Bewaar" would hand over: type "eigen", the trimmed name, an end only while ticked.
    Kenmerk kenmerk() const;

    // Hands the characteristic to the host and asks to close; nothing while it cannot be saved.
    void bewaar();

signals:
    void gewijzigd();
    void sluiten();

private:
    Bewaar m_bewaar;
    QString m_naam;
    QDateTime m_vanaf;
    bool m_heeftEinde = false;
    QDateTime m_tot;
};
