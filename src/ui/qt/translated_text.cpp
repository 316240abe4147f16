#include "ui/qt/translated_text.h"

#include <QCoreApplication>

namespace tessarine::ui {

QString translated(std::string_view english, const char* sense) {
    // The look-up takes a zero-terminated text; a view need not end in one.
    const std::string text(english);
    return QCoreApplication::translate(kTextContext, text.c_str(), sense);
}

std::string translatedForCore(const char* english) {
    return QCoreApplication::translate(kTextContext, english).toStdString();
}

}  // namespace tessarine::ui
