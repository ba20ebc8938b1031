#pragma once

#include "Tarsendo/Instellingen/AcademieinstellingenModel.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>

class HoofdSchermModel;
class QLabel;
class QVBoxLayout;
class Verwijderingsvraag;

// The settings page of the academies: one card per academy with its colour, subjects, branches and
// sender. It draws what its model holds and opens the sheets the model asks for.
class Academieinstellingen : public QWidget {
    Q_OBJECT

public:
    class Kaart;

    // `hoofd` holds the window's request for a new-branch sheet and opens the subject picker; without
    // one (a page on its own) those come as stand-ins.
    Academieinstellingen(Administratie& administratie, HoofdSchermModel* hoofd = nullptr,
                         AcademieinstellingenModel::Vestigingacties vestigingacties = {},
                         QWidget* ouder = nullptr);

    AcademieinstellingenModel& model() const { return *m_model; }
    Verwijderingsvraag& verwijderingsvraag() const { return *m_vraag; }
    // The academy cards, in order.
    QList<QWidget*> kaarten() const;
    // The sheet open now, if any.
    QDialog* blad() const { return m_blad; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void toon();
    void neemVerzoekOver();
    void openNieuweVestiging();
    void openVestiging();
    void openBlad(QDialog* blad, std::function<void()> gesloten);
    void vraagNaam();
    void kiesVakken(const QString& academieId);
    void bewerkVak(const Instrumentbewerking& bewerking);
    void verwijderVestiging(const QString& academieId, const Academie::Vestiging& vestiging);

    AcademieinstellingenModel* m_model;
    QPointer<HoofdSchermModel> m_hoofd;
    Verwijderingsvraag* m_vraag;
    QLabel* m_fout;
    QLabel* m_leeg;
    QVBoxLayout* m_kaartlagen;
    QHash<QString, QPointer<Kaart>> m_kaarten;
    QPointer<QDialog> m_blad;
    QPointer<QDialog> m_naamvraag;
};
