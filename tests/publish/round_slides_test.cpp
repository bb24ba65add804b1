/*
 * Tests that round slides are built from a PowerPoint template. Each run draws a round in a
 * temporary tournament folder and saves the default template there, optionally edited, under the
 * tournament's template name. CreateRoundSlides then writes the output file, which is reopened so
 * its slide texts can be compared. FillDebateSlide is also driven directly on one slide to check
 * each tag. expectWholePackage checks that the written zip package's content types and
 * relationships are complete and consistent.
 */
#include "publish/round_slides.h"

#include "publish/presentation.h"
#include "publish/zip_package.h"
#include "support/drawn_round.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <set>

namespace palavrine {
namespace {

using test::drawRound;
using test::ScriptedPrompter;
using test::TempFolder;

// Adjacent string literals join, so PALAVRINE_BIN_DIR has to expand to a string literal.
const std::string kDefaultTemplate = PALAVRINE_BIN_DIR "/resources/round presentation template.pptx";
// The file the tests expect CreateRoundSlides to write for the drawn round, relative to the
// tournament folder.
const std::string kOutput = "Round 4 - main/Round 4.pptx";

// Every text of a slide, shape by shape, joined with "|".
std::string slideText(Presentation& presentation, int slide) {
    std::string text;
    // Shapes are numbered from 1. A separator is added only once some text has been collected, so
    // empty frames at the start leave no mark, while a later empty frame shows as "||", as the
    // five-debate test expects.
    for (int shape = 1; shape <= presentation.shapeCount(slide); ++shape)
        if (presentation.hasTextFrame(slide, shape))
            text += (text.empty() ? "" : "|") + presentation.text(slide, shape);
    return text;
}

// Bundles what one slide run needs; the folder is declared first, so it is built first and
// destroyed last.
struct SlidesRun {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;

