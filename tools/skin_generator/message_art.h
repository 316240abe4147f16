#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

#include "skin_design.h"

namespace tessarine::skingen {

// Where one message's first frame lies in the message picture and its mask in the masks picture.
struct MessagePlace {
    QPoint frames;
    QPoint mask;
};

// The message picture (one row per message, its frames side by side) and the masks.
struct MessageSheet {
    QImage images;
    QImage masks;
    std::vector<MessagePlace> places;  // in the order of design.messages
};

// `mainPicture` lies behind the messages; their soft edges blend with it.
MessageSheet makeMessageSheet(const SkinDesign& design, const QImage& mainPicture);

// Frame `frame` of the message, for previews.
QImage messageFrame(const SkinDesign& design, const MessageSpec& message, int frame,
                    const QImage& mainPicture);

}  // namespace tessarine::skingen
