#pragma once

#include "Kern/Lessen/Les.h"
#include "Tarsendo/Opnames/InkortbladModel.h"

#include <QDialog>

class Bladknop;
class Draaiwiel;
class Golfstrook;
class Pilknop;
class QAbstractButton;
class QLabel;
class QScrollArea;
class QStackedWidget;

// The sheet "Opname inkorten": the waveform of one recording of a lesson in a strip that scrolls and
// zooms, two handles around the part to keep, playing what remains and "Bewaar", which stores the
// cut as a new recording and hands it to `vervang`. While it saves only "Annuleer" closes it, and the
// save goes on.
class Inkortblad : public QDialog {
    Q_OBJECT

public:
    Inkortblad(InkortbladModel* model, QWidget* ouder = nullptr);

    // Window-modal over `ouder`; it deletes itself once closed.
    static Inkortblad* open(QWidget* ouder, Administratie& administratie, QString lesId, Les::Opname opname,
                            InkortbladModel::Vervang vervang);

    InkortbladModel* model() const { return m_model; }
    QScrollArea* schuifvlak() const { return m_schuif; }
    Golfstrook* strook() const { return m_strook; }

    void reject() override;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;
    bool eventFilter(QObject* ding, QEvent* gebeurtenis) override;

private:
    void werkBij();
    void pasStrookAan();

    InkortbladModel* m_model;
    QStackedWidget* m_midden;
    Draaiwiel* m_laadwiel;
    QScrollArea* m_schuif;
    Golfstrook* m_strook;
    Pilknop* m_speel;
    QAbstractButton* m_uitzoomen;
    QLabel* m_zoomtekst;
    QAbstractButton* m_inzoomen;
    QLabel* m_tijdregel;
    QLabel* m_fout;
    Bladknop* m_annuleer;
    QStackedWidget* m_bewaarvak;
    Bladknop* m_bewaar;
};
