/*
 * A dialog that edits the adjudicator list through an AdjudicatorEditor, on three pages: a named
 * list with an edit group, a grid ranked by class, and counters for the next round. Every user
 * action goes to the editor first. The show* methods then copy its state back: showRows reloads
 * the named list and its selection, showSelected fills the edit group, showChoices refills the
 * combo lists, and showOverviews refreshes the ranked grid and the counters. An event filter takes
 * key presses in the fields, so Enter steps through them via the editor instead of closing the
 * dialog. m_showingSelection and QSignalBlockers keep these refreshes from coming back as user
 * edits.
 */
#include "form_adjudicators.h"

#include "adjudicator_models.h"
#include "utf8_limit_validator.h"

#include "adjudication/adjudicator_classes.h"
#include "model/tournament.h"
#include "registration/text_choices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using palavrine::EditField;

namespace {

// The number of EditField values that fieldOf tries in turn, starting from 0.
constexpr int kFieldCount = 9;
// Wide enough for "Trainee (Rlv) (1)" and for most names in two lines.
constexpr int kRankedColumnWidth = 122;

// Slot 0 gives Institution1 and each later slot the next value, so the institution fields must be
// consecutive in EditField; attributeField relies on the same for attributes.
EditField institutionField(int slot) {
    return static_cast<EditField>(static_cast<int>(EditField::Institution1) + slot);
}

EditField attributeField(int slot) {
    return static_cast<EditField>(static_cast<int>(EditField::Attribute1) + slot);
}

// Return and keypad Enter both count.
bool isEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The editor's strings are UTF-8 here, not ANSI.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// The blocker keeps clearing and refilling from emitting signals. The typed text is put back with
// no item chosen, so a refill never changes what the field shows.
void fillChoices(QComboBox* box, const std::vector<std::string>& choices) {
    const QSignalBlocker blocker(box);
    const QString typed = box->currentText();
    box->clear();
    for (const std::string& choice : choices)
        box->addItem(fromUtf8(choice));
    box->setCurrentIndex(-1);
    box->setEditText(typed);
}

QLabel* caption(const char* text) {
    return new QLabel(QString::fromLatin1(text));
}

} // namespace

TFormAdjudicators::TFormAdjudicators(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                                     QWidget* parent)
    : QDialog(parent), m_tournament(tournament), m_prompter(prompter), m_editor(tournament) {
    setObjectName(QStringLiteral("FormAdjudicators"));
    setWindowTitle(QString::fromLatin1(palavrine::kAdjudicatorEditorCaption));

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl"));
    m_pages->addTab(createNamedPage(), QString::fromLatin1(palavrine::kNamedOverviewPage));
    m_pages->addTab(createRankedPage(), QString::fromLatin1(palavrine::kRankedOverviewPage));
    m_pages->addTab(createNextRoundPage(), QString::fromLatin1(palavrine::kNextRoundOverviewPage));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormAdjudicators::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buttons);
    // Tab order is set once every field exists.
    setTabOrder();
    // Room for a good part of the list; never more than the screen has.
    const QRect screen = this->screen()->availableGeometry();
    // Example: a 1280×720 screen gives 1280×720; a larger screen gives 1320×780.
    resize(std::min(1320, screen.width()), std::min(780, screen.height()));
    // prepare runs last because it loads the editor and then reads every widget the pages created.
    prepare();
}

TFormAdjudicators::~TFormAdjudicators() {
    // Hiding and deleting the fields moves the focus, which would report edits to an editor already gone.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // The views and their models read the editor: they go while it is still there.
    delete m_pages;
    delete m_namedModel;
    delete m_rankedModel;
}

