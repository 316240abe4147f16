/*
 * Builds the Options dialog from the control table, sized in dialog units of its own font, and
 * keeps its widgets in step with an OptionsDialogState. build creates and places each control,
 * records it in m_controls by id, and wires check boxes, radio buttons, the tabs and the two lists
 * to the state; refresh copies the state's page and each control's visible, enabled and checked
 * flags back onto the widgets. Changes flow one way: a widget's signal updates m_state, then the
 * widgets are reset from it with signals blocked so the reset does not feed back. The constructor
 * runs build before refresh and showDescription, which use the widgets build stores.
 */
#include "ui/qt/options_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "ui/options_controls.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/options_icons.h"
#include "ui/qt/translated_text.h"

namespace tessarine::ui {

// Names in the packages' order.
std::vector<std::string> skinNames(const std::vector<skin::SkinPackage>& packages) {
    std::vector<std::string> names;
    names.reserve(packages.size());
    for (const auto& package : packages) {
        names.push_back(package.name);
    }
    return names;
}

OptionsDialog::OptionsDialog(OptionsMode mode, int& currentPage, const OptionsStart& start,
                             std::vector<skin::SkinPackage> packages, QWidget* owner)
    : QDialog(owner),
      m_packages(std::move(packages)),
      m_state(mode, currentPage, start, skinNames(m_packages)) {
    setWindowTitle(translated(kOptionsCaption));
    setWindowModality(Qt::ApplicationModal);
    QFont font(QString::fromUtf8(kOptionsFont));
    font.setPointSize(kOptionsFontPoints);
    setFont(font);
    build();
    refresh();
    showDescription();
    m_tabs->setFocus();
}

void OptionsDialog::fitTabs(int width) {
    // The dialog's font is often wider here than the one its layout was drawn for; the tabs
    // give up side padding, then a point of their font, until the five fit the width.
    QTabBar* bar = m_tabs->tabBar();
    const auto fits = [&] {
        bar->adjustSize();
        return bar->sizeHint().width() <= width;
    };
    // Padding is tried from 5 down to 2 pixels; if even 2 is too wide, the padding stays at 2 and
    // the font shrinks a point at a time, e.g. a 9-point bar that fits only at 7 tries 8 then 7.
    for (const int padding : {5, 4, 3, 2}) {
        bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px %1px; }").arg(padding));
        if (fits()) {
            return;
        }
    }
    QFont smaller = bar->font();
    // The loop stops at 6 points even if the tabs still do not fit.
    while (smaller.pointSize() > 6 && !fits()) {
        smaller.setPointSize(smaller.pointSize() - 1);
        bar->setFont(smaller);
    }
}

