#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class Doelenbron;
class Itembewerker;
class Itemlijst;
class ItemkolomModel;
class QVBoxLayout;
class Wekker;

// The items of a plan or a template: the editor of the open item or the list, and the questions
// before items are taken out, over whichever face shows.
class Itemkolom : public QWidget {
    Q_OBJECT

public:
    Itemkolom(ItemkolomModel& model, Doelenbron& doelen, Wekker& wekker, QWidget* ouder = nullptr);
    ~Itemkolom() override;

    // Null while the other face shows.
    Itembewerker* bewerker() const;
    Itemlijst* lijst() const;
    QMessageBox* vraag() const { return m_vraag; }

private:
    void werkBij();
    void toonVraag();

    ItemkolomModel& m_model;
    Doelenbron& m_doelen;
    Wekker& m_wekker;
    QVBoxLayout* m_laag;
    QPointer<Itembewerker> m_bewerker;
    QPointer<Itemlijst> m_lijst;
    QPointer<QMessageBox> m_vraag;
};
