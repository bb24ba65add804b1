// The ballots, the overview and the slides of a seven-debate round, opened by LibreOffice and turned
// into PDF: what a tab room prints and projects. Set PALAVRINE_RENDER_DIR to keep the PDFs.
#include "publish/round_slides.h"
#include "publish/rtf_documents.h"
#include "support/drawn_round.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

namespace palavrine {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

std::string quoted(const std::string& text) {
    return "'" + std::regex_replace(text, std::regex("'"), "'\\''") + "'";
}

// Standard output of a shell command; empty when it could not be run.
std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, count);
        ::pclose(pipe);
    }
    return text;
}

bool installed(const char* program) {
    return !output(std::string("command -v ") + program).empty();
}

int pageCount(const std::string& pdf) {
    std::smatch pages;
    const std::string info = output("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    return std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(pages[1]) : -1;
}

// The PDF's text with every run of white space made one space, so wrapped lines still match.
std::string pdfText(const std::string& pdf) {
    return std::regex_replace(output("pdftotext -layout " + quoted(pdf) + " - 2>/dev/null"),
                              std::regex("\\s+"), " ");
}

TEST(Office, SevenDebatesPrintAndProjectAsLaidOut) {
    if (!installed("soffice") || !installed("pdfinfo") || !installed("pdftotext"))
        GTEST_SKIP() << "LibreOffice or poppler-utils is not installed";
    TempFolder folder;
    for (const char* name : {kBallotTemplate, kOverviewTemplate, kSlidesTemplate})
        fs::copy_file(fs::path(PALAVRINE_BIN_DIR "/resources") / name, folder.file(name));
    Tournament tournament;
    tournament.folder = folder.path();
    test::drawRound(tournament, 7);
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(WriteRoundDocuments(tournament));
    ASSERT_TRUE(CreateRoundSlides(tournament, prompter));

    const std::string round = folder.file("Round 4 - main/");
    const std::string pdfs = folder.file("pdf");
    const std::string command =
        "soffice --headless --norestore -env:UserInstallation=file://" + folder.file("profile") +
        " --convert-to pdf --outdir " + quoted(pdfs) + " " + quoted(round + "Ballot sheets 4.rtf") + " " +
        quoted(round + "Round overview 4.rtf") + " " + quoted(round + "Round 4.pptx") + " >/dev/null 2>&1";
    // soffice reports success even when a conversion failed: the PDFs themselves are the result.
    std::system(command.c_str());

    const struct {
        const char* pdf;
        int pages;
        std::vector<std::string> texts;
    } documents[] = {
        {"Ballot sheets 4.pdf",
         7,
         {"Spring Open", "Room 7", "Team 27", "Speaker 26b", "Chair 7, Wing 7",
          "This House would ban homework"}},
        {"Round overview 4.pdf",
         2,
         {"Room 6", "Team 24", "Chair 1, Wing 1", "This House would ban homework"}},
        {"Round 4.pdf",
         6,
         {"Round 4", "Room 7", "Team 28", "Chair 3, Wing 3", "This House would ban homework"}},
    };
    for (const auto& document : documents) {
        const std::string pdf = pdfs + "/" + document.pdf;
        ASSERT_TRUE(fs::exists(pdf)) << document.pdf << " was not made";
        EXPECT_EQ(pageCount(pdf), document.pages) << document.pdf;
        const std::string text = pdfText(pdf);
        for (const std::string& expected : document.texts)
            EXPECT_NE(text.find(expected), std::string::npos) << document.pdf << " lacks " << expected;
        EXPECT_EQ(text.find('#'), std::string::npos) << document.pdf << " shows a tag";
        if (const char* keep = std::getenv("PALAVRINE_RENDER_DIR"))
            fs::copy_file(pdf, fs::path(keep) / document.pdf, fs::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace palavrine
