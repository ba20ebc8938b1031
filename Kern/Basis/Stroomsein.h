#pragma once

#include <QObject>

// The wake-up call of an asynchronous stream: a waiting reader resumes when it fires.
class Stroomsein : public QObject {
    Q_OBJECT

signals:
    void veranderd();
};
