#pragma once

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"

#include <QHash>
#include <QString>

#include <functional>

class QDialog;
class QWidget;
class Sessie;
class Voorkeuren;
class Werkplek;

// Which widget the main window shows for each kind of column and sheet. Screens that are not built
// yet are named stand-ins that say which screen will come there; each is replaced by registering the
// real screen's maker under its kind.
class Schermregister {
public:
    using Kolommaker = std::function<QWidget*(HoofdSchermModel&, const HoofdSchermModel::Kolom&)>;
    using Schermmaker = std::function<QWidget*(HoofdSchermModel&)>;
    using Bladmaker =
        std::function<QDialog*(HoofdSchermModel&, const HoofdSchermModel::Blad&, QWidget* ouder)>;

    Schermregister();

    void zetKolom(HoofdSchermModel::Kolomsoort soort, Kolommaker maker);
    void zetZijbalk(Schermmaker maker) { m_zijbalk = std::move(maker); }
    void zetEersteStart(Schermmaker maker) { m_eersteStart = std::move(maker); }
    void zetBlad(HoofdSchermModel::Blad::Soort soort, Bladmaker maker);

    QWidget* maakKolom(HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom) const;
    QWidget* maakZijbalk(HoofdSchermModel& model) const { return m_zijbalk(model); }
    QWidget* maakEersteStart(HoofdSchermModel& model) const { return m_eersteStart(model); }
    QDialog* maakBlad(HoofdSchermModel& model, const HoofdSchermModel::Blad& blad, QWidget* ouder) const;

    // The settings page of a column, following the window's found card; `voorkeuren` keeps its hints,
    // `sessie` is the sign-in the account page shows.
    static QWidget* instellingenpagina(HoofdSchermModel& model, const HoofdSchermModel::Kolom& kolom,
                                       Voorkeuren* voorkeuren, Werkplek* werkplek = nullptr,
                                       Sessie* sessie = nullptr);
    // The day list on the window's day and selected lesson; `voorkeuren` keeps the hour sheet's widths.
    static QWidget* daglijst(HoofdSchermModel& model, Voorkeuren* voorkeuren);
    // The planner sheet "Voorlopig lesrooster"; `voorkeuren` keeps its column widths.
    static QDialog* toewijzing(HoofdSchermModel& model, QWidget* ouder, Voorkeuren* voorkeuren);

    // A screen that is not built yet: its name, what it is about, and "Dit scherm volgt nog."
    static QWidget* standinscherm(const QString& naam, const QString& over = {});
    // A sheet that is not built yet: its name, "Dit scherm volgt nog." and a button that closes it.
    static QDialog* standinblad(const QString& naam, int breedte, QWidget* ouder);

    // The name of the screen or sheet that will come in a stand-in's place.
    static QString schermnaam(HoofdSchermModel::Kolomsoort soort);
    static QString bladnaam(HoofdSchermModel::Blad::Soort soort);

private:
    QHash<int, Kolommaker> m_kolommen;
    QHash<int, Bladmaker> m_bladen;
    Schermmaker m_zijbalk;
    Schermmaker m_eersteStart;
};
