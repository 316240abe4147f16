/*
 * Builds the engine settings dialog from stored settings and keeps its engine list, program path
 * and shown name in step. The list holds each bundled engine whose program is found, with that
 * program as item data, then a last "Another program" item whose data is empty. matchChoiceToPath
 * selects the item whose data equals the trimmed path, or that last item. Each way the path
 * changes (an edit finished, a file browsed for, a bundled engine picked) ends in askName, which
 * starts a new AboutProbe and shows its answer. chosen() reads the controls back into settings
 * through storedEngineChoice.
 */
#include "engine/qt/engines_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/bundled_engines.h"
#include "engine/engine_choice.h"
#include "engine/qt/engine_players.h"
#include "ui/qt/translated_text.h"

namespace tessarine::engine {

EnginesDialog::EnginesDialog(const settings::EngineSettings& current, QWidget* parent)
    : QDialog(parent),
      m_choice(new QComboBox(this)),
      m_path(new QLineEdit(this)),
      m_name(new QLabel(this)),
      m_turnMs(new QSpinBox(this)),
      m_matchS(new QSpinBox(this)),
      m_playsX(new QCheckBox(ui::translated(SHOWN_TEXT("Tessarine", "X is played by the engine")),
                             this)),
      m_playsO(new QCheckBox(ui::translated(SHOWN_TEXT("Tessarine", "O is played by the engine")),
                             this)) {
    setObjectName(QStringLiteral("EnginesDialog"));
    setWindowTitle(ui::translated(SHOWN_TEXT("Tessarine", "Engines")));

    m_choice->setObjectName(QStringLiteral("EngineChoice"));
    // Bundled engines for which bundledEngineProgram gives an empty string are left out, so only
    // the last item ever carries empty data.
    for (const BundledEngine& engine : kBundledEngines) {
        const QString program = bundledEngineProgram(engine.program);
        if (!program.isEmpty()) {
            m_choice->addItem(ui::translated(engine.title), program);
        }
    }
    // Must stay last with empty data: matchChoiceToPath falls back to count() - 1, and the
    // activated handler treats empty data as "type a path".
    m_choice->addItem(ui::translated(SHOWN_TEXT("Tessarine", "Another program")), QString());

    m_path->setObjectName(QStringLiteral("EnginePath"));
    m_path->setText(engineProgram(current.path));
    // The field holds no more characters than settings::kMaxEnginePath.
    m_path->setMaxLength(static_cast<int>(settings::kMaxEnginePath));
    auto* browseButton =
        new QPushButton(ui::translated(SHOWN_TEXT("Tessarine", "&Browse...")), this);
    browseButton->setObjectName(QStringLiteral("EngineBrowse"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browseButton);

    m_name->setObjectName(QStringLiteral("EngineName"));
    setUpTimes(current);
    m_playsX->setObjectName(QStringLiteral("EngineX"));
    m_playsX->setChecked(current.playsX);
    m_playsO->setObjectName(QStringLiteral("EngineO"));
    m_playsO->setChecked(current.playsO);

    auto* form = new QFormLayout;
    form->addRow(ui::translated(SHOWN_TEXT("Tessarine", "Engine:")), m_choice);
    form->addRow(ui::translated(SHOWN_TEXT("Tessarine", "Program:")), pathRow);
    form->addRow(ui::translated(SHOWN_TEXT("Tessarine", "Name:")), m_name);
    form->addRow(ui::translated(SHOWN_TEXT("Tessarine", "Time per move:")), m_turnMs);
    form->addRow(ui::translated(SHOWN_TEXT("Tessarine", "Time per game:")), m_matchS);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_playsX);
    layout->addWidget(m_playsO);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browseButton, &QPushButton::clicked, this, [this] { browse(); });
    // editingFinished comes on Return or loss of focus, so the engine is asked once per finished
    // edit, not on every keystroke.
    connect(m_path, &QLineEdit::editingFinished, this, [this] {
        matchChoiceToPath();
        askName();
    });
    // activated is emitted only for a pick the user makes, not for setCurrentIndex in
    // matchChoiceToPath, so selecting the matching item never rewrites the path.
    connect(m_choice, &QComboBox::activated, this, [this](int index) {
        const QString program = m_choice->itemData(index).toString();
        if (!program.isEmpty()) {
            m_path->setText(program);
            askName();
        } else {
            // For "Another program" the path is left as it was and focus moves to it for typing.
            m_path->setFocus();
        }
    });
    // Run once at construction so the list and the name match the stored path when the dialog
    // first shows.
    matchChoiceToPath();
    askName();
}

