#pragma once

#include "Tarsendo/Instellingen/Instelling.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class Administratie;

// "Bekijk als ouder": the parent portal of one pupil as the family sees it. One request for the
// preview address each time the sheet shows; the two hints (no address ticked for the portal, scores
// not shared) follow the store while the sheet is open; both hint buttons close the sheet first.
class OuderportaalbladModel : public QObject {
    Q_OBJECT

public:
    // Asks the preview address of a pupil (`Ouderportaalvoorbeeld::adres` in the application).
    using Vraag = std::function<QCoro::Task<QUrl>(QString leerlingId)>;
    struct Acties {
        std::function<void()> sluit = [] {};
        std::function<void(const QString&)> naarLeerling = [](const QString&) {};
        std::function<void(Instelling, const std::optional<QString>&)> naarInstelling =
            [](Instelling, const std::optional<QString>&) {};
    };
    enum class Stand { laden, pagina, fout };

    OuderportaalbladModel(Administratie& administratie, QString leerlingId, Vraag vraag, Acties acties,
                          QObject* ouder = nullptr);

    // The sheet's size for the room its window leaves, computed once when it opens.
    static QSize maat(std::optional<int> breedte, std::optional<int> hoogte);

    const QString& leerlingId() const { return m_leerlingId; }
    // "Zo zien … en de ouders het ouderportaal"; none for a pupil the store does not know.
    std::optional<QString> ondertitel() const;
    // The hint that no address of the pupil is ticked for the portal; only for a known pupil.
    std::optional<QString> inactief() const;
    // Whether the hint that scores are not shared shows.
    bool partituren() const;

    Stand stand() const;
    const std::optional<QUrl>& adres() const { return m_adres; }
    const std::optional<QString>& fout() const { return m_fout; }
    // Sends the request, also for a pupil the store does not know.
    void laad();

    // The hints' buttons: the sheet closes, then the window goes to the pupil or the settings card.
    void naarFiche();
    void naarPartituren();

    static inline const QString titel = QStringLiteral("Bekijk als ouder");
    static inline const QString fichknop = QStringLiteral("Naar de fiche");
    static inline const QString partiturentekst =
        QStringLiteral("Partituren delen staat uit: het ouderportaal ziet het repertoire zonder partituren.");
    static inline const QString partiturenknop = QStringLiteral("Aanzetten in Instellingen › Ouderportaal");
    static inline const QString partiturenkaart = QStringLiteral("ouderportaal.partituren");
    static inline const QString verbindingsfout =
        QStringLiteral("Het voorbeeld kon niet geopend worden. Controleer de verbinding.");

signals:
    void gewijzigd();

private:
    QString naam() const;
    static QCoro::Task<> vraagAan(QPointer<OuderportaalbladModel> zelf, Vraag vraag, QString leerlingId);

    QPointer<Administratie> m_administratie;
    QString m_leerlingId;
    Vraag m_vraag;
    Acties m_acties;
    std::optional<QUrl> m_adres;
    std::optional<QString> m_fout;
};