QWidget* TFormAdjudicators::createNamedPage() {
    m_namedModel = new NamedOverviewModel(m_editor, this);
    m_namedList = new QTableView;
    m_namedList->setObjectName(QStringLiteral("NamedList"));
    m_namedList->setModel(m_namedModel);
    m_namedList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_namedList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_namedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_namedList->setWordWrap(false);
    m_namedList->verticalHeader()->setVisible(false);
    // Each row is one text line plus 6 pixels.
    m_namedList->verticalHeader()->setDefaultSectionSize(m_namedList->fontMetrics().height() + 6);
    // A dozen rows at least, and the institutions take the room that is left.
    m_namedList->setMinimumHeight(12 * m_namedList->verticalHeader()->defaultSectionSize() + 32);
    QHeaderView* header = m_namedList->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setMinimumSectionSize(40);
    for (int column :
         {palavrine::kNamedNumberColumn, palavrine::kNamedSpecialColumn, palavrine::kNamedRankingColumn})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(palavrine::kNamedInstitutionsColumn, QHeaderView::Stretch);
    m_namedList->setColumnWidth(palavrine::kNamedNameColumn, 260);
    m_namedList->setColumnWidth(palavrine::kNamedAttributesColumn, 180);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        // The model always sorts with AscendingOrder; only the header arrow differs, pointing
        // descending for the ranking column.
        m_namedModel->sort(column, Qt::AscendingOrder);
        m_namedList->horizontalHeader()->setSortIndicator(
            column, column == palavrine::kNamedRankingColumn ? Qt::DescendingOrder : Qt::AscendingOrder);
        // Sorting moves the selected row, so the selection is shown again and the overviews are
        // refreshed.
        showSelectionInList();
        showOverviews();
    });
    connect(m_namedList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { selectRow(current.isValid() ? current.row() : -1); });
    connect(m_namedList, &QTableView::clicked, this, [this] {
        // Clicking a row moves the focus to the name field, unless the name is empty.
        if (!m_nameEdit->text().isEmpty())
            m_nameEdit->setFocus();
    });

    m_advancedMode = new QCheckBox(QString::fromLatin1(palavrine::kAdvancedModeCaption));
    m_advancedMode->setObjectName(QStringLiteral("AdvancedMode"));
    connect(m_advancedMode, &QCheckBox::toggled, this, &TFormAdjudicators::changeAdvancedMode);

    m_addButton = new QPushButton(QString::fromLatin1(palavrine::kAddAdjudicatorCaption));
    m_addButton->setObjectName(QStringLiteral("ButtonAddAdjudicator"));
    // setAutoDefault(false) keeps these buttons from becoming the default button that Enter would
    // press.
    m_addButton->setAutoDefault(false);
    connect(m_addButton, &QPushButton::clicked, this, &TFormAdjudicators::addAdjudicator);
    m_removeButton = new QPushButton(QString::fromLatin1(palavrine::kRemoveAdjudicatorCaption));
    m_removeButton->setObjectName(QStringLiteral("ButtonRemoveAdjudicator"));
    m_removeButton->setAutoDefault(false);
    connect(m_removeButton, &QPushButton::clicked, this, &TFormAdjudicators::removeAdjudicator);

    // The menu gets the editor's importOffered as a callback and hands a chosen source to
    // importData.
    m_importMenu = createImportMenu(
        this, [this] { return m_editor.importOffered(); },
        [this](ImportSource source) { importData(source); });
    m_importButton = new QPushButton(QString::fromLatin1(palavrine::kImportDataCaption));
    m_importButton->setObjectName(QStringLiteral("ButtonImportData"));
    m_importButton->setAutoDefault(false);
    m_importButton->setMenu(m_importMenu);

    auto* commands = new QHBoxLayout;
    commands->addWidget(m_advancedMode);
    commands->addStretch();
    commands->addWidget(m_importButton);
    commands->addWidget(m_addButton);
    commands->addWidget(m_removeButton);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_namedList, 1);
    layout->addWidget(createEditGroup());
    layout->addLayout(commands);
    return page;
}

