#pragma once

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Hoofdscherm/Zijbalkkeuze.h"
#include "Tarsendo/Venster/Vensteracties.h"
#include "Tarsendo/Venster/Vensteromgeving.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class Administratie;
class Opnamebalie;
class Sessie;
class Vensterwaarden;
class Voorkeuren;
class Werkplek;
class Kolombreedteonthouder;
class Krimpbalk;
class Lesmomentpil;
class Meldinglaag;
class QLabel;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QToolButton;
class Hulpknop;

// The content of a main window: the first-start screen, or the sidebar with the columns of the
// chosen destination, its toolbar with the notice, its sheets and the notice of a failed load. It
// draws what its model decides; a column keeps its widget while the kind and key of what it shows
// stay the same, so what the teacher is typing there survives a change elsewhere.
class HoofdScherm : public QMainWindow {
    Q_OBJECT

public:
    // A column of the split view; it replaces its widget only when the kind or the key changes.
    class Kolomhouder;

    struct Opties {
        std::optional<Zijbalkkeuze> keuze;
        bool alleenInhoud = false;
        bool alleKolommen = false;
    };

    // The screen of a signed-in teacher in the application: the workspace counts it among its
    // screens while it exists, and the window's menu reads its actions from `waarden`.
    HoofdScherm(std::shared_ptr<Administratie> administratie, Werkplek* werkplek, Sessie* sessie,
                Voorkeuren& voorkeuren, Vensterwaarden* waarden, Opties opties, QWidget* ouder = nullptr);
    // With the model made by the caller (a clock and calendar of its own) and its own screens.
    HoofdScherm(std::shared_ptr<Administratie> administratie, std::unique_ptr<HoofdSchermModel> model,
                Schermregister schermen, Werkplek* werkplek = nullptr, Vensterwaarden* waarden = nullptr,
                Voorkeuren* voorkeuren = nullptr, QWidget* ouder = nullptr);
    ~HoofdScherm() override;

    HoofdSchermModel& model() const { return *m_model; }
    const std::shared_ptr<Administratie>& administratie() const { return m_administratie; }
    std::optional<Zijbalkkeuze> keuze() const { return m_model->stand().keuze; }
    void zetKeuze(std::optional<Zijbalkkeuze> keuze) { m_model->zetKeuze(keuze); }
    QString titel() const { return m_model->titel(); }
    // What the menu bar may do with this window now.
    Vensteracties vensteracties() const { return m_model->vensteracties(); }
    // What the views of this screen are handed: the navigation of this window.
    Vensteromgeving omgeving();

    // What each place of the window shows now (none where the layout has no such place); the
    // sidebar is none while the window shows only its destination.
    QWidget* eersteStart() const;
    QWidget* zijbalk() const;
    QWidget* lijst() const;
    QWidget* detail() const;
    QWidget* breed() const;
    Meldinglaag* foutlaag() const { return m_foutlaag; }
    QDialog* blad() const { return m_blad; }

signals:
    void titelGewijzigd(const QString& titel);
    void vensteractiesGewijzigd();
    // The window asks for the help window.
    void hulpGevraagd();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    bool focusNextPrevChild(bool volgende) override;

private:
    void bouw();
    void bouwEenmaal();
    void bouwKolommen();
    void bouwWerkbalk();
    void bouwWerkbalkitem(QWidget* item, const QList<HoofdSchermModel::Werkbalkknop>& knoppen);
    void bouwMelding();
    void bouwBlad();
    void plaatsLagen();

    std::shared_ptr<Administratie> m_administratie;
    QPointer<Werkplek> m_werkplek;
    QPointer<Vensterwaarden> m_waarden;
    // The window's recording desk for its life, unless the model came with one.
    std::unique_ptr<Opnamebalie> m_balie;
    std::unique_ptr<HoofdSchermModel> m_model;
    Schermregister m_schermen;

    QStackedWidget* m_stapel;
    QWidget* m_eersteStartplaats;
    QWidget* m_eersteStart = nullptr;
    QSplitter* m_splitser;
    QWidget* m_zijbalk = nullptr;
    Kolomhouder* m_lijst;
    Kolomhouder* m_detail;
    Kolomhouder* m_breed;
    QToolBar* m_werkbalk;
    QLabel* m_titel;
    // The notice toolbar in the centre, and the action toolbar at the trailing end with its two
    // items.
    QWidget* m_meldingbalk;
    QWidget* m_melding;
    QWidget* m_actiebalk;
    QWidget* m_eersteItem;
    QWidget* m_tweedeItem;
    // Lets the action buttons give way when the title bar is short of room.
    Krimpbalk* m_krimp;
    Meldinglaag* m_foutlaag;
    Hulpknop* m_hulpknop;
    Lesmomentpil* m_lesmomentpil;
    Kolombreedteonthouder* m_breedte = nullptr;
    QPointer<QDialog> m_blad;
    std::optional<HoofdSchermModel::Blad::Soort> m_bladsoort;
    std::optional<QString> m_bladitem;
    std::optional<HoofdSchermModel::Indeling> m_indeling;
    QString m_laatsteTitel;
    bool m_plaatstNog = false;
    bool m_getoond = false;
    bool m_bouwt = false;
    bool m_nogEens = false;
};
