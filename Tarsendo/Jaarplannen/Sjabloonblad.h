#pragma once

#include "Tarsendo/Jaarplannen/SjabloonbladModel.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class Doelenkolom;
class DoelenkolomModel;
class Itemkolom;
class ItemkolomModel;
class Jaarplanbijlagen;
class Pilknop;
class Pilsegmenten;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QVBoxLayout;
class Verwijderingsvraag;
class Werkenlijst;
class WerkenlijstModel;

// The sheet of one year-plan template: the header with its two exports, the tabs (items, works,
// attachments, note) beside the curriculum goals column, and the footer. Everything it shows is read
// from its model anew; as it goes, it finishes the open item and stores the note.
class Sjabloonblad : public QWidget {
    Q_OBJECT

public:
    // Takes the model over.
    explicit Sjabloonblad(SjabloonbladModel* model, QWidget* ouder = nullptr);
    ~Sjabloonblad() override;

    SjabloonbladModel& model() const { return *m_model; }
    QLabel* titel() const { return m_titel; }
    QLabel* omschrijving() const { return m_omschrijving; }
    Pilknop* rekenbladknop() const { return m_rekenblad; }
    Pilknop* pdfknop() const { return m_pdf; }
    Pilsegmenten* tabbalk() const { return m_tabbalk; }
    QStackedWidget* tabinhoud() const { return m_tabinhoud; }
    Itemkolom* itemkolom() const { return m_itemkolom; }
    Werkenlijst* werkenlijst() const { return m_werkenlijst; }
    Jaarplanbijlagen* bijlagen() const { return m_bijlagen; }
    QPlainTextEdit* notitieveld() const { return m_notitie; }
    Doelenkolom* doelenkolom() const { return m_doelenkolom; }
    QMessageBox* meldingvenster() const { return m_melding; }
    QDialog* werkblad() const { return m_werkblad; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    QWidget* bouwKop();
    void bouwTabbalk();
    void bouwBijlagen();
    QWidget* bouwNotitie();
    void pasNotitiehoogteAan();
    void werkBij();
    void werkWerkenBij();
    void toonPresentaties();

    SjabloonbladModel* m_model;
    QLabel* m_titel;
    QLabel* m_omschrijving;
    Pilknop* m_rekenblad;
    Pilknop* m_pdf;
    QVBoxLayout* m_tabkolom;
    Pilsegmenten* m_tabbalk = nullptr;
    QStringList m_tablabels;
    QStackedWidget* m_tabinhoud;
    ItemkolomModel* m_itemmodel;
    Itemkolom* m_itemkolom;
    WerkenlijstModel* m_werkenmodel;
    Werkenlijst* m_werkenlijst;
    std::optional<QString> m_getoondWerk;
    QVBoxLayout* m_bijlagenlagen;
    Jaarplanbijlagen* m_bijlagen = nullptr;
    std::optional<bool> m_bijlagenKiezen;
    std::optional<QString> m_getoondeBijlage;
    QPlainTextEdit* m_notitie = nullptr;
    DoelenkolomModel* m_doelenmodel;
    Doelenkolom* m_doelenkolom;
    Verwijderingsvraag* m_verwijdervraag;
    QPointer<QMessageBox> m_melding;
    QPointer<QDialog> m_bewaarpaneel;
    QPointer<QDialog> m_werkblad;
    bool m_gevolgd = false;
};
