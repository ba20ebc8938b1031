#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// "Wie doet er mee aan …?": the candidates of a recital, narrowed by search, branch and grade, each
// ticked while it takes part. Ticking stores an empty programme at once; unticking removes an empty
// one at once and asks before a programme that holds something goes. The candidates are made once
// for every change of what they are made of, not for every tick: a school has thousands.
class DeelnemerskiezerModel : public QObject {
    Q_OBJECT

public:
    static constexpr int breedte = 540, hoogte = 640;
    static inline const QString zoekprompt = QStringLiteral("Zoek op naam of instrument");
    static inline const QString weghaaluitleg =
        QStringLiteral("Hun programma en bijlagen gaan mee weg. Het repertoire blijft staan.");

    DeelnemerskiezerModel(Administratie& administratie, Activiteit toonmoment, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    QString titel() const;

    QList<Toondeelnemer> kandidaten() const;
    QList<Toondeelnemer> getoond() const;
    bool neemtDeel(const QString& deelnemerId) const;
    // "Piano · Zuid": the subject and the branch that are not empty.
    static QString onderregel(const Toondeelnemer& kandidaat);

    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    const std::optional<QString>& vestiging() const { return m_vestiging; }
    void zetVestiging(const std::optional<QString>& vestiging);
    const std::optional<qint64>& graad() const { return m_graad; }
    void zetGraad(const std::optional<qint64>& graad);
    // "Alle" and the choices; empty when the filter is not offered.
    QList<Keuze> vestigingkeuzes() const;
    QList<Keuze> graadkeuzes() const;

    // "12 in de lijst" or "4 van 12 getoond".
    QString teltekst() const;
    // Every programme of the recital, also of participants hidden or no longer candidates.
    QString deelnemerstekst() const;

    void voegToe(const QStringList& deelnemerIds);
    void haalWeg(const QStringList& deelnemerIds);
    void iedereen();
    void niemand();

    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    // The question is shown: the sheet holds it no longer.
    void neemVerwijdering();

signals:
    void gewijzigd();

private:
    QStringList getoondeIds() const;
    // What the candidates are made of changed: they are made again when asked for.
    void vergeetKandidaten();

    Administratie& m_administratie;
    Activiteit m_toonmoment;
    QString m_zoek;
    std::optional<QString> m_vestiging;
    std::optional<qint64> m_graad;
    std::optional<Verwijdering> m_verwijdering;
    // Made when first asked for after a change.
    mutable std::optional<QList<Toondeelnemer>> m_kandidaten;
    // What the search looks in, folded, beside each candidate.
    mutable QStringList m_zoekvormen;
    mutable std::optional<QList<Toondeelnemer>> m_getoond;
    // The participant ids with a programme of this recital, and the number of its programmes.
    mutable std::optional<QSet<QString>> m_deelnemend;
    mutable qsizetype m_programmas = 0;
};