QWidget* OptionsDialog::control(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void OptionsDialog::makeTabs(int width) {
    m_tabs = new QTabWidget(this);
    m_tabs->setIconSize(QSize(16, 16));
    // The five tabs share the dialog's width, as in the template, without the scroll arrows a
    // wider default padding would call for.
    m_tabs->setUsesScrollButtons(false);
    // Pages with no tab text get no tab, so tab indices count only the pages that have one.
    for (const OptionsPage& page : optionsPages()) {
        if (page.tab != nullptr) {
            m_tabs->addTab(new QWidget(m_tabs), optionsTabIcon(page.iconResource),
                           translated(page.tab));
        }
    }
    fitTabs(width);
}

QWidget* OptionsDialog::createControl(const DialogControl& c, const DialogUnits& units) {
    const QString text = translated(c.text, optionsTextSense(c.id));
    switch (c.kind) {
        case ControlKind::DefaultButton:
        case ControlKind::Button: {
            auto* button = new QPushButton(text, this);
            // Only the default button is default and auto-default, so Enter presses it and no
            // other.
            button->setDefault(c.kind == ControlKind::DefaultButton);
            button->setAutoDefault(c.kind == ControlKind::DefaultButton);
            return button;
        }
        case ControlKind::TabControl:
            // makeTabs stores the new tab widget in m_tabs, which becomes this control.
            makeTabs(units.rect(c).width());
            return m_tabs;
        case ControlKind::CheckBox:
            return new QCheckBox(text, this);
        case ControlKind::GroupBox:
            return new QGroupBox(text, this);
        case ControlKind::RadioButton: {
            // Exclusive groups follow the state's rules; Qt's own would join every radio
            // button of the dialog into one group.
            auto* radio = new QRadioButton(text, this);
            radio->setAutoExclusive(false);
            return radio;
        }
        case ControlKind::StaticText:
            return new QLabel(text, this);
        case ControlKind::DropDownList:
            return new QComboBox(this);
        case ControlKind::ReadOnlyText: {
            auto* edit = new QPlainTextEdit(this);
            edit->setReadOnly(true);
            return edit;
        }
        case ControlKind::Edit:
        case ControlKind::ReadOnlyEdit:
        case ControlKind::CentredText:
        case ControlKind::Icon:
            // Other dialogs' kinds; the Options dialog has none of them.
            return new QLabel(text, this);
    }
    // Reached only for a value outside the listed kinds.
    return nullptr;
}

void OptionsDialog::build() {
    const DialogUnits units(font());
    setFixedSize(units.x(kOptionsWidth), units.y(kOptionsHeight));
    for (const DialogControl& c : optionsControls()) {
        QWidget* widget = createControl(c, units);
        // The object name is the id in decimal, matching what control(id) finds in m_controls.
        widget->setObjectName(QString::number(c.id));
        QRect place = units.rect(c);
        if (c.kind == ControlKind::DropDownList) {
            // The template's height includes the open list; the closed box is one line high.
            place.setHeight(widget->sizeHint().height());
        }
        widget->setGeometry(place);
        m_controls[c.id] = widget;
        // Only check boxes and radio buttons report clicks to the state, which then decides every
        // control's checked, visible and enabled flags.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton)) {
            connect(button, &QAbstractButton::clicked, this, [this, id = c.id] {
                m_state.click(id);
                refresh();
            });
        }
    }

    // Ok accepts and Cancel rejects; the opener reads the state afterwards.
    connect(static_cast<QPushButton*>(control(options_id::Ok)), &QPushButton::clicked, this,
            &QDialog::accept);
    connect(static_cast<QPushButton*>(control(options_id::Cancel)), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) { tabPicked(tab); });

    m_skinList = static_cast<QComboBox*>(control(options_id::SkinList));
    m_description = static_cast<QPlainTextEdit*>(control(options_id::SkinDescription));
    for (const std::string& name : m_state.skins()) {
        m_skinList->addItem(QString::fromStdString(name));
    }
    m_skinList->setCurrentIndex(m_state.skinSelection());
    auto* masterTime = static_cast<QComboBox*>(control(options_id::MasterTime));
    for (const std::string& text : OptionsDialogState::masterTimeTexts()) {
        masterTime->addItem(QString::fromStdString(text));
    }
    masterTime->setCurrentIndex(m_state.masterTimeSelection());
    // The master time choice goes to the state alone; nothing else on the dialog depends on it
    // here.
    connect(masterTime, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_state.selectMasterTime(index); });
    connect(m_skinList, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The state may settle on another index than the one picked; the list is set back to it
        // without re-entering this handler.
        m_state.selectSkin(index);
        const QSignalBlocker quiet(m_skinList);
        m_skinList->setCurrentIndex(m_state.skinSelection());
        showDescription();
    });
}

void OptionsDialog::tabPicked(int tab) {
    // The state may refuse a tab; the bar is put back on the shown one without emitting
    // currentChanged again.
    const int shown = m_state.selectTab(tab);
    if (shown != tab) {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(shown);
    }
    refresh();
}

void OptionsDialog::refresh() {
    {
        // Blocked so setting the page does not call tabPicked from inside refresh.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(m_state.page());
    }
    for (const auto& [id, widget] : m_controls) {
        widget->setVisible(m_state.visible(id));
        widget->setEnabled(m_state.enabled(id));
        // Push buttons are not checkable and keep no checked state.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && button->isCheckable()) {
            button->setChecked(m_state.checked(id));
        }
    }
}

void OptionsDialog::showDescription() {
    const std::string name = m_state.skinText();
    std::string text = shownText(skin::kNoSkinDescription);
    for (const auto& package : m_packages) {
        // The first package whose name, cut to kMaxSkinNameLength characters, equals the state's
        // skin text gives the description; an empty skin text keeps the no-description text.
        if (!name.empty() && package.name.substr(0, kMaxSkinNameLength) == name) {
            text = skin::skinDescription(package.baseFolder, name);
            break;
        }
    }
    // Carriage returns are dropped, so "a\r\nb" shows as two lines, "a" and "b".
    std::erase(text, '\r');
    m_description->setPlainText(QString::fromLocal8Bit(text));
}

}  // namespace tessarine::ui