    explicit SlidesRun(int debates) {
        tournament.folder = folder.path();
        drawRound(tournament, debates);
    }
    // The default template as the tournament's, first changed by `edit` when given.
    void useTemplate(const std::function<void(Presentation&)>& edit = {},
                     const std::string& name = kSlidesTemplate) {
        // The template is reopened from the build's resources on every call, so an edit only ever
        // changes the copy saved into the test folder.
        std::unique_ptr<Presentation> presentation = openPptx(kDefaultTemplate);
        // An ASSERT in a helper returns only from this function; the calling test goes on and
        // fails at a later check.
        ASSERT_TRUE(presentation);
        if (edit)
            edit(*presentation);
        // The default name is the one CreateRoundSlides looks for; a different name is used to
        // test that the lookup ignores case.
        ASSERT_TRUE(presentation->saveAs(folder.file(name)));
    }
    // Null when no output file was written, which the failure cases rely on.
    std::unique_ptr<Presentation> output() const { return openPptx(folder.file(kOutput)); }
};

// The parts a package's relationships point at, and those its content types name, all exist; the
// presentation lists every slide part of the package.
void expectWholePackage(const std::string& path) {
    ZipPackage package;
    ASSERT_TRUE(package.read(path));
    pugi::xml_document types;
    ASSERT_TRUE(types.load_string(package.find("[Content_Types].xml")->c_str()));
    for (pugi::xml_node type : types.document_element().children("Override"))
        EXPECT_TRUE(package.has(type.attribute("PartName").value() + 1))
            << type.attribute("PartName").value();

    std::set<std::string> slideParts, listedSlides;
    for (const ZipPackage::Part& part : package.parts()) {
        if (part.name.starts_with("ppt/slides/slide"))
            slideParts.insert(part.name);
        if (!part.name.ends_with(".rels"))
            continue;
        // "a/_rels/b.xml.rels" holds the relationships of "a/b.xml", relative to "a/".
        const std::string folder = part.name.substr(0, part.name.find("_rels/"));
        pugi::xml_document relationships;
        ASSERT_TRUE(relationships.load_string(part.data.c_str())) << part.name;
        for (pugi::xml_node relationship : relationships.document_element().children("Relationship")) {
            // External targets such as web links are not parts of the package.
            if (std::string_view(relationship.attribute("TargetMode").value()) == "External")
                continue;
            const std::string target = relationship.attribute("Target").value();
            // Absolute targets lose their "/"; relative ones are normalised, e.g. "ppt/slides/" +
            // "../slideLayouts/slideLayout2.xml" becomes "ppt/slideLayouts/slideLayout2.xml".
            const std::string resolved =
                target.starts_with('/')
                    ? target.substr(1)
                    : std::filesystem::path(folder + target).lexically_normal().generic_string();
            EXPECT_TRUE(package.has(resolved)) << part.name << " -> " << target;
            // Only the presentation's own slide relationships count as listed; layout and master
            // types end differently and are left out.
            if (part.name == "ppt/_rels/presentation.xml.rels" &&
                std::string_view(relationship.attribute("Type").value()).ends_with("/slide"))
                listedSlides.insert(resolved);
        }
    }
    // Every slide part must be listed, and no listed slide may be missing, so a copied slide that
    // was never registered, or a removed one still referenced, fails here.
    EXPECT_EQ(listedSlides, slideParts);
}

// Five debates at two per slide need three debate slides, plus the title and motion slides: five
// slides in all.
TEST(RoundSlides, FiveDebatesOnTwoDebateSlidesMakeThreeSlides) {
    SlidesRun run(5);
    run.useTemplate();
    std::vector<int> progress;
    ASSERT_TRUE(
        CreateRoundSlides(run.tournament, run.prompter, [&](int percent) { progress.push_back(percent); }));
    EXPECT_TRUE(run.prompter.messages.empty());
    // The expected values equal k·100/6 rounded down, for k from 1 to 5.
    EXPECT_EQ(progress, (std::vector<int>{16, 33, 50, 66, 83}));

    const auto slides = run.output();
    ASSERT_TRUE(slides);
    ASSERT_EQ(slides->slideCount(), 5);
    EXPECT_EQ(slideText(*slides, 1), "Round 4|The draw");
    // Within one shape, "\r" separates paragraphs; room 1 holds teams 1 to 4 and room 2 teams 5 to
    // 8.
    EXPECT_EQ(slideText(*slides, 2), "Room 1|OPENING GOVERNMENT\rTeam 1|OPENING OPPOSITION\rTeam 2|CLOSING "
                                     "GOVERNMENT\rTeam 3|CLOSING OPPOSITION\rTeam 4|PANEL\rChair 1, Wing 1|"
                                     "Room 2|OPENING GOVERNMENT\rTeam 5|OPENING OPPOSITION\rTeam 6|CLOSING "
                                     "GOVERNMENT\rTeam 7|CLOSING OPPOSITION\rTeam 8|PANEL\rChair 2, Wing 2");
    EXPECT_NE(slideText(*slides, 3).find("Room 3|"), std::string::npos);
    // The last debate slide's second half stays empty.
    const std::string last = slideText(*slides, 4);
    EXPECT_NE(last.find("Room 5|OPENING GOVERNMENT\rTeam 17|"), std::string::npos);
    // After room 5's panel, the unused room shape is empty ("||"), and its position label is
    // followed by an empty team line.
    EXPECT_NE(last.find("Chair 5, Wing 5||OPENING GOVERNMENT\r|"), std::string::npos) << last;
    // No tag may be left unfilled anywhere on the last debate slide.
    EXPECT_EQ(last.find('#'), std::string::npos);
    EXPECT_EQ(slideText(*slides, 5), "MOTION|This House would ban homework");
    expectWholePackage(run.folder.file(kOutput));
}

// With two debates, a tag's digit picks the debate on the slide: "#og2" is the opening government
// of room 2, i.e. team 5.
TEST(RoundSlides, TagsOfADebateSlide) {
    SlidesRun run(2);
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"#v1 #og2 #j2", "Room 1 Team 5 Chair 2, Wing 2"},
        {"#og0 #v #x1", "#og0 #v #x1"}, // digit 0 or none: text
        {"#og9 #r!.", " 4."},           // past the draw: empty; "#r" takes one character with it
        {"end #r", "end 4"},            // and none at the very end
    };
    // The first four shapes of the debate slide that hold text.
    std::vector<int> shapes;
    run.useTemplate([&](Presentation& presentation) {
        // Takes the first four shapes of slide 2 that have text frames, in shape order, and gives
        // each one case text.
        for (int shape = 1; shapes.size() < std::size(cases); ++shape)
            if (presentation.hasTextFrame(2, shape)) {
                presentation.setText(2, shape, cases[shapes.size()].text);
                shapes.push_back(shape);
            }
    });
    std::unique_ptr<Presentation> presentation = openPptx(run.folder.file(kSlidesTemplate));
    ASSERT_TRUE(presentation);
    // The debates are put in venue order first, so the slide's first debate is room 1.
    run.tournament.sortOrderByVenue();
    EXPECT_EQ(FillDebateSlide(run.tournament, *presentation, 2, 0), 9);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(presentation->text(2, shapes[i]), cases[i].filled) << cases[i].text;
}

