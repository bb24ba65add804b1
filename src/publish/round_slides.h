#pragma once

// The round's slides: a title slide with the round number, as many copies of the template's debate
// slide as the draw needs, and the motion, made from the tournament's presentation template.

#include <functional>
#include <string>
#include <string_view>

namespace palavrine {

struct Tournament;
class Prompter;
class Presentation;

inline constexpr const char* kSlidesTemplate = "round presentation template.pptx";
inline constexpr const char* kSlidesCreated =
    "A Powerpoint(TM) presentation was created in the next round's folder.";
inline constexpr const char* kNoRoundFolder =
    "The next round's subfolder could not be found or created in the tournament folder.";
inline constexpr const char* kSlidesTemplateMissing =
    "The file 'round presentation template.pptx' could not be found in the tournament folder. Have a look "
    "for an example file in the Palavrine program directory.";
inline constexpr const char* kOldSlidesTemplate =
    "\nThe folder holds only the old 'round presentation template.ppt'. Slides are made from a .pptx "
    "presentation: open the old template in a presentation program and save it as 'round presentation "
    "template.pptx'.";
inline constexpr const char* kSlidesTemplateUnreadable =
    "The file 'round presentation template.pptx' could not be openened properly.";
inline constexpr const char* kNoDebateSlides =
    "No debate slides ('#oo1', ...) could be found in the file 'round presentation template.pptx'.";

// Replaces the first `find` in the first shape of the slide that has one.
bool ReplaceInSlide(Presentation& presentation, int slide, std::string_view find,
                    std::string_view replacement);

// Fills the tags of a debate slide ("#v1", "#og1" ... "#j1", "#v2" ...), tag digit k naming the debate
// `first` + k - 1 in the order of the venues in use; tags past the draw become empty. Returns the
// highest digit met, 0 when the slide has no such tag. Panels are listed in `classOrder`, which the
// caller sorts. `venueFilled` is called for every venue filled.
int FillDebateSlide(Tournament& tournament, Presentation& presentation, int slide, int first,
                    const std::function<void()>& venueFilled = {});

// "Round N - BRANCH/Round N.pptx", relative to the tournament folder.
std::string roundSlidesFile(int round, std::string_view branch);

// "Round N - BRANCH/Round N.pptx" from the template, for the drawn round N. Every failure is told
// through `prompter` ("Palavrine Alert"); a save that fails is offered again. `progress` receives
// percentages while the debates are filled. The tournament is not changed, apart from `classOrder`.
[[nodiscard]] bool CreateRoundSlides(Tournament& tournament, Prompter& prompter,
                                     const std::function<void(int percent)>& progress = {});

} // namespace palavrine
