#pragma once

#include "Tarsendo/Repertoire/Repertoirekaartmodel.h"

#include <QWidget>

#include <functional>
#include <optional>

class Administratie;
class Materiaalkaart;
class Materiaalleeg;
class QAbstractButton;
class QLabel;
class QVBoxLayout;
class Repertoirefilterknoppen;
class Repertoirerij;
class Sleepvak;
class Verwijderingsvraag;
class Voorkeuren;

// The card "Repertoire" of a pupil or a group lesson, on the lesson sheets and the pupil's record: its
// most recent pieces under the filter of its place, the summary, the whole repertoire as a table,
// works dropped from the library or chosen to add, and the pieces' own actions. What it shows and does
// is decided by its `Repertoirekaartmodel`; it redraws whenever the store, the filter or the lesson
// changes.
class Repertoireoverzicht : public QWidget {
    Q_OBJECT

public:
    using Plaats = Repertoirekaartmodel::Plaats;

    Repertoireoverzicht(Administratie& administratie, Voorkeuren& voorkeuren, const QString& leerlingId,
                        std::optional<Inschrijving> inschrijving, bool aanvaardt,
                        std::optional<Lesbinding> ookIn, std::function<void()> toonBibliotheek,
                        bool alleVakken, std::optional<Lesuur> groep, Plaats plaats,
                        QWidget* ouder = nullptr);

    Repertoirekaartmodel& model() const { return *m_model; }

    // Empty: no link to open the library beside it.
    const std::function<void()>& toonBibliotheek() const { return m_toonBibliotheek; }
    void zetToonBibliotheek(std::function<void()> actie) { m_toonBibliotheek = std::move(actie); }
    // The record takes drops only while its library column shows.
    void zetAanvaardt(bool aanvaardt);

    Materiaalkaart* kaart() const { return m_kaart; }
    Sleepvak* sleepvak() const { return m_sleepvak; }
    Repertoirefilterknoppen* filterknoppen() const { return m_filterknoppen; }
    QAbstractButton* toevoegknop() const { return m_toevoegen; }
    QList<Repertoirerij*> rijen() const { return m_rijen; }
    QLabel* gefilterdlabel() const { return m_gefilterd; }
    QAbstractButton* toonAllesKnop() const { return m_toonAlles; }
    Materiaalleeg* leeg() const { return m_leeg; }
    QLabel* samenvatting() const { return m_samenvatting; }
    QAbstractButton* tabelknop() const { return m_tabelknop; }
    Verwijderingsvraag* vraag() const { return m_vraag; }

    // "Werk toevoegen" and the button for the whole repertoire.
    void kiesWerk();
    void toonTabel();

private:
    void toon();
    void bouwRijen(const QList<Repertoireregel>& regels);
    std::optional<Repertoireregel> regelMetId(const QString& itemId) const;
    QWidget* maakRechts();
    QWidget* maakInhoud();

    Repertoirekaartmodel* m_model;
    std::function<void()> m_toonBibliotheek;
    Materiaalkaart* m_kaart = nullptr;
    Sleepvak* m_sleepvak = nullptr;
    Repertoirefilterknoppen* m_filterknoppen = nullptr;
    QAbstractButton* m_toevoegen = nullptr;
    QVBoxLayout* m_lijst = nullptr;
    QList<Repertoirerij*> m_rijen;
    QStringList m_rijIds;
    QWidget* m_gefilterdregel = nullptr;
    QLabel* m_gefilterd = nullptr;
    QAbstractButton* m_toonAlles = nullptr;
    Materiaalleeg* m_leeg = nullptr;
    QLabel* m_samenvatting = nullptr;
    QWidget* m_tabelvak = nullptr;
    QAbstractButton* m_tabelknop = nullptr;
    Verwijderingsvraag* m_vraag;
};
