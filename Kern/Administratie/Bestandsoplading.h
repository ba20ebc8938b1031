#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// Score files going up to one work in the background, one after another, with the progress the
// work editor and the upload notice show.
class Bestandsoplading : public QObject {
    Q_OBJECT

public:
    // One file handed in.
    struct Stuk {
        QString naam; // with its extension
        QByteArray data;
        QString mime;
        Werk::Bestand::Soort soort = Werk::Bestand::Soort::solo;
    };

    // `titel` is the work's title ("het werk" when empty); `namen` one per file, in upload order.
    Bestandsoplading(QString werkId, const QString& titel, QStringList namen, QObject* ouder = nullptr);

    const QString& id() const { return m_id; }
    const QString& werkId() const { return m_werkId; }
    const QString& titel() const { return m_titel; }
    const QStringList& namen() const { return m_namen; }
    const QList<Werk::Bestand>& toegevoegd() const { return m_toegevoegd; }
    double voortgang() const { return m_voortgang; }
    const std::optional<QString>& fout() const { return m_fout; }
    bool klaar() const { return m_klaar; }

    qsizetype aantal() const { return m_namen.size(); }
    // The file going up now, or nothing once all are added.
    std::optional<QString> huidigeNaam() const;
    // The whole upload, from 0 to 1.
    double totaleVoortgang() const;
    bool bezig() const { return !m_klaar; }
    QString tekst() const;

    // The current file's progress: it never goes back and never passes 1.
    void zetVoortgang(double fractie);
    // A file is added to the work; the next one starts at 0.
    void voegToe(const Werk::Bestand& bestand);
    // Ends the upload, with the reason when it did not succeed.
    void beeindig(std::optional<QString> fout);

signals:
    void toegevoegdGewijzigd();
    void voortgangGewijzigd();
    void foutGewijzigd();
    void klaarGewijzigd();

private:
    void zetVoortgangWaarde(double waarde);

    QString m_id;
    QString m_werkId;
    QString m_titel;
    QStringList m_namen;
    QList<Werk::Bestand> m_toegevoegd;
    double m_voortgang = 0;
    std::optional<QString> m_fout;
    bool m_klaar = false;
};
