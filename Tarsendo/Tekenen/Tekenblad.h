#pragma once

#include "Tarsendo/Tekenen/TekenbladModel.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class Administratie;
class Ballon;
class Bladknop;
class Draaiwiel;
class Kiespil;
class Klok;
class Kleurstaal;
class QLabel;
class QLineEdit;
class Tekenvlak;

// The sheet on which the teacher draws: the toolbar (name, paper, pen, marker and eraser, colours,
// the pen's width, undo, redo, clearing), the drawing area and the foot with "Annuleer", the red
// message and "Gereed". It shows its model and hands it every click and key; the model stores.
class Tekenblad : public QDialog {
    Q_OBJECT

public:
    Tekenblad(Administratie& administratie, QString lesId, std::optional<QString> tekeningId,
              QString beginnaam, TekenbladModel::Bewaard bewaard, QWidget* ouder = nullptr,
              const Klok* klok = nullptr);

    // Opens the sheet over `ouder`'s window, window-modal; it deletes itself once closed. `bewaard` is
    // told the stored drawing's id and its name as typed, at most once, also after the sheet closed.
    static Tekenblad* open(QWidget* ouder, Administratie& administratie, QString lesId,
                           std::optional<QString> tekeningId, QString beginnaam,
                           TekenbladModel::Bewaard bewaard);

    // The sheet's size on a screen with that available geometry: 80 by 60 points less, at most
    // 1398 × 1062; 1360 × 840 without a screen.
    static QSize maatOp(const QRect& beschikbaar);

    TekenbladModel* model() const { return m_model; }
    QLineEdit* naamveld() const { return m_naam; }
    Kiespil* papierknop(bool witBlad) const { return witBlad ? m_wit : m_notenbalk; }
    Kiespil* gereedschapknop(TekenbladModel::Gereedschap gereedschap) const;
    const QList<Kleurstaal*>& kleurstalen() const { return m_kleuren; }
    Kiespil* dikteknop() const { return m_dikte; }
    // The width popover while it is open.
    Ballon* diktekeuze() const;
    Kiespil* ongedaanknop() const { return m_ongedaan; }
    Kiespil* opnieuwknop() const { return m_opnieuw; }
    Kiespil* wisAllesknop() const { return m_wisAlles; }
    QWidget* werkbalk() const { return m_werkbalk; }
    Tekenvlak* vlak() const { return m_vlak; }
    QLabel* meldingslabel() const { return m_melding; }
    Bladknop* annuleerknop() const { return m_annuleer; }
    Bladknop* gereedknop() const { return m_gereed; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    static constexpr int naambreedte = 230;

    QWidget* maakWerkbalk();
    void pasWerkbalkIn();
    void werkBij();
    void toonDiktekeuze();

    TekenbladModel* m_model;
    bool m_geladen = false;
    QWidget* m_werkbalk = nullptr;
    QLineEdit* m_naam = nullptr;
    Kiespil* m_notenbalk = nullptr;
    Kiespil* m_wit = nullptr;
    QList<Kiespil*> m_gereedschap;
    QList<Kleurstaal*> m_kleuren;
    Kiespil* m_dikte = nullptr;
    QPointer<Ballon> m_diktekeuze;
    Kiespil* m_ongedaan = nullptr;
    Kiespil* m_opnieuw = nullptr;
    Kiespil* m_wisAlles = nullptr;
    Tekenvlak* m_vlak = nullptr;
    QLabel* m_melding = nullptr;
    Draaiwiel* m_bewaarwiel = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_gereed = nullptr;
};
