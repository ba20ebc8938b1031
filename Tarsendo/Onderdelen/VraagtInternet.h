#pragma once

#include "Diensten/Verbinding.h"

#include <QObject>
#include <QPointer>

class QAction;
class QActionGroup;
class QWidget;

// Switches an action that needs an answer from the server off while there is no network, with an
// explanation as its tool tip. It only ever switches off: a control its screen disabled stays so.
class VraagtInternet : public QObject {
    Q_OBJECT

public:
    static inline const QString uitleg = QStringLiteral("Kan pas wanneer er weer internet is.");

    // Wraps the control in a holder that the guard switches; place the holder in the layout.
    static QWidget* rond(QWidget* knop, Verbinding& verbinding);
    // Guards a menu entry.
    static VraagtInternet* op(QAction* actie, Verbinding& verbinding);

private:
    VraagtInternet(QObject* ouder, Verbinding& verbinding);
    void werkBij();

    Verbinding& m_verbinding;
    QPointer<QWidget> m_houder;
    QPointer<QWidget> m_knop;
    QPointer<QActionGroup> m_groep;
    QPointer<QAction> m_actie;
    QString m_eigenTip;
};
