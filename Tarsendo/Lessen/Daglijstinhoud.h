#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Tarsendo/Lessen/Daglijstmodel.h"
#include "Tarsendo/Lessen/Sectiematen.h"

#include <QAbstractButton>
#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class DagRij;
class Focusring;
class Dagkiezer;
class Daglijst;
class Herinneringen;
class QMenu;
class QScrollArea;
class QVBoxLayout;
class Voorkeuren;
class Wegklikbarehint;

// What the day list shows inside its frame: the day picker, the reminders, then the day's hours with
// their pupils or group, or the empty day. A click selects a row in the window; the context menus of
// the day, an hour and a pupil fill the frame's fields. Everything is read anew from the store.
// Every hour has its section at once, but a section gets its header and rows only once it comes into
// view or just under it (or holds the selection): until then it is an empty section of the height it
// will have, so a long day costs what the part in view costs.
class Daglijstinhoud : public QWidget {
    Q_OBJECT

public:
    // A pupil or group row as a button without chrome, on the capsule of its chosen state. Return opens
    // it, as Space and a click do.
    class Rijknop : public QAbstractButton {
    public:
        Rijknop(const QString& id, DagRij* rij);
        const QString& id() const { return m_id; }
        DagRij* rij() const { return m_rij; }
        bool gekozen() const { return m_gekozen; }
        void zetGekozen(bool gekozen);
        // Whether it shows the focus ring of the keyboard now.
        bool geringd() const;
        QSize sizeHint() const override;
        QSize minimumSizeHint() const override;

    protected:
        bool event(QEvent* gebeurtenis) override;
        void keyPressEvent(QKeyEvent* gebeurtenis) override;
        void paintEvent(QPaintEvent*) override;
        void resizeEvent(QResizeEvent* gebeurtenis) override;

    private:
        // The row's own padding inside the capsule, inside the button's margin.
        static constexpr QMargins rand{4 + 5, 1 + 5, 8 + 12, 1 + 5};
        void plaats();

        QString m_id;
        DagRij* m_rij;
        bool m_gekozen = false;
        Focusring* m_focusring;
    };

    static inline const QString hinttekst =
        QStringLiteral("Rechtsklik op de dag, een lesuur of een leerling om lessen te verplaatsen of "
                       "afwezigheid te melden.");
    static inline const QString hintsleutel = QStringLiteral("vandaag.rechtsklik");

    Daglijstinhoud(Daglijst& lijst, Voorkeuren* voorkeuren, Kalender kalender = Kalender::vanHetSysteem(),
                   const Klok& klok = Klok::systeem(), QWidget* ouder = nullptr);
    ~Daglijstinhoud() override;

    Daglijstmodel& model() const { return *m_model; }
    Dagkiezer* dagkiezer() const { return m_kiezer; }
    Herinneringen* herinneringen() const { return m_herinneringen; }
    Wegklikbarehint* hint() const { return m_hint; }
    // The hour list with its hint; hidden on a day without hours.
    QWidget* uren() const { return m_uren; }
    QScrollArea* rolvlak() const { return m_rol; }
    // The empty day, or null while the day has hours.
    QWidget* legeDag() const { return m_leeg; }
    QAbstractButton* naarknop() const;
    // The row of a selection id: an enrolment id, or "groep-" and an hour id; null while its section
    // is not built.
    Rijknop* rij(const QString& id) const { return m_rijen.value(id); }
    // The sections, the time column and the header of an hour (the latter two once built).
    QList<QWidget*> secties() const;
    QWidget* tijdkolom(const QString& lesuurId) const;
    QWidget* kop(const QString& lesuurId) const;

    // A menu of the model's items, to pop up; it deletes itself once closed.
    QMenu* maakMenu(const QList<Daglijstmodel::Menuitem>& items);
    // The menu last opened, while it is open.
    QMenu* menu() const;

    // Reads the window's day and selection again: another day is shown afresh, another selection is
    // marked and scrolled into view.
    void volg();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void changeEvent(QEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    bool focusNextPrevChild(bool volgende) override;

private:
    // What a change in the store asks for; while the store takes over a load, kept for its end.
    enum class Nodig { niets, vergelijken, bouwen };
    void volgOpslag();
    std::optional<Daglijstmodel::LegeDag> legeDagBij(const QList<Daglijstmodel::Sectie>& secties) const;
    void bouwNaWijziging();
    void volgLeerlingen();
    // The pupils of the rows as the store holds them now.
    QHash<QString, std::optional<Leerling>> leerlingenVan(const QList<Daglijstmodel::Sectie>& secties) const;
    void naOvername();
    // Shows the model's day afresh, scrolled to `plek` or where the list stood.
    void bouw(std::optional<int> plek = std::nullopt);
    void bouwSectie(qsizetype i);
    // Builds the sections in view and just under it; what is in view stays where it was.
    void bouwInBeeld();
    // How far under the top of the view sections are built.
    int bereik() const;
    // Built later than the rows around them, rows go into the tab order where they stand.
    void ordenTabvolgorde();
    QWidget* bouwKop(const Daglijstmodel::Sectie& sectie);
    QWidget* bouwLegeDag(const Daglijstmodel::LegeDag& leeg);
    void kies(const QString& id);
    void markeer();
    void naarSelectie();
    void toonMenu(const QList<Daglijstmodel::Menuitem>& items, const QPoint& plek);

    Daglijst& m_lijst;
    std::unique_ptr<Voorkeuren> m_eigenVoorkeuren;
    std::unique_ptr<Daglijstmodel> m_model;
    Dagkiezer* m_kiezer;
    Herinneringen* m_herinneringen;
    QWidget* m_uren;
    Wegklikbarehint* m_hint;
    QScrollArea* m_rol;
    QVBoxLayout* m_onder;
    QWidget* m_leeg = nullptr;
    QList<QWidget*> m_vakken; // the section of each hour, built or not
    QList<bool> m_gebouwd;
    QHash<QString, qsizetype> m_sectieVanRij;
    Sectiematen m_maten;
    QHash<QString, Rijknop*> m_rijen;
    QHash<QString, QWidget*> m_tijden;
    QHash<QString, QWidget*> m_koppen;
    QPointer<QMenu> m_menu;
    // What is on screen now, to leave it alone when a change in the store does not touch it.
    QDateTime m_getoond;
    QList<Daglijstmodel::Sectie> m_secties;
    std::optional<Daglijstmodel::LegeDag> m_legeDag;
    QHash<QString, std::optional<Leerling>> m_leerlingen; // those the rows draw, by id
    std::optional<QString> m_selectie;
    bool m_eersteKeer = true;
    bool m_inBeeldBezig = false;
    Nodig m_naOvername = Nodig::niets;
};
