#pragma once

#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class Doelenkolom;
class DoelenkolomModel;
class Itemkolom;
class ItemkolomModel;
class Jaarplanbijlagen;
class Jaarplanbladkop;
class Jaarplankiezer;
class JaarplankopModel;
class Jaarplanrepertoire;
class Pilsegmenten;
class QPlainTextEdit;
class QStackedWidget;
class QVBoxLayout;
class Verwijderingsvraag;

// The sheet of one year plan: the header row, the tabs (items, repertoire, attachments, note) beside
// the curriculum goals column, and the footer. Everything it shows is read from its model anew; a
// host makes a new sheet for another owner, and the old one finishes its item and stores its note as
// it goes.
class Jaarplanblad : public QWidget {
    Q_OBJECT

public:
    // Takes the model over.
    explicit Jaarplanblad(JaarplanbladModel* model, QWidget* ouder = nullptr);
    ~Jaarplanblad() override;

    JaarplanbladModel& model() const { return *m_model; }
    Jaarplanbladkop* kop() const { return m_kop; }
    // The plan picker; none on a sheet without a choice action.
    Jaarplankiezer* kiezer() const { return m_kiezer; }
    JaarplankopModel& kopmodel() const { return *m_kopmodel; }
    Jaarplanrepertoire* repertoire() const { return m_repertoire; }
    // The question whether to take last year's plan over, while it is asked.
    QMessageBox* overnamevraag() const { return m_overnamevraag; }
    Pilsegmenten* tabbalk() const { return m_tabbalk; }
    QStackedWidget* tabinhoud() const { return m_tabinhoud; }
    Itemkolom* itemkolom() const { return m_itemkolom; }
    Jaarplanbijlagen* bijlagen() const { return m_bijlagen; }
    QPlainTextEdit* notitieveld() const { return m_notitie; }
    Doelenkolom* doelenkolom() const { return m_doelenkolom; }
    QMessageBox* meldingvenster() const { return m_melding; }
    QDialog* sjabloonblad() const { return m_sjabloonblad; }
    QDialog* werkblad() const { return m_werkblad; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwTabbalk();
    void bouwBijlagen();
    QWidget* bouwNotitie();
    void pasNotitiehoogteAan();
    void toonPresentaties();

    JaarplanbladModel* m_model;
    JaarplankopModel* m_kopmodel;
    Jaarplanbladkop* m_kop;
    Jaarplankiezer* m_kiezer = nullptr;
    Jaarplanrepertoire* m_repertoire;
    QPointer<QMessageBox> m_overnamevraag;
    QVBoxLayout* m_tabkolom;
    Pilsegmenten* m_tabbalk = nullptr;
    QStringList m_tablabels;
    QStackedWidget* m_tabinhoud;
    ItemkolomModel* m_itemmodel;
    Itemkolom* m_itemkolom;
    QWidget* m_bijlagenvlak;
    QVBoxLayout* m_bijlagenlagen;
    Jaarplanbijlagen* m_bijlagen = nullptr;
    std::optional<bool> m_bijlagenKiezen;
    std::optional<QString> m_getoondeBijlage;
    QPlainTextEdit* m_notitie = nullptr;
    DoelenkolomModel* m_doelenmodel;
    Doelenkolom* m_doelenkolom;
    Verwijderingsvraag* m_verwijdervraag;
    QPointer<QMessageBox> m_melding;
    QPointer<QDialog> m_sjabloonblad;
    QPointer<QDialog> m_bewaarpaneel;
    QPointer<QDialog> m_werkblad;
    bool m_gevolgd = false;
};
