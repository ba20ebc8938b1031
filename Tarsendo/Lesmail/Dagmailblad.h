#pragma once

#include "Tarsendo/Lesmail/DagmailbladModel.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <memory>
#include <optional>

class Dagmail;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class Bladknop;

// "Lessen mailen": a sheet 560 wide with a card per lesson of the day still to mail, what goes along
// with it and to whom, and one button that sends every ready lesson. It may close while the mails
// leave; the run goes on in the daily mail it was given. The cards are built from the top down as far
// as the view reaches; further on, a stand-in of the card's last or a likely height holds its place.
class Dagmailblad : public QDialog {
    Q_OBJECT

public:
    explicit Dagmailblad(std::shared_ptr<Dagmail> dag, QWidget* ouder = nullptr);

    // The ceiling of the sheet's height: the room a window leaves, 680 without one, held to 360–760.
    static int dak(std::optional<int> beschikbaar);
    static constexpr int breedte = 560;
    static constexpr int vloer = 460;

    DagmailbladModel& model() const { return *m_model; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    bool focusNextPrevChild(bool volgende) override;

private:
    void planBijwerken();
    void werkBij();
    // Builds the cards down to a view's height past the bottom of the view; what is in view stays put.
    void bouwInBeeld();
    void bouwKaart();
    QWidget* kaart(const Dagmail::Regel& regel);
    QWidget* bewerkblok(const Dagmail::Regel& regel);
    void kiesMateriaal(const Dagmail::Regel& regel);

    DagmailbladModel* m_model;
    QVBoxLayout* m_kaarten;
    QScrollArea* m_schuif;
    QList<Dagmail::Regel> m_regels;
    QList<QWidget*> m_plekken; // each line's card, or its stand-in
    qsizetype m_gebouwd = 0;   // the cards built, from the first on
    QHash<QString, int> m_hoogten;
    bool m_inBeeldBezig = false;
    QWidget* m_bezig;
    Bladknop* m_verstuur;
    bool m_gepland = false;
    bool m_gemeten = false; // the height was fitted to the cards once, when first shown
};
