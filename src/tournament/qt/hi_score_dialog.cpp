/*
 * Builds the Qt hi-score dialog from prepared HiScoreLists. Each list gets its own read-only table
 * on a tab, with bold text and selection marking the highlighted row. Column widths come from a
 * fixed table and widen when a translated title needs more room. The dialog's width is then summed
 * from the first tab's columns. Both OK and Cancel just close the dialog, since it returns
 * nothing.
 */
#include "tournament/qt/hi_score_dialog.h"
#include "ui/qt/translated_text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tessarine::tournament {

namespace {

// The title is an untranslated key passed through ui::translated() when shown; the width is a
// minimum in pixels.
struct Column {
    const char* title;
    int width;
};
constexpr std::array<Column, 5> kColumns = {{
    {SHOWN_TEXT("Tessarine", "Name"), 100},
    {SHOWN_TEXT("Tessarine", "Won"), 39},
    {SHOWN_TEXT("Tessarine", "Lost"), 39},
    {SHOWN_TEXT("Tessarine", "Your time"), 80},
    {SHOWN_TEXT("Tessarine", "Computer time"), 80},
}};
constexpr std::array<const char*, 3> kTabs = {SHOWN_TEXT("Tessarine", "Easy"),
                                              SHOWN_TEXT("Tessarine", "Normal"),
                                              SHOWN_TEXT("Tessarine", "Good")};
// These are the tables' object names, given in tab order.
constexpr std::array<int, 3> kListIds = {1076, 1077, 1078};

// A list in report mode: grid lines, whole rows selected, five centred columns.
QTableWidget* makeList(const HiScoreList& list, int id, QWidget* parent) {
    // The row count is set up front so that setItem below fills existing cells.
    auto* table = new QTableWidget(static_cast<int>(list.rows.size()), 5, parent);
    table->setObjectName(QString::number(id));
    table->setShowGrid(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setHighlightSections(false);
    // The columns keep their widths unless the font needs more for a title.
    for (int c = 0; c < 5; ++c) {
        // The header item is set before sectionSizeHint() is read, so the hint reflects the
        // translated title.
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(ui::translated(kColumns[c].title)));
        table->setColumnWidth(
            c, std::max(kColumns[c].width, table->horizontalHeader()->sectionSizeHint(c)));
    }
    for (int r = 0; r < static_cast<int>(list.rows.size()); ++r) {
        const HiScoreRow& row = list.rows[static_cast<std::size_t>(r)];
        const std::array<const std::string*, 5> texts = {&row.name, &row.won, &row.lost,
                                                         &row.yourTime, &row.computerTime};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(*texts[c]));
            item->setTextAlignment(Qt::AlignCenter);
            // A highlighted value of -1 matches no row.
            if (r == list.highlighted) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table->setItem(r, c, item);
        }
    }
    // The guard is needed because selectRow and item(-1, 0) must not be given -1.
    if (list.highlighted >= 0) {
        table->selectRow(list.highlighted);
        table->scrollToItem(table->item(list.highlighted, 0));
    }
    return table;
}

}  // namespace

HiScoreDialog::HiScoreDialog(const std::array<HiScoreList, 3>& lists, int firstTab, QWidget* owner)
    : QDialog(owner), m_tabs(new QTabWidget(this)) {
    setObjectName(QStringLiteral("109"));
    setWindowTitle(ui::translated(SHOWN_TEXT("Tessarine", "HI-Scores of Tessarine")));
    setWindowModality(Qt::ApplicationModal);
    m_tabs->setObjectName(QStringLiteral("50002"));
    for (std::size_t i = 0; i < lists.size(); ++i) {
        m_tabs->addTab(makeList(lists[i], kListIds[i], m_tabs), ui::translated(kTabs[i]));
    }
    // A firstTab outside 0 to 2 opens the first tab.
    m_tabs->setCurrentIndex(firstTab >= 0 && firstTab < 3 ? firstTab : 0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Neither signal passes anything back; accept and reject only close the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    int width = 0;
    // The cast holds because every tab comes from makeList(). With no widened titles, the columns
    // sum to 100+39+39+80+80 = 338, so the dialog is 398 by 320.
    const auto* first = static_cast<QTableWidget*>(m_tabs->widget(0));
    for (int c = 0; c < 5; ++c) {
        width += first->columnWidth(c);
    }
    resize(width + 60, 320);
}

}  // namespace tessarine::tournament