QComboBox* TFormAdjudicators::createTextBox(const QString& objectName, EditField field) {
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    box->setEditable(true);
    // Completion follows the editor's rule (first entry in list order, case as typed), not Qt's own.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(14);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The validator limits the text to kAdjudicatorTextLimit, counted in UTF-8.
    box->setValidator(new Utf8LimitValidator(palavrine::kAdjudicatorTextLimit, box));
    QLineEdit* edit = box->lineEdit();
    edit->setObjectName(objectName + QStringLiteral("Edit"));
    // Both the box and its line edit are filtered, so a key press reaches eventFilter whichever of
    // them has the focus; fieldOf maps either one back to the field.
    box->installEventFilter(this);
    edit->installEventFilter(this);
    // Typing goes through completion, and editingFinished then tells the editor that the field was
    // left.
    connect(edit, &QLineEdit::textEdited, this,
            [this, field, edit](const QString& text) { typeWithCompletion(field, edit, text); });
    connect(edit, &QLineEdit::editingFinished, this, [this, field] { leaveText(field); });
    // Picking an item from the list sets the text and leaves the field at once.
    connect(box, &QComboBox::activated, this, [this, field, box](int index) {
        editText(field, box->itemText(index));
        leaveText(field);
    });
    return box;
}

QWidget* TFormAdjudicators::createEditGroup() {
    m_editGroup = new QGroupBox(QString::fromLatin1(palavrine::kEditGroupCaption));
    m_editGroup->setObjectName(QStringLiteral("EditGroup"));

    m_nameEdit = new QLineEdit;
    m_nameEdit->setObjectName(QStringLiteral("NameEdit"));
    m_nameEdit->setValidator(new Utf8LimitValidator(palavrine::kAdjudicatorTextLimit, m_nameEdit));
    m_nameEdit->installEventFilter(this);
    connect(m_nameEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { editText(EditField::Name, text); });
    connect(m_nameEdit, &QLineEdit::editingFinished, this, [this] { leaveText(EditField::Name); });

    auto* grid = new QGridLayout(m_editGroup);
    grid->addWidget(caption(palavrine::kNameCaption), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1, 1, 2);
    grid->addWidget(caption(palavrine::kInstitutionsCaption), 1, 0);
    grid->addWidget(caption(palavrine::kTeamConflictsCaption), 2, 0);
    m_attributesCaption = caption(palavrine::kFreeAttributesCaption);
    grid->addWidget(m_attributesCaption, 4, 0);
    // Row 1 holds the institutions, row 2 the team conflicts, row 3 special needs and row 4 the
    // attributes; slot s sits in grid column s + 1, after the captions.
    for (int slot = 0; slot < palavrine::kSlots; ++slot) {
        const QString number = QString::number(slot + 1);
        m_institutions[static_cast<std::size_t>(slot)] =
            createTextBox(QStringLiteral("Institution") + number, institutionField(slot));
        m_attributes[static_cast<std::size_t>(slot)] =
            createTextBox(QStringLiteral("Attribute") + number, attributeField(slot));
        auto* conflict = new QComboBox;
        conflict->setObjectName(QStringLiteral("TeamConflict") + number);
        conflict->setMinimumContentsLength(14);
        conflict->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        conflict->installEventFilter(this);
        // The chosen index goes to the editor, and the edit group is shown again.
        connect(conflict, &QComboBox::activated, this, [this, slot](int choice) {
            m_editor.chooseTeamConflict(slot, choice);
            showSelected();
        });
        m_conflicts[static_cast<std::size_t>(slot)] = conflict;
        grid->addWidget(m_institutions[static_cast<std::size_t>(slot)], 1, slot + 1);
        grid->addWidget(conflict, 2, slot + 1);
        grid->addWidget(m_attributes[static_cast<std::size_t>(slot)], 4, slot + 1);
        grid->setColumnStretch(slot + 1, 1);
    }
    m_specialNeeds = new QCheckBox(QString::fromLatin1(palavrine::kSpecialNeedsPersonCaption));
    m_specialNeeds->setObjectName(QStringLiteral("SpecialNeeds"));
    m_specialNeeds->installEventFilter(this);
    // clicked, unlike toggled, fires only on user clicks, so showSelected's setChecked never
    // reaches the editor.
    connect(m_specialNeeds, &QCheckBox::clicked, this, [this](bool special) {
        m_editor.setSpecial(special);
        // The named list shows special needs in a column, so its texts are read again.
        m_namedModel->refreshTexts();
        showSelected();
    });
    grid->addWidget(m_specialNeeds, 3, 1, 1, 2);
    return m_editGroup;
}

