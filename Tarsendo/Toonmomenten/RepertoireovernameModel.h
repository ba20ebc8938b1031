#pragma once

#include "Kern/Bibliotheek/Repertoirekeuze.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class Administratie;

// "Werk uit het repertoire": a participant's repertoire choices as ticks, those already on the
// programme ticked and fixed; the ticked ones go to the programme in the order of the list, once.
// It never writes to the store itself.
class RepertoireovernameModel : public QObject {
    Q_OBJECT

public:
    using VoegToe = std::function<void(const QList<Repertoirekeuze>&)>;

    struct Rij {
        QString id; // the choice's
        QString tekst;
        QString onderregel; // composer and "staat al op het programma", as far as present
        bool aangevinkt = false;
        bool vast = false; // already on the programme
        bool operator==(const Rij&) const = default;
    };

    static inline const QString leegtekst = QStringLiteral("Nog niets op het repertoire dit schooljaar.");

    RepertoireovernameModel(Administratie& administratie, QString deelnemerId, QSet<QString> alOpHetProgramma,
                            VoegToe voegToe, QObject* ouder = nullptr);

    QString titel() const { return QStringLiteral("Werk uit het repertoire"); }
    QString ondertitel() const;

    // Read from the store each time.
    QList<Repertoirekeuze> aanbod() const;
    QList<Rij> rijen() const;

    // A row already on the programme, or one not offered, cannot be ticked.
    void zetAangevinkt(const QString& id, bool aan);
    // The ticked choices that are still offered.
    QList<Repertoirekeuze> gekozenKeuzes() const;
    QString knoptekst() const;
    bool kanToevoegen() const { return !gekozenKeuzes().isEmpty(); }

    // Hands over the ticked choices in the order of the list and closes; only the first time.
    void voegToe();
    void annuleer();

signals:
    void gewijzigd();
    void sluiten();

private:
    QPointer<Administratie> m_administratie;
    QString m_deelnemerId;
    QSet<QString> m_alOpHetProgramma;
    VoegToe m_voegToe;
    QSet<QString> m_gekozen;
    bool m_klaar = false;
};
