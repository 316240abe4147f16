#include "ui/qt/dialog_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

#include "ui/qt/dialog_units.h"
#include "ui/qt/translated_text.h"

namespace tessarine::ui {

namespace {

QWidget* makeControl(const DialogControl& c, QWidget* dialog) {
    const QString text = translated(c.text);
    switch (c.kind) {
        case ControlKind::DefaultButton:
        case ControlKind::Button: {
            auto* button = new QPushButton(text, dialog);
            button->setDefault(c.kind == ControlKind::DefaultButton);
            button->setAutoDefault(c.kind == ControlKind::DefaultButton);
            return button;
        }
        case ControlKind::TabControl:
            return new QTabWidget(dialog);
        case ControlKind::CheckBox:
            return new QCheckBox(text, dialog);
        case ControlKind::GroupBox:
            return new QGroupBox(text, dialog);
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(text, dialog);
            radio->setAutoExclusive(false);
            return radio;
        }
        case ControlKind::StaticText: {
            auto* label = new QLabel(text, dialog);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::DropDownList:
            return new QComboBox(dialog);
        case ControlKind::ReadOnlyText: {
            auto* edit = new QPlainTextEdit(dialog);
            edit->setReadOnly(true);
            return edit;
        }
        case ControlKind::Edit:
            return new QLineEdit(text, dialog);
        case ControlKind::ReadOnlyEdit: {
            auto* edit = new QLineEdit(text, dialog);
            edit->setReadOnly(true);
            return edit;
        }
        case ControlKind::CentredText: {
            auto* label = new QLabel(text, dialog);
            label->setAlignment(Qt::AlignCenter);
            return label;
        }
        case ControlKind::Icon:
            return new QLabel(dialog);
    }
    return new QWidget(dialog);
}

}  // namespace

std::map<int, QWidget*> buildDialogControls(std::span<const DialogControl> controls,
                                            QWidget* dialog) {
    const DialogUnits units(dialog->font());
    std::map<int, QWidget*> built;
    for (const DialogControl& c : controls) {
        QWidget* widget = makeControl(c, dialog);
        widget->setObjectName(QString::number(c.id));
        widget->setGeometry(units.rect(c));
        built[c.id] = widget;
    }
    for (const auto& [id, widget] : built) {
        if (qobject_cast<QGroupBox*>(widget) != nullptr) {
            widget->lower();
        }
    }
    return built;
}

namespace {

// A label's text keeps this many pixels from each side of its box.
constexpr int kTextMargin = 2;

bool isOneLine(const QLabel* label) {
    return label != nullptr && !label->wordWrap() && !label->text().isEmpty();
}

void widenForLines(QWidget& dialog, const QList<QWidget*>& controls) {
    int wider = 0;
    for (QWidget* control : controls) {
        if (const auto* label = qobject_cast<QLabel*>(control); isOneLine(label)) {
            const int needed =
                label->fontMetrics().horizontalAdvance(label->text()) + 2 * kTextMargin;
            wider = std::max(wider, needed - label->width());
        }
    }
    if (wider <= 0) {
        return;
    }
    for (QWidget* control : controls) {
        if (isOneLine(qobject_cast<QLabel*>(control))) {
            control->resize(control->width() + wider, control->height());
        } else {
            control->move(control->x() + wider / 2, control->y());
        }
    }
    dialog.setFixedWidth(dialog.width() + wider);
}

void deepenForWrappedText(QWidget& dialog, const QList<QWidget*>& controls) {
    for (QWidget* control : controls) {
        auto* label = qobject_cast<QLabel*>(control);
        if (label == nullptr || !label->wordWrap() || label->text().isEmpty()) {
            continue;
        }
        const int taller = label->heightForWidth(label->width()) - label->height();
        if (taller <= 0) {
            continue;
        }
        const int below = label->geometry().bottom();
        for (QWidget* other : controls) {
            if (other != label && other->y() > below) {
                other->move(other->x(), other->y() + taller);
            }
        }
        label->resize(label->width(), label->height() + taller);
        dialog.setFixedHeight(dialog.height() + taller);
    }
}

}  // namespace

void fitDialogToTexts(QWidget& dialog) {
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    widenForLines(dialog, controls);
    deepenForWrappedText(dialog, controls);
}

}  // namespace tessarine::ui
