#pragma once

#include "Tarsendo/Jaarplannen/JaarplanvensterModel.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class Jaarplanblad;
class QVBoxLayout;

// The content of a year-plan window: the sheet of its request, made anew for every other enrolment
// picked. It closes itself as soon as its request is missing or no longer counts, and shows nothing
// meanwhile.
class Jaarplanvenster : public QWidget {
    Q_OBJECT

public:
    // Takes the model over; a top-level window, deleted once closed.
    explicit Jaarplanvenster(JaarplanvensterModel* model, QWidget* ouder = nullptr);
    ~Jaarplanvenster() override;

    JaarplanvensterModel& model() const { return *m_model; }
    Jaarplanblad* blad() const;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    void werkBij();
    void sluitLater();

    JaarplanvensterModel* m_model;
    QVBoxLayout* m_lagen;
    QPointer<Jaarplanblad> m_blad;
    // The sheet's store lives as long as the sheet, which may outlast the main window.
    std::shared_ptr<Administratie> m_administratie;
    QString m_sleutel;
};