QWidget* TFormAdjudicators::createRankedPage() {
    m_rankedModel = new RankedOverviewModel(m_editor, this);
    m_rankedGrid = new QTableView;
    m_rankedGrid->setObjectName(QStringLiteral("RankedGrid"));
    m_rankedGrid->setModel(m_rankedModel);
    m_rankedGrid->setItemDelegate(new RankedCellDelegate(m_rankedGrid));
    m_rankedGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rankedGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Ten columns side by side: a long name takes two or three lines rather than being cut.
    m_rankedGrid->setWordWrap(true);
    m_rankedGrid->verticalHeader()->setVisible(false);
    m_rankedGrid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns share the width, but none is narrower than kRankedColumnWidth.
    m_rankedGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_rankedGrid->horizontalHeader()->setMinimumSectionSize(kRankedColumnWidth);
    // Example: with ten classes and a 1-pixel frame, the minimum width is 10 × 122 + 2 + 2 = 1224
    // pixels; the height is twelve text lines.
    m_rankedGrid->setMinimumSize(palavrine::kAdjudicatorClasses * kRankedColumnWidth +
                                     2 * m_rankedGrid->frameWidth() + 2,
                                 12 * m_rankedGrid->fontMetrics().lineSpacing());
    // Drops land on a cell, never between rows: the column alone decides the class.
    m_rankedGrid->setDragEnabled(true);
    m_rankedGrid->setAcceptDrops(true);
    m_rankedGrid->setDragDropMode(QAbstractItemView::DragDrop);
    m_rankedGrid->setDragDropOverwriteMode(true);
    m_rankedGrid->setDefaultDropAction(Qt::MoveAction);
    m_rankedGrid->setDropIndicatorShown(true);
    connect(m_rankedModel, &RankedOverviewModel::classChanged, this, [this] {
        // The editor prepared itself again after the drop.
        showRows();
        showSelected();
        showChoices();
        showOverviews();
    });

    auto* hint = new QLabel(QString::fromLatin1(palavrine::kRankedOverviewHint));
    hint->setObjectName(QStringLiteral("RankedHint"));
    hint->setWordWrap(true);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_rankedGrid, 1);
    layout->addWidget(hint);
    return page;
}

