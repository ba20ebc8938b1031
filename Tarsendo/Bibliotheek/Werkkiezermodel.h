#pragma once

#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/Partituurkeuze.h"
#include "Kern/Bibliotheek/Werk.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <limits>
#include <optional>

class Administratie;
class Voorkeuren;

// What the work picker shows and hands back: the library (or one pupil's repertoire) narrowed by a
// search, a grade, a category and favourites, sorted as the teacher clicked the headers (the first
// column remembered), and the chosen work with the owner of a borrowed one. It never changes the store.
class Werkkiezermodel : public QObject {
    Q_OBJECT

public:
    enum class Bron { alles, leerling };

    // One row; the same fields as a library work on the shelf.
    struct Kiesrij {
        Werk werk;
        std::optional<QString> eigenaarId;
        std::optional<QString> eigenaarnaam;

        static Kiesrij van(const Kastwerk& kastwerk) {
            return {kastwerk.werk, kastwerk.eigenaarId, kastwerk.eigenaarnaam};
        }
        const QString& id() const { return werk.id; }
        // The row's key, as `Kastwerk::sleutel`: an own work and a colleague's may share the id.
        QString sleutel() const { return Kastwerk{werk, eigenaarId, eigenaarnaam}.sleutel(); }
        // 11 × the grade's number for one grade, 10 × the lower + the higher for a range; the largest
        // integer without a grade.
        qint64 graadsleutel() const;
        // The cabinet number; the largest integer for a borrowed work or one without a number.
        qint64 nummersleutel() const;
        // "van " + owner · the number of parts + " delen"; empty when neither applies.
        QString onderregel() const;
        QString graadtekst() const;  // "—" without grade
        QString nummertekst() const; // "—" for a borrowed work or without number
        // The score files, recordings left out.
        QList<Werk::Bestand> partituren() const;

        bool operator==(const Kiesrij&) const = default;
    };

    // The values a row sorts by.
    enum class Veld { titel, componist, categorie, graadsleutel, nummersleutel };
    struct Sorteersleutel {
        Veld veld = Veld::titel;
        bool oplopend = true;
        bool operator==(const Sorteersleutel&) const = default;
    };

    // The chosen work: the store's current record, with the owner's id when a colleague lends it, so
    // that its files can still be fetched.
    struct Keuze {
        Werk werk;
        std::optional<QString> eigenaarId;
        bool operator==(const Keuze&) const = default;
    };

    static inline const QString volgordesleutel = QStringLiteral("werkkiezer.volgorde");

    Werkkiezermodel(Administratie& administratie, std::optional<QString> leerlingId, bool metGeleend,
                    Voorkeuren& voorkeuren, QObject* ouder = nullptr);

    Administratie& administratie() const;

    // Source: only with a pupil is there a choice.
    bool toontBron() const { return m_leerlingId.has_value(); }
    Bron bron() const { return m_bron; }
    void zetBron(Bron bron);
    // "Wat " + first name + " speelt", or "Op het repertoire" without a known first name.
    QString leerlingbron() const;

    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    const std::optional<Werk::Graad>& graad() const { return m_graad; }
    void zetGraad(std::optional<Werk::Graad> graad);
    const std::optional<QString>& categorie() const { return m_categorie; }
    void zetCategorie(std::optional<QString> categorie);
    bool alleenFavorieten() const { return m_alleenFavorieten; }
    void zetAlleenFavorieten(bool aan);
    // The categories of the library rows whatever the source, each text once, in name order.
    QStringList categorielijst() const;

    // The visible rows, sorted.
    const QList<Kiesrij>& rijen() const { return m_rijen; }
    std::optional<Kiesrij> rij(const QString& sleutel) const;
    QString aantaltekst() const;
    // Only while no row is visible.
    QString leegtekst() const;

    // Sort order: a header click puts its column first, a second click on it turns it round.
    const QList<Sorteersleutel>& volgorde() const { return m_volgorde; }
    void zetVolgorde(QList<Sorteersleutel> volgorde);
    void klikKop(Veld veld);
    // Applied when the sheet comes on screen: the remembered column's comparators, all ascending.
    void herstelVolgorde();
    static QList<Sorteersleutel> volgordeVoorNaam(const QString& naam);
    static QString naamVan(Veld veld);

    // The selected row by its key (`Kiesrij::sleutel`).
    const std::optional<QString>& selectie() const { return m_selectie; }
    void zetSelectie(std::optional<QString> sleutel);
    // What choosing the row gives: the store's record of an own work, else (with borrowed works) the
    // colleague's; nothing for a key that names no work any more.
    std::optional<Keuze> keuzeVoor(const std::optional<QString>& sleutel) const;
    bool kanKiezen(const std::optional<QString>& sleutel) const { return keuzeVoor(sleutel).has_value(); }
    // Why a selected row cannot be chosen; empty when it can or nothing is selected.
    QString kieshulp() const;

    const std::optional<Partituurkeuze>& kijken() const { return m_kijken; }
    void kijk(const Kiesrij& rij, const Werk::Bestand& bestand);
    void sluitKijken();

signals:
    // The rows (their filter, source or order) changed.
    void gewijzigd();
    void selectieGewijzigd();
    void kijkenGewijzigd();

private:
    QList<Kiesrij> bibliotheekrijen() const;
    QList<Kiesrij> repertoirewerken() const;
    bool voldoet(const Kiesrij& rij, const QString& zoekvorm) const;
    void sorteer(QList<Kiesrij>& rijen) const;
    void werkBij();

    QPointer<Administratie> m_administratie;
    std::optional<QString> m_leerlingId;
    bool m_metGeleend;
    Voorkeuren& m_voorkeuren;
    Bron m_bron = Bron::alles;
    QString m_zoek;
    std::optional<Werk::Graad> m_graad;
    std::optional<QString> m_categorie;
    bool m_alleenFavorieten = false;
    std::optional<QString> m_selectie;
    QList<Sorteersleutel> m_volgorde;
    std::optional<Partituurkeuze> m_kijken;
    QList<Kiesrij> m_rijen;
};
