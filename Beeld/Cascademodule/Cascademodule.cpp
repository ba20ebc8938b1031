/*
 * Wraps an OpenCV cascade classifier behind an opaque pointer: loading hands ownership to the
 * caller, a search borrows it and closing deletes it. OpenCV exceptions from loading and searching
 * end here as null or false.
 */
#include "Beeld/Cascademodule/Cascademodule.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <memory>
#include <vector>

void* palvaroCascadeLaad(const char* bestand) {
    try {
        auto cascade = std::make_unique<cv::CascadeClassifier>();
        // On failure the unique_ptr still owns the classifier and destroys it.
        if (!cascade->load(bestand))
            return nullptr;
        return cascade.release();
    } catch (const cv::Exception&) {
        return nullptr;
    }
}

void palvaroCascadeSluit(void* cascade) {
    delete static_cast<cv::CascadeClassifier*>(cascade);
}

bool palvaroCascadeZoek(void* cascade, const unsigned char* rijen, int breedte, int hoogte,
                        std::size_t rijlengte, void (*gevonden)(void* doel, int x, int y, int b, int h),
                        void* doel) {
    try {
        // The matrix only borrows the image's rows.
        const cv::Mat bron(hoogte, breedte, CV_8UC1, const_cast<unsigned char*>(rijen), rijlengte);
        cv::Mat gelijk;
        // Equalised into a matrix of its own, so the caller's const rows stay unwritten.
        cv::equalizeHist(bron, gelijk);
        std::vector<cv::Rect> gezichten;
        static_cast<cv::CascadeClassifier*>(cascade)->detectMultiScale(gelijk, gezichten);
        // Reporting starts after detection has finished; an OpenCV exception before that reports
        // no box.
        for (const cv::Rect& g : gezichten)
            gevonden(doel, g.x, g.y, g.width, g.height);
        return true;
    } catch (const cv::Exception&) {
        return false;
    }
}
