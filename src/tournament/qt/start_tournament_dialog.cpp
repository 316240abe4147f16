/*
 * Builds the Qt dialog that asks for the player's name. An editable combo box lists the champions'
 * names sorted ignoring case, and opens prefilled with the given name fully selected, so typing
 * replaces it. name() returns whatever text stands in the box.
 */
#include "tournament/qt/start_tournament_dialog.h"
#include "ui/qt/translated_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tessarine::tournament {

StartTournamentDialog::StartTournamentDialog(const std::vector<std::string>& names,
                                             const std::string& name, QWidget* owner)
    : QDialog(owner), m_names(new QComboBox(this)) {
    setObjectName(QStringLiteral("118"));
    setWindowTitle(ui::translated(SHOWN_TEXT("Tessarine", "Start tournament")));
    setWindowModality(Qt::ApplicationModal);

    auto* text = new QLabel(
        ui::translated(SHOWN_TEXT("Tessarine", "To start tournament \nplease enter your name.")),
        this);
    m_names->setObjectName(QStringLiteral("1022"));
    m_names->setEditable(true);
    // A typed name is never added to the list.
    m_names->setInsertPolicy(QComboBox::NoInsert);
    m_names->setMinimumContentsLength(24);
    // A sorted list, letter case aside, as the champions' names were stored in any order.
    QStringList sorted;
    for (const std::string& each : names) {
        sorted.append(QString::fromStdString(each));
    }
    // A stable sort keeps names that are equal ignoring case, such as one name stored at several
    // skills, in the order given.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    m_names->addItems(sorted);
    // addItems makes the first name current in an empty combo box. Clearing the index leaves no
    // list entry chosen before the given name is put in the edit field.
    m_names->setCurrentIndex(-1);
    m_names->setEditText(QString::fromStdString(name));
    m_names->lineEdit()->selectAll();

    auto* start = new QPushButton(ui::translated(SHOWN_TEXT("Tessarine", "Start")), this);
    start->setObjectName(QStringLiteral("1"));
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_names);
    layout->addWidget(start, 0, Qt::AlignHCenter);
    // The dialog is fixed at the size its layout asks for.
    setFixedSize(sizeHint());
    m_names->setFocus();
}

std::string StartTournamentDialog::name() const {
    // In an editable combo box, currentText() is the edit field's text, whether it was typed or
    // picked.
    return m_names->currentText().toStdString();
}

}  // namespace tessarine::tournament
