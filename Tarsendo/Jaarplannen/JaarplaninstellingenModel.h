#pragma once

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Csvbestand.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Jaarplannen/Rekenbladinlezing.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

class LeerplandoelbeheerModel;

// The year-plan settings page: the teacher's templates as a collection (open, rename, export,
// delete one or several), the spreadsheets read into the store, the samples to copy, and the goals
// that templates gained since, taken into every plan. It keeps only its own view state; every change
// goes through the store. The goals card's model is its child and shares its import and export.
class JaarplaninstellingenModel : public QObject {
    Q_OBJECT

public:
    // Opens a template's window by its id; absent where the page has no workspace.
    using Opener = std::function<void(const QString& sjabloonId)>;

    enum class Actie {
        // A template row's menu.
        bewerken,
        hernoemen,
        alsRekenblad,
        verwijderen,
        // The "Rekenblad" menu.
        inlezen,
        voorbeeldBewaren,
        allesBewaren,
    };
    struct Menuregel {
        Actie actie;
        QString tekst;
        bool ingeschakeld = true;
        bool destructief = false;
        bool scheidingErvoor = false;

        bool operator==(const Menuregel&) const = default;
    };
    struct Knop {
        QString tekst;
        QString symbool;

        bool operator==(const Knop&) const = default;
    };
    struct Vraag {
        QString titel;
        QString uitleg;
    };

    // Texts the page shows as they are.
    static const QString kopuitleg;
    static const QString leegtekst;
    static const QString rekenbladhulp;
    static const QString selecteerhulp;
    static const QString kopiehulp;

    explicit JaarplaninstellingenModel(Administratie& administratie, Opener opener = {},
                                       QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    LeerplandoelbeheerModel& doelmodel() const { return *m_doelmodel; }

    // The store's templates, in its order.
    const QList<Jaarplansjabloon>& sjablonen() const;
    QList<Menuregel> rekenbladmenu() const;
    QList<Menuregel> sjabloonmenu(const QString& id) const;
    // Runs a menu action; a row's actions need the template's id.
    void voerUit(Actie actie, const QString& id = {});
    // A tap on a row: ticks it in selection mode, else opens it.
    void tik(const QString& id);
    QString rijhulp() const;

    // Selection mode.
    bool toontSelecteer() const;
    bool selecteert() const { return m_selecteert; }
    void beginSelectie();
    void klaar();
    const QSet<QString>& selectie() const { return m_selectie; }
    bool isAangevinkt(const QString& id) const { return m_selectie.contains(id); }
    // Counts every id ticked, also of templates gone since.
    QString selectietitel() const;
    Knop allesknop() const;
    void allesOfNiets();
    bool heeftGeldigeSelectie() const;
    void bewaarSelectie();
    void verwijderSelectie();

    // Rename.
    const std::optional<Jaarplansjabloon>& hernoemt() const { return m_hernoemt; }
    const QString& nieuwenaam() const { return m_nieuwenaam; }
    void zetNieuweNaam(const QString& naam) { m_nieuwenaam = naam; }
    void bewaarNaam();
    void annuleerHernoemen();

    // The alert.
    const std::optional<QString>& melding() const { return m_melding; }
    const std::optional<QString>& meldingsdetail() const { return m_meldingsdetail; }
    void sluitMelding();

    // The pending deletion, as last asked; cleared once answered.
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);

    // The file to save and its proposed name, with ".csv".
    const std::optional<Csvbestand>& bestand() const { return m_bestand; }
    const QString& bestandsnaam() const { return m_bestandsnaam; }
    // Offers a text for saving; "/", "\" and control characters leave the name.
    void biedAan(const QString& tekst, const QString& naam);
    void sluitBestand();
    static QString bestandsnaamVan(const QString& naam);

    // The import panel.
    bool inlezen() const { return m_inlezen; }
    void vraagInlezen();
    void sluitInlezen();
    // Reads a spreadsheet of templates or own goals into the store and shows what it gave.
    void leesBestand(const QString& pad);
    void leesIn(const QByteArray& bytes);
    void toonInlezing(const std::variant<Rekenbladinlezing, QString>& uitkomst);
    // "Niet alles kon gelezen worden:" and the first eight warnings; nothing without warnings.
    static std::optional<QString> waarschuwingstekst(const QStringList& waarschuwingen);

    // Goals the fitting templates carry now and the plans of this school year miss: the notice's
    // sentence, recounted at every call; nothing when none is missing or in selection mode.
    std::optional<QString> aanvulmelding() const;
    static QString aanvulzin(qint64 plannen, qint64 doelen);
    bool allesAanvullen() const { return m_allesAanvullen; }
    void vraagAanvullen();
    Vraag aanvulvraag() const;
    void neemOver();
    void annuleerAanvullen();

    // The samples: shown outside selection mode.
    bool toontVoorbeelden() const;
    void bewaarVoorbeeld(const QString& id);
    // A copy of the sample as an own template, opened where a workspace is.
    std::optional<Jaarplansjabloon> maakKopie(const QString& id);

    // The grade and direction the goals card shows: its model's.
    qint64 doelgraad() const;
    QString doelrichting() const;

signals:
    void gewijzigd();

private:
    std::optional<Jaarplansjabloon> sjabloon(const QString& id) const;
    QList<Jaarplansjabloon> aangevinkt() const;
    void open(const QString& id);
    void bewaar(const QList<Jaarplansjabloon>& sjablonen, const QString& naam);
    void vraagVerwijdering(const QList<Jaarplansjabloon>& sjablonen, bool selectie);
    void zetMelding(const QString& melding);

    Administratie& m_administratie;
    Opener m_opener;
    LeerplandoelbeheerModel* m_doelmodel;
    bool m_inlezen = false;
    std::optional<Csvbestand> m_bestand;
    QString m_bestandsnaam;
    std::optional<QString> m_melding;
    std::optional<QString> m_meldingsdetail;
    std::optional<Verwijdering> m_verwijdering;
    std::optional<Jaarplansjabloon> m_hernoemt;
    QString m_nieuwenaam;
    bool m_selecteert = false;
    QSet<QString> m_selectie;
    bool m_allesAanvullen = false;
    // Plans and goals the notice counts, until the store changes (nothing: not counted yet).
    mutable std::optional<std::pair<qint64, qint64>> m_aanvulling;
};
