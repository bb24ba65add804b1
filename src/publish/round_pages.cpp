#include "publish/round_pages.h"

#include "model/tournament.h"
#include "publish/debates_page.h"
#include "publish/html_text.h"
#include "publish/page_file.h"
#include "publish/page_head.h"
#include "publish/tab_pages.h"
#include "results/tab_data.h"
#include "store/paths.h"

namespace palavrine {

RoundPagesWriter::RoundPagesWriter() : m_decimalSeparator(monetaryDecimalSeparator()) {}

void RoundPagesWriter::writeRoundPages(const Tournament& tournament, const TabData& data, int round) {
    if (round < 1 || static_cast<std::size_t>(round) > data.roundBranches.size())
        return;
    const std::string folder =
        roundFolderName(round, data.roundBranches[static_cast<std::size_t>(round - 1)]);
    auto write = [&](PageKind kind, const std::string& page) {
        const std::string path = folder + "/" + roundPageFileName(kind, round);
        if (!writePage(tournament.resolve(path), page))
            m_unwrittenPages.push_back(path);
    };

    if (round <= data.roundsDrawn) {
        // Without a draw loaded there is no page to write, which is not a failure to write one.
        const std::string debates = folder + "/" + roundPageFileName(PageKind::Debates, round);
        if (!WriteDebatesPage(tournament, debates, round, data.roundsDrawn) && tournament.isDrawn())
            m_unwrittenPages.push_back(debates);
        write(PageKind::Motions, motionsPageHtml(data, round));
    }
    write(PageKind::SpeakerTab, speakerTabPageHtml(data, round, m_decimalSeparator));
    write(PageKind::TeamTab, teamTabPageHtml(data, round, tournament.wudcRules));
    write(PageKind::Statistics, statisticsPageHtml(data, round));
    // The branch a round's teams file names is the branch the tournament holds while that round is
    // walked, so the positions page shares the folder of the other pages.
    write(PageKind::Positions, positionsPageHtml(data, round));
}

} // namespace palavrine