void EnginesDialog::setUpTimes(const settings::EngineSettings& current) {
    m_turnMs->setObjectName(QStringLiteral("EngineTurnMs"));
    m_turnMs->setRange(static_cast<int>(settings::kMinTurnMs),
                       static_cast<int>(settings::kMaxTurnMs));
    m_turnMs->setSingleStep(100);
    m_turnMs->setSuffix(ui::translated(SHOWN_TEXT("Tessarine", " ms")));
    m_turnMs->setValue(static_cast<int>(current.turnMs));
    m_matchS->setObjectName(QStringLiteral("EngineMatchS"));
    // The game limit is edited in whole seconds, with 0 shown as "no limit"; a stored 90500 ms
    // shows as 90 s, since the division drops the part below a second.
    m_matchS->setRange(0, static_cast<int>(settings::kMaxMatchMs / 1000));
    m_matchS->setSuffix(ui::translated(SHOWN_TEXT("Tessarine", " s")));
    m_matchS->setSpecialValueText(ui::translated(SHOWN_TEXT("Tessarine", "no limit")));
    m_matchS->setValue(static_cast<int>(current.matchMs / 1000));
}

settings::EngineSettings EnginesDialog::chosen() const {
    // The path is trimmed here just as matchChoiceToPath and askName trim it.
    return storedEngineChoice({m_path->text().trimmed().toStdString(), m_playsX->isChecked(),
                               m_playsO->isChecked(), static_cast<std::uint32_t>(m_turnMs->value()),
                               static_cast<std::uint32_t>(m_matchS->value())},
                              bundledProgramAt);
}

void EnginesDialog::browse() {
    // Opened with open(), not exec(), so no nested event loop runs. WA_DeleteOnClose frees the
    // file dialog once it closes, and the choice arrives through fileSelected.
    auto* files = new QFileDialog(this, ui::translated(SHOWN_TEXT("Tessarine", "Choose an engine")),
                                  m_path->text());
    files->setObjectName(QStringLiteral("EngineFiles"));
    files->setFileMode(QFileDialog::ExistingFile);
    files->setAttribute(Qt::WA_DeleteOnClose);
    connect(files, &QFileDialog::fileSelected, this, [this](const QString& file) {
        m_path->setText(file);
        matchChoiceToPath();
        askName();
    });
    files->open();
}

void EnginesDialog::matchChoiceToPath() {
    // A path with surrounding spaces still selects the bundled engine it names, because it is
    // trimmed before the lookup; an empty path or an unknown one selects "Another program".
    const int bundled = m_choice->findData(m_path->text().trimmed());
    m_choice->setCurrentIndex(
        bundled >= 0 && !m_path->text().trimmed().isEmpty() ? bundled : m_choice->count() - 1);
}

void EnginesDialog::askName() {
    // Cleared first, so engineName() is empty until the new program answers.
    m_nameText.clear();
    const QString program = m_path->text().trimmed();
    if (program.isEmpty()) {
        // With no program the earlier probe is dropped and nothing is asked.
        m_probe.reset();
        m_name->setText(ui::translated(SHOWN_TEXT("Tessarine", "(no engine chosen)")));
        return;
    }
    m_name->setText(ui::translated(SHOWN_TEXT("Tessarine", "(asking...)")));
    // Assigning replaces and destroys the probe held before, so only the latest path's probe is
    // kept; its answer is stored for engineName() and an empty answer shows a placeholder.
    m_probe = std::make_unique<AboutProbe>(program, [this](const QString& name) {
        m_nameText = name;
        m_name->setText(name.isEmpty() ? ui::translated(SHOWN_TEXT("Tessarine", "(no name given)"))
                                       : name);
    });
}

}  // namespace tessarine::engine
