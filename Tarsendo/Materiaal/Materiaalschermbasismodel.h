#pragma once

#include "Geluid/Speler.h"
#include "Kern/Lessen/Les.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class Administratie;

// What the own-material screen and the pupils'-material screen share: the store and the player, the
// count of running actions, the one message, and a piece's content fetched to be previewed from a
// private copy or written where the teacher chose. Qt Core only.
class Materiaalschermbasismodel : public QObject {
    Q_OBJECT

public:
    // The private copy the preview shows, and the attachment form that decides how.
    struct Bekijken {
        QString pad;
        Les::Bijlage vorm;
    };

    Administratie* administratie() const;
    Speler& speler() const { return *m_speler; }

    // While any action runs.
    virtual bool bezig() const { return m_bezig > 0; }
    const std::optional<QString>& melding() const { return m_melding; }
    const std::optional<Bekijken>& bekijken() const { return m_bekijken; }
    void sluitBekijken();

signals:
    void gewijzigd();

protected:
    // A piece's content, asked for once the action counts as running; nothing when it cannot be had.
    using Inhoud = std::function<QCoro::Task<std::optional<QByteArray>>()>;
    // Makes the private copy of the content; throws Bestandsfout.
    using Kopie = std::function<Bekijken(const QByteArray&)>;

    Materiaalschermbasismodel(Administratie& administratie, std::unique_ptr<Speler> speler, QObject* ouder);

    // "“Menuet” kon niet geopend worden. Controleer de verbinding." and its twin for saving, as a
    // cloud account has them; shown as `Verbindingszin` words them here.
    static QString nietGeopendTekst(const QString& naam);
    static QString nietBewaardTekst(const QString& naam);

    // The content of the piece called `naam`, copied by `kopie` and shown in the preview.
    QCoro::Task<> toonKopie(Inhoud inhoud, QString naam, Kopie kopie);
    // The content of the piece called `naam`, written to `pad` in one step.
    QCoro::Task<> bewaarInhoud(Inhoud inhoud, QString naam, QString pad);

    // Counts the running actions: one that ends does not hide another.
    void begin();
    void eindig();
    void zetMelding(std::optional<QString> melding);

    QPointer<Administratie> m_administratie;
    std::unique_ptr<Speler> m_speler;

private:
    using Verder = std::function<void(const std::optional<QByteArray>&)>;
    // The content fetched while counted as running, handed to `verder` unless the model went meanwhile.
    QCoro::Task<> metInhoud(Inhoud inhoud, Verder verder);

    int m_bezig = 0;
    std::optional<QString> m_melding;
    std::optional<Bekijken> m_bekijken;
};
