#include "Beeld/Cascadezoeker.h"

#include <QFile>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <vector>

struct Cascadezoeker::Classificeerder {
    cv::CascadeClassifier cascade;
};

Cascadezoeker::Cascadezoeker(QString cascadebestand) : m_bestand(std::move(cascadebestand)) {}

Cascadezoeker::~Cascadezoeker() = default;

QString Cascadezoeker::standaardbestand() {
    return QStringLiteral(PALVARO_GEZICHTCASCADE);
}

QList<QRectF> Cascadezoeker::zoek(const QImage& beeld) const {
    if (beeld.isNull())
        return {};
    const std::lock_guard<std::mutex> slot(m_slot);
    try {
        if (!m_geladen) {
            m_geladen = true;
            auto classificeerder = std::make_unique<Classificeerder>();
            if (QFile::exists(m_bestand) && classificeerder->cascade.load(m_bestand.toStdString()))
                m_classificeerder = std::move(classificeerder);
        }
        if (!m_classificeerder)
            return {};
        const QImage grijs = beeld.convertToFormat(QImage::Format_Grayscale8);
        // The matrix only borrows the image's rows.
        const cv::Mat bron(grijs.height(), grijs.width(), CV_8UC1, const_cast<uchar*>(grijs.constBits()),
                           static_cast<size_t>(grijs.bytesPerLine()));
        cv::Mat gelijk;
        cv::equalizeHist(bron, gelijk);
        std::vector<cv::Rect> gezichten;
        m_classificeerder->cascade.detectMultiScale(gelijk, gezichten);
        const double w = grijs.width();
        const double h = grijs.height();
        QList<QRectF> uit;
        uit.reserve(static_cast<qsizetype>(gezichten.size()));
        for (const cv::Rect& g : gezichten)
            uit.append(QRectF(g.x / w, 1.0 - (g.y + g.height) / h, g.width / w, g.height / h));
        return uit;
    } catch (const cv::Exception&) {
        return {}; // a failed search finds no face
    }
}