QWidget* TFormAdjudicators::createNextRoundPage() {
    // Each value label can be selected with the mouse, so its text can be copied.
    auto value = [](const char* objectName) {
        auto* label = new QLabel;
        label->setObjectName(QString::fromLatin1(objectName));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    m_relevantAdjudicators = value("RelevantAdjudicators");
    m_noBreakAdjudicators = value("NoBreakAdjudicators");
    m_relevantDebates = value("RelevantDebates");
    m_noBreakDebates = value("NoBreakDebates");

    auto* counters = new QGridLayout;
    counters->setHorizontalSpacing(24);
    counters->addWidget(caption(palavrine::kRelevantAdjudicatorsCaption), 0, 0);
    counters->addWidget(m_relevantAdjudicators, 0, 1);
    counters->addWidget(m_relevantDebates, 0, 2);
    // The hint labels get no member; here they only have object names and no text.
    counters->addWidget(value("HintRelevant"), 0, 3);
    counters->addWidget(caption(palavrine::kNoBreakAdjudicatorsCaption), 1, 0);
    counters->addWidget(m_noBreakAdjudicators, 1, 1);
    counters->addWidget(m_noBreakDebates, 1, 2);
    counters->addWidget(value("HintNoBreak"), 1, 3);
    counters->setColumnStretch(3, 1);

    auto* note = new QLabel(QString::fromLatin1(palavrine::kBalancingNote));
    note->setObjectName(QStringLiteral("BalancingNote"));
    note->setWordWrap(true);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(counters);
    layout->addSpacing(12);
    layout->addWidget(note);
    layout->addStretch();
    return page;
}

void TFormAdjudicators::setTabOrder() {
    // The list, then the edit group in the order Enter walks it, then the commands and OK.
    std::vector<QWidget*> order{m_namedList, m_nameEdit};
    order.insert(order.end(), m_institutions.begin(), m_institutions.end());
    order.insert(order.end(), m_conflicts.begin(), m_conflicts.end());
    order.push_back(m_specialNeeds);
    order.insert(order.end(), m_attributes.begin(), m_attributes.end());
    order.insert(order.end(), {m_advancedMode, m_importButton, m_addButton, m_removeButton});
    // Consecutive pairs are chained, which gives one Tab chain through the whole vector.
    for (std::size_t at = 1; at < order.size(); ++at)
        QWidget::setTabOrder(order[at - 1], order[at]);
}

void TFormAdjudicators::prepare() {
    // The editor loads its state first, because every show* call below reads it.
    m_editor.prepare();
    {
        // The blocker keeps the restored mode from calling changeAdvancedMode as if the user had
        // toggled it.
        const QSignalBlocker blocker(m_advancedMode);
        m_advancedMode->setChecked(m_editor.advancedMode());
    }
    m_pages->setCurrentIndex(0);
    showRows();
    showChoices();
    showSelected();
    showOverviews();
    m_namedList->setFocus();
}

void TFormAdjudicators::importData(ImportSource source) {
    // Everything is prepared again only when the review returns true; otherwise the dialog stays
    // as it was.
    if (runImportReview(this, m_tournament, palavrine::ImportKind::Adjudicators, source, m_prompter,
                        m_importDialogs))
        prepare();
}

void TFormAdjudicators::showRows() {
    // The reset comes first and the selection after it, because a reset drops the view's
    // selection.
    m_namedModel->reload();
    showSelectionInList();
}

void TFormAdjudicators::showSelectionInList() {
    // Set while the selection is moved from code, so the currentRowChanged handler does not call
    // selectRow back into the editor.
    m_showingSelection = true;
    const int row = m_editor.selectedRow();
    if (row < 0) {
        m_namedList->selectionModel()->clearSelection();
        // With no selected row, the current index is cleared too, so the next click on any row
        // reports a change.
        m_namedList->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        const QModelIndex index = m_namedModel->index(row, palavrine::kNamedNameColumn);
        // The current index goes on the name column, with the whole row selected.
        m_namedList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
        m_namedList->scrollTo(index);
    }
    m_showingSelection = false;
}

void TFormAdjudicators::selectRow(int row) {
    if (m_showingSelection)
        return;
    m_editor.select(row);
    showSelected();
}

void TFormAdjudicators::showSelected() {
    const bool selected = m_editor.hasSelection();
    {
        const QSignalBlocker blocker(m_nameEdit);
        // The text is set only when it differs, so the cursor and selection survive refreshes
        // while typing.
        if (m_nameEdit->text() != fromUtf8(m_editor.nameField()))
            m_nameEdit->setText(fromUtf8(m_editor.nameField()));
    }
    for (int slot = 0; slot < palavrine::kSlots; ++slot) {
        for (QComboBox* box : {institutionBox(slot), attributeBox(slot)}) {
            EditField field = EditField::Name;
            // fieldOf maps the box back to its EditField; Name is only the starting value.
            fieldOf(box, field);
            const QString text = fromUtf8(m_editor.fieldText(field));
            if (box->currentText() != text) {
                const QSignalBlocker blocker(box);
                box->setEditText(text);
            }
        }
        QComboBox* conflict = teamConflictBox(slot);
        const QSignalBlocker blocker(conflict);
        // Without a selection, the conflict boxes show no choice.
        conflict->setCurrentIndex(selected ? m_editor.teamConflictChoice(slot) : -1);
    }
    {
        const QSignalBlocker blocker(m_specialNeeds);
        m_specialNeeds->setChecked(m_editor.special());
    }
    // The whole group is disabled without a selection; the attributes also follow
    // attributesEnabled.
    m_editGroup->setEnabled(selected);
    for (QComboBox* box : m_attributes)
        box->setEnabled(m_editor.attributesEnabled());
    m_attributesCaption->setEnabled(m_editor.attributesEnabled());
    m_removeButton->setEnabled(m_editor.removeEnabled());
    showNameClash();
}

void TFormAdjudicators::showNameClash() {
    // When the selected row's name clashes, the text turns red and a hint is shown; otherwise the
    // dialog's own text colour is used, so the desktop theme still applies.
    const bool clash = m_editor.rowClashes(m_editor.selectedRow());
    QPalette palette = m_nameEdit->palette();
    palette.setColor(QPalette::Text, clash ? QColor(Qt::red) : this->palette().color(QPalette::Text));
    m_nameEdit->setPalette(palette);
    m_nameEdit->setToolTip(clash ? QString::fromLatin1(palavrine::kNameClashHint) : QString());
}

void TFormAdjudicators::showChoices() {
    for (int slot = 0; slot < palavrine::kSlots; ++slot) {
        // Each slot's attribute choices are fetched separately, while institutions and team
        // conflicts share one list across slots.
        fillChoices(institutionBox(slot), m_editor.institutionChoices());
        fillChoices(attributeBox(slot), m_editor.attributeChoices(slot));
        fillChoices(teamConflictBox(slot), m_editor.teamConflictChoices());
    }
}

void TFormAdjudicators::showOverviews() {
    m_rankedModel->reload();
    // The editor gives the counters as ready-made texts.
    const palavrine::NextRoundCounters counters = m_editor.counters();
    m_relevantAdjudicators->setText(fromUtf8(counters.relevantAdjudicators));
    m_noBreakAdjudicators->setText(fromUtf8(counters.noBreakAdjudicators));
    m_relevantDebates->setText(fromUtf8(counters.relevantDebates));
    m_noBreakDebates->setText(fromUtf8(counters.noBreakDebates));
}

void TFormAdjudicators::editText(EditField field, const QString& text) {
    // When the editor reports no change, nothing is refreshed.
    if (!m_editor.editField(field, toUtf8(text)))
        return;
    m_namedModel->refreshTexts();
    showNameClash();
}

void TFormAdjudicators::leaveText(EditField field) {
    // Choices are refilled only when leaving the field changed them; the overviews are refreshed
    // on every leave.
    if (m_editor.leaveField(field))
        showChoices();
    showOverviews();
}

void TFormAdjudicators::typeWithCompletion(EditField field, QLineEdit* edit, const QString& text) {
    // Completion happens only with the cursor at the end and when the last key was not Backspace
    // or Delete, so erasing a suggested tail does not bring it back.
    const bool atEnd = edit->cursorPosition() == text.size();
    const std::vector<std::string>& choices =
        field <= EditField::Institution4
            ? m_editor.institutionChoices()
            : m_editor.attributeChoices(static_cast<int>(field) - static_cast<int>(EditField::Attribute1));
    const std::string completion =
        m_erasing || !atEnd ? std::string() : palavrine::completionOf(choices, toUtf8(text));
    if (completion.empty()) {
        editText(field, text);
        return;
    }
    const QString completed = fromUtf8(completion);
    // Example: typing "Uni" with the completion "University" sets the full text and selects 7
    // characters from position 3 ("versity"), so the next key replaces the suggestion.
    edit->setText(completed);
    edit->setSelection(static_cast<int>(text.size()), static_cast<int>(completed.size() - text.size()));
    // The editor gets the completed text, not only what was typed.
    editText(field, completed);
}

void TFormAdjudicators::pressEnter(EditField field) {
    // The editor chooses the next field and may change the selection; it gets the prompter for any
    // question it asks.
    const palavrine::EnterStep step = m_editor.enter(field, m_prompter);
    // The rows and the edit group are drawn again only when the selection moved.
    if (step.selectionChanged) {
        showRows();
        showSelected();
    }
    showChoices();
    showOverviews();
    focusField(step.focus);
}

QLineEdit* TFormAdjudicators::lineEditOf(EditField field) const {
    if (field == EditField::Name)
        return m_nameEdit;
    const int value = static_cast<int>(field);
    // Values up to Institution4 belong to institution boxes, and the rest to attribute boxes, each
    // found by its offset.
    return value <= static_cast<int>(EditField::Institution4)
               ? institutionBox(value - static_cast<int>(EditField::Institution1))->lineEdit()
               : attributeBox(value - static_cast<int>(EditField::Attribute1))->lineEdit();
}

void TFormAdjudicators::focusField(EditField field) {
    QLineEdit* edit = lineEditOf(field);
    // The name edit takes the focus itself; a combo field gives the focus to the box, whose line
    // edit is its child.
    if (field == EditField::Name)
        edit->setFocus();
    else
        edit->parentWidget()->setFocus();
    // All the text is selected, so typing replaces it.
    edit->selectAll();
}

bool TFormAdjudicators::fieldOf(const QObject* object, EditField& field) const {
    for (int value = 0; value < kFieldCount; ++value) {
        const auto candidate = static_cast<EditField>(value);
        QLineEdit* edit = lineEditOf(candidate);
        // For combo fields the box itself also matches, since both it and its line edit are
        // filtered.
        if (object == edit || (candidate != EditField::Name && object == edit->parentWidget())) {
            field = candidate;
            return true;
        }
    }
    return false;
}

bool TFormAdjudicators::eventFilter(QObject* watched, QEvent* event) {
    EditField field = EditField::Name;
    // Only key presses in a known field are handled here; other events fall through to the next
    // branch.
    if (event->type() == QEvent::KeyPress && fieldOf(watched, field)) {
        if (isEnterKey(event)) {
            // Enter walks the fields and the list; it never closes the window.
            pressEnter(field);
            return true;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Records whether the last key erased; typeWithCompletion reads it on the textEdited that
        // follows.
        m_erasing = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    } else if (isEnterKey(event) && watched != m_namedList && qobject_cast<QWidget*>(watched) != nullptr &&
               m_editGroup->isAncestorOf(static_cast<QWidget*>(watched))) {
        // In the rest of the edit group Enter moves on rather than closing the window.
        focusNextChild();
        return true;
    }
    // All other events go on to QDialog.
    return QDialog::eventFilter(watched, event);
}

void TFormAdjudicators::addAdjudicator() {
    // When the editor refuses the add, nothing is refreshed.
    if (!m_editor.addAdjudicator(m_prompter))
        return;
    showRows();
    showSelected();
    showOverviews();
    // The name field takes the focus with its text selected.
    focusField(EditField::Name);
}

void TFormAdjudicators::removeAdjudicator() {
    // When the editor removes nothing, nothing is refreshed.
    if (!m_editor.removeSelected())
        return;
    showRows();
    showSelected();
    showOverviews();
}

void TFormAdjudicators::changeAdvancedMode(bool on) {
    // The mode change shows in the named list's texts and in the edit group, so both are shown
    // again.
    m_editor.setAdvancedMode(on);
    m_namedModel->refreshTexts();
    showSelected();
}

void TFormAdjudicators::confirm() {
    // The dialog closes only when the editor confirms, possibly after questions through the
    // prompter; otherwise it stays open.
    if (m_editor.confirm(m_prompter))
        accept();
}
