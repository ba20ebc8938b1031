#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class Doelenkolom;
class DoelenkolomModel;
class Itemkolom;
class ItemkolomModel;
class Jaarplanbijlagen;
class Jaarplanbladbasismodel;
class Pilsegmenten;
class QPlainTextEdit;
class QStackedWidget;
class QVBoxLayout;
class Verwijderingsvraag;

// The frame of the sheet of a year plan and of a year-plan template: the header the subclass makes,
// the tabs (items, the works, attachments, note) beside the curriculum goals column, and the footer.
// Everything it shows is read from its model anew; as it goes, it finishes the open item and stores
// the note. It presents the alert, the save panel of an export and the deletion question itself,
// and asks the subclass for what only its sheet presents.
class Jaarplanbladbasis : public QWidget {
    Q_OBJECT

public:
    ~Jaarplanbladbasis() override;

    Pilsegmenten* tabbalk() const { return m_tabbalk; }
    QStackedWidget* tabinhoud() const { return m_tabinhoud; }
    Itemkolom* itemkolom() const { return m_itemkolom; }
    Jaarplanbijlagen* bijlagen() const { return m_bijlagen; }
    QPlainTextEdit* notitieveld() const { return m_notitie; }
    Doelenkolom* doelenkolom() const { return m_doelenkolom; }
    QMessageBox* meldingvenster() const { return m_melding; }
    // The sheet that picks a work, while it is open.
    QDialog* werkblad() const { return m_werkblad; }

protected:
    // What differs between the sheets' frames.
    struct Kader {
        QString naam;
        // The header row, above the tabs.
        QWidget* kop = nullptr;
        // The items column's key in the preferences.
        QString itemsleutel;
        // What the empty items list offers; none offers nothing.
        std::function<void()> sjabloonOvernemen;
        // Makes the second tab's content, which the sheet puts in a scroll area.
        std::function<QWidget*()> tweedeTab;
        QString notitiehint;
        QWidget* voet = nullptr;
    };

    // Takes the model over; the subclass builds the sheet with `bouwKader`.
    Jaarplanbladbasis(Jaarplanbladbasismodel* model, QWidget* ouder);
    void bouwKader(const Kader& kader);

    // Before the common parts are drawn again: the subclass's own.
    virtual void werkEigenBij() {}
    // Before the alert and the save panel: what only the subclass's sheet presents.
    virtual void toonEigenPresentaties() {}

    ItemkolomModel& itemmodel() const { return *m_itemmodel; }
    QPointer<QDialog> m_werkblad;

    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwTabbalk();
    void bouwBijlagen();
    QWidget* bouwNotitie(const QString& hint);
    void pasNotitiehoogteAan();
    void toonPresentaties();

    Jaarplanbladbasismodel* m_model;
    QVBoxLayout* m_tabkolom = nullptr;
    Pilsegmenten* m_tabbalk = nullptr;
    QStringList m_tablabels;
    QStackedWidget* m_tabinhoud = nullptr;
    ItemkolomModel* m_itemmodel = nullptr;
    Itemkolom* m_itemkolom = nullptr;
    QVBoxLayout* m_bijlagenlagen = nullptr;
    Jaarplanbijlagen* m_bijlagen = nullptr;
    std::optional<bool> m_bijlagenKiezen;
    std::optional<QString> m_getoondeBijlage;
    QPlainTextEdit* m_notitie = nullptr;
    DoelenkolomModel* m_doelenmodel = nullptr;
    Doelenkolom* m_doelenkolom = nullptr;
    Verwijderingsvraag* m_verwijdervraag = nullptr;
    QPointer<QMessageBox> m_melding;
    QPointer<QDialog> m_bewaarpaneel;
    bool m_gevolgd = false;
};