TEST(RoundSlides, TemplatesThatCannotBeUsed) {
    // Builds an edit that removes every occurrence of a tag from the texts of one slide.
    const auto noTagOn = [](int slide, const std::string& tag) {
        return [=](Presentation& presentation) {
            for (int shape = 1; shape <= presentation.shapeCount(slide); ++shape) {
                std::string text = presentation.text(slide, shape);
                // The search restarts at the front after each erase, so a removal that joins a new
                // occurrence, as in "##rr", is also removed.
                for (std::size_t at; (at = text.find(tag)) != std::string::npos;)
                    text.erase(at, tag.size());
                presentation.setText(slide, shape, text);
            }
        };
    };
    const struct {
        std::function<void(SlidesRun&)> prepare;
        std::string message;
    } cases[] = {
        {[](SlidesRun&) {}, kSlidesTemplateMissing},
        {[](SlidesRun& run) { run.folder.write("Round Presentation Template.PPT", "old"); },
         std::string(kSlidesTemplateMissing) + kOldSlidesTemplate},
        {[](SlidesRun& run) { run.folder.write(kSlidesTemplate, "not a package"); },
         kSlidesTemplateUnreadable},
        // The only "#r" on the last slide.
        {[&](SlidesRun& run) {
             run.useTemplate([&](Presentation& presentation) {
                 noTagOn(1, "#r")(presentation);
                 // Slide 3 then holds the only "#r", which the test expects to be reported as
                 // having no debate slides.
                 presentation.setText(3, 1, "Round #r");
             });
         },
         kNoDebateSlides},
        // A debate slide without digits would be copied for ever.
        {[&](SlidesRun& run) {
             run.useTemplate([&](Presentation& presentation) {
                 // Removes every "1" and "2" from slide 2, so no tag on it carries a debate digit.
                 for (const char* digit : {"1", "2"})
                     noTagOn(2, digit)(presentation);
             });
         },
         kNoDebateSlides},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh folder and draw, so files from one case never reach the next.
        SlidesRun run(3);
        c.prepare(run);
        EXPECT_FALSE(CreateRoundSlides(run.tournament, run.prompter));
        // Exactly one message per failure, and no output file is left behind.
        EXPECT_EQ(run.prompter.texts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(run.folder.exists(kOutput));
    }
}

TEST(RoundSlides, FindsTheTemplateWithoutRegardToCaseAndKeepsLeadingSlides) {
    SlidesRun run(1);
    run.useTemplate(
        [](Presentation& presentation) {
            // A copy of the motion slide is pasted in front, so a leading slide comes before the
            // title slide.
            presentation.copySlide(3);
            ASSERT_TRUE(presentation.pasteSlide(1));
            presentation.setText(1, 1, "Welcome #og1");
        },
        "ROUND Presentation Template.pptx");
    ASSERT_TRUE(CreateRoundSlides(run.tournament, run.prompter));
    const auto slides = run.output();
    ASSERT_TRUE(slides);
    ASSERT_EQ(slides->slideCount(), 4);
    // Tags on a slide ahead of the title slide are left as text; one debate then gives leading,
    // title, debate and motion slides, four in all.
    EXPECT_EQ(slideText(*slides, 1), "Welcome #og1|#m");
    EXPECT_EQ(slideText(*slides, 2), "Round 4|The draw");
    expectWholePackage(run.folder.file(kOutput));
}

} // namespace
} // namespace palavrine
