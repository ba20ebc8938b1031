#pragma once

#include "Kern/Lessen/Les.h"

#include <QDialog>
#include <QImage>

#include <qcoro/qcorotask.h>

class Administratie;
class Bijlagebladmodel;
class Bladknop;
class Draaiwiel;

// The sheet that shows one stored picture large, fitted whole inside 18 points of margin, with
// "Gereed" to close it. Its size is fixed when it is made; it fetches the file each time it is shown.
class Bijlageblad : public QDialog {
    Q_OBJECT

public:
    static constexpr int marge = 18;
    // The picture is decoded no larger than twice the sheet's width: sharp on a dense screen, and a
    // hostile file cannot ask for more memory than that.
    static constexpr int grootsteBeeld = 2 * 760;

    Bijlageblad(Administratie& administratie, QString lesId, Les::Bijlage bijlage, QWidget* ouder = nullptr);

    Bijlagebladmodel* model() const { return m_model; }
    const QImage& beeld() const { return m_beeld; }
    Draaiwiel* draaiwiel() const { return m_draaiwiel; }
    Bladknop* gereedknop() const { return m_gereed; }

signals:
    void beeldGewijzigd();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    bool eventFilter(QObject* ding, QEvent* gebeurtenis) override;

private:
    QCoro::Task<> laad();

    Bijlagebladmodel* m_model;
    QWidget* m_vlak;
    Draaiwiel* m_draaiwiel;
    Bladknop* m_gereed;
    QImage m_beeld;
};
