#pragma once

// What the round slides ask of a presentation: its slides, the shapes on a slide and their text,
// replacing a text, copying a slide and pasting it elsewhere, and saving under a new name. Slides and
// shapes are numbered from 1. Texts are UTF-8; paragraphs are separated by "\r" and line breaks
// within a paragraph written "\v", as presentation programs report them.

#include <memory>
#include <string>
#include <string_view>

namespace palavrine {

class Presentation {
  public:
    virtual ~Presentation() = default;

    virtual int slideCount() const = 0;
    virtual int shapeCount(int slide) const = 0;
    virtual bool hasTextFrame(int slide, int shape) const = 0;
    virtual std::string text(int slide, int shape) const = 0;
    virtual void setText(int slide, int shape, std::string_view text) = 0;
    // Replaces the first occurrence of `find` in the shape's text; false when there is none.
    virtual bool replace(int slide, int shape, std::string_view find, std::string_view replacement) = 0;
    // Keeps a copy of the slide as it is now; pasteSlide inserts that copy as slide `index`
    // (slideCount() + 1 appends it). False when nothing was copied or the index is out of range.
    virtual void copySlide(int slide) = 0;
    virtual bool pasteSlide(int index) = 0;
    [[nodiscard]] virtual bool saveAs(const std::string& path) = 0;
};

// An Office Open XML presentation (".pptx"); none when the file is missing or is not a presentation
// package this program can edit.
std::unique_ptr<Presentation> openPptx(const std::string& path);

} // namespace palavrine
