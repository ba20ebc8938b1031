#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Bibliotheek/RepertoireStatus.h"
#include "Kern/Bibliotheek/Repertoireregel.h"

#include <QList>
#include <QString>

#include <optional>

// The texts, pills and choices of one repertoire row. The row never changes the store itself: the
// host hands it its actions, and each one it leaves out hides its control or shows it read-only.
class Repertoirerijmodel {
public:
    // Which of the host's actions the row has.
    struct Acties {
        bool bekijk = false;
        bool deel = false;
        bool acties = false;
        bool zetStatus = false;
        bool zetDeelAf = false;
        bool zetJaar = false;
        bool verwijder = false;
        bool meesturen = false;
        std::optional<QString> viaGroep;
    };

    // One row of the status popover: a status, or (with `deel`) one chosen part.
    struct Statuskeuze {
        QString naam;
        bool aan = false;
        std::optional<RepertoireStatus> status;
        QString deel;
    };

    enum class Partituurknop { geen, een, menu };

    static inline const QString geenPartituur = QStringLiteral("Geen partituur bij dit werk");
    static inline const QString verwijdertekst = QStringLiteral("Van het repertoire halen");
    static inline const QString meesturentekst = QStringLiteral("Meesturen met de lesmail");

    Repertoirerijmodel(Repertoireregel regel, Acties acties);

    const Repertoireregel& regel() const { return m_regel; }
    const Acties& acties() const { return m_acties; }

    QString titel() const;
    // Composer and category joined by " · "; none without either.
    std::optional<QString> ondertitel() const;
    std::optional<QString> groepshulp() const;

    Partituurknop partituurknop() const;
    QString partituurhulp() const;
    // "naam — Solopartij bekijken".
    static QString bekijklabel(const Werk::Bestand& bestand);

    QString standtekst() const { return m_regel.item.standtekst(); }
    bool afgewerkt() const { return m_regel.item.status == RepertoireStatus::afgewerkt; }
    // The two statuses, then, when parts can be finished here, each chosen part.
    QList<Statuskeuze> statuskeuzes() const;

    QString jaartekst() const { return m_regel.item.schooljaar.kortLabel(); }
    QString jaarhulp() const;
    // Five years from the later of the item's and its enrolment's, newest first.
    QList<Schooljaar> schooljaren() const;

    bool heeftMeer() const {
        return m_acties.bekijk || m_acties.deel || m_acties.acties || m_acties.verwijder;
    }

private:
    Repertoireregel m_regel;
    Acties m_acties;
};
