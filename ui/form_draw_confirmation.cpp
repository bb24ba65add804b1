/*
 * Lists the tournament's debates in a read-only grid, one row per debate with its venue and one
 * column per team position, and takes a one-line motion. OK converts the motion with toAnsi and
 * hands it to palavrine::saveDrawnRound; the dialog is accepted only when that returns true.
 * Cancel rejects without writing anything.
 */
#include "form_draw_confirmation.h"

#include "ansi_text.h"

#include "model/tournament.h"
#include "tabroom/save_round.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Longest motion the edit accepts; enforced by setMaxLength below.
constexpr int kMotionLimit = 500;

// An empty position shows "! ---". Otherwise the cell is the name, the rank points in brackets and
// " ^" for a pulled-up team, e.g. a pulled-up team with 6 points reads "Name (6) ^".
QString teamText(const palavrine::Team* team) {
    if (team == nullptr)
        return QStringLiteral("! ---");
    return QString::fromUtf8(team->name.view()) + QStringLiteral(" (") + QString::number(team->rankPoints) +
           QStringLiteral(")") + (team->pulledUp ? QStringLiteral(" ^") : QString());
}

// An empty venue shows "! ---"; a special-needs venue gets a "[SN] " prefix before its name.
QString venueText(const palavrine::Venue* venue) {
    if (venue == nullptr)
        return QStringLiteral("! ---");
    return (venue->specialNeeds ? QStringLiteral("[SN] ") : QString()) + fromAnsi(venue->name.view());
}

} // namespace

TFormDrawConfirmation::TFormDrawConfirmation(palavrine::Tournament& tournament, palavrine::Prompter& prompter,
                                             QWidget* parent)
    : QDialog(parent), m_tournament(tournament), m_prompter(prompter), m_grid(new QTableWidget),
      m_motion(new QLineEdit) {
    setObjectName(QStringLiteral("FormDrawConfirmation"));
    setWindowTitle(QStringLiteral("Next round's debates"));

    m_grid->setObjectName(QStringLiteral("DebatesGrid"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // One column for the venue plus four team columns; fillGrid writes team positions into columns
    // 1 through kPositions.
    m_grid->setColumnCount(5);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Venue"), QStringLiteral("Opening Gov."),
                                       QStringLiteral("Opening Opp."), QStringLiteral("Closing Gov."),
                                       QStringLiteral("Closing Opp.")});
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fillGrid();

    m_motion->setObjectName(QStringLiteral("MotionEdit"));
    // One line: the debates file keeps the motion on its first line.
    m_motion->setMaxLength(kMotionLimit);
    // Prefilled from the tournament, so any motion already held there is shown for editing.
    m_motion->setText(fromAnsi(tournament.motion));
    auto* motion = new QHBoxLayout;
    motion->addWidget(new QLabel(QStringLiteral("Motion:")));
    motion->addWidget(m_motion, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormDrawConfirmation::saveRound);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(motion);
    layout->addWidget(buttons);
    setMinimumSize(720, 360);
    // Focus starts in the motion field, so typing goes there at once.
    m_motion->setFocus();
}

void TFormDrawConfirmation::fillGrid() {
    // The row count is set first so that setItem has rows to write into; the grid owns each new
    // item.
    m_grid->setRowCount(m_tournament.debateCount());
    for (int row = 0; row < m_tournament.debateCount(); ++row) {
        const palavrine::Debate& debate = m_tournament.debates[static_cast<std::size_t>(row)];
        m_grid->setItem(row, 0, new QTableWidgetItem(venueText(debate.venue)));
        for (int position = 0; position < palavrine::kPositions; ++position)
            m_grid->setItem(row, position + 1,
                            new QTableWidgetItem(teamText(debate.teams[static_cast<std::size_t>(position)])));
    }
}

void TFormDrawConfirmation::saveRound() {
    // When the save fails, the dialog stays open with the grid and motion as they were.
    if (palavrine::saveDrawnRound(m_tournament, toAnsi(m_motion->text()), m_prompter))
        accept();
}
