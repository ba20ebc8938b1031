#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Vakkencatalogus.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Administratie;

// The subject picker of one academy: the catalogue as family cards under a search and a direction,
// the academy's own subjects, and two forms to add a subject. Without `kies` every row is ticked or
// unticked at once in the store; with `kies` a row is chosen, added when missing and handed over.
// The picker keeps no selection: what is ticked is read from the academy each time.
class VakkenkiezerModel : public QObject {
    Q_OBJECT

public:
    using Kies = std::function<void(const QString& naam)>;

    struct Familierij {
        Vakkencatalogus::Familie familie;
        QList<Academie::Instrument> vakken;
    };

    // One subject row as shown.
    struct Vakrij {
        QString naam;
        QString vakgroep;
        bool aangevinkt = false; // the academy has the name
        bool wijzigbaar = true;  // tick mode: no pupils this year
        QString bijschrift;      // pupil count or own group, tick mode
        QString bijschrifthulp;  // help text of the pupil count
        bool ster = false;       // choose mode: already among the academy's subjects
    };

    VakkenkiezerModel(Administratie& administratie, QString academieId, Kies kies = {},
                      QObject* ouder = nullptr);

    bool kiesmodus() const { return bool(m_kies); }
    const QString& academieId() const { return m_academieId; }

    // Own state.
    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    const std::optional<Vakkencatalogus::Richting>& richting() const { return m_richting; }
    void zetRichting(std::optional<Vakkencatalogus::Richting> richting);
    const QString& groepsvakbasis() const { return m_groepsvakbasis; }
    void zetGroepsvakbasis(const QString& basis);
    const QString& toevoeging() const { return m_toevoeging; }
    void zetToevoeging(const QString& toevoeging);
    const QString& eigenNaam() const { return m_eigenNaam; }
    void zetEigenNaam(const QString& naam);
    const QString& eigenVakgroep() const { return m_eigenVakgroep; }
    void zetEigenVakgroep(const QString& vakgroep);

    // Texts.
    QString titel() const;
    QString ondertitel() const;
    QString eigenKaarttitel() const;
    QString geenTreffertekst() const;
    QString knoptekst() const;
    // Tick mode: "1 vak gekozen", "3 vakken gekozen"; empty in choose mode.
    QString telling() const;

    // The academy's subjects, by name.
    QList<Academie::Instrument> instrumenten() const;
    // Whether the academy has a subject with the same search form (spaces count).
    bool heeft(const QString& naam) const;
    // The academy's spelling of the name, or the name itself.
    QString opgeslagenVorm(const QString& naam) const;
    // The academy's subjects the catalogue does not know.
    QList<Academie::Instrument> eigenVakken() const;
    qint64 aantalLeerlingen(const QString& naam) const;
    Vakrij rij(const Academie::Instrument& vak) const;

    // What the list shows.
    QList<Familierij> familierijen() const;
    bool toontEigenVakken() const;
    bool toontGeenTreffer() const;
    bool toontGroepsvakkaart() const;

    // The symbol of a family card by its subject group.
    static QString vakgroepsymbool(const QString& vakgroep);

    // The forms.
    static QList<Keuze> richtingkeuzes();
    static QList<Keuze> groepsvakkeuzes();
    static QList<Keuze> vakgroepkeuzes();
    QString groepsvaknaam() const;
    bool kanGroepsvakToevoegen() const;
    bool kanEigenVakToevoegen() const;

    // Actions; each goes to the store at once.
    void vink(const Academie::Instrument& vak, bool aan);
    void kies(const Academie::Instrument& vak);
    void voegGroepsvakToe();
    void voegEigenVakToe();

signals:
    void gewijzigd();
    // The sheet is to close.
    void sluit();

private:
    // Adds the subject and, in choose mode, hands over its stored form and closes.
    void neem(const Academie::Instrument& vak);

    QPointer<Administratie> m_administratie;
    QString m_academieId;
    Kies m_kies;
    bool m_gekozen = false;
    QString m_zoek;
    std::optional<Vakkencatalogus::Richting> m_richting;
    QString m_groepsvakbasis;
    QString m_toevoeging;
    QString m_eigenNaam;
    QString m_eigenVakgroep;
};
