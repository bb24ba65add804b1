// A presentation program's slide operations over an Office Open XML package: the package is read
// whole, its XML parts are edited with pugixml, and the result is written as a new package. Elements
// are found by local name, so the package may use any namespace prefixes.
#include "publish/presentation.h"

#include "publish/unicode_text.h"
#include "publish/zip_package.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

namespace palavrine {
namespace {

// Relationship type written for each pasted slide in the presentation's relationships part.
constexpr const char* kSlideRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";
// Content type registered for a pasted slide's part through an Override entry.
constexpr const char* kSlideContentType =
    "application/vnd.openxmlformats-officedocument.presentationml.slide+xml";
constexpr const char* kContentTypesPart = "[Content_Types].xml";
// Keeping the declaration and whitespace-only text that is an element's single child means a
// serialized part keeps its XML declaration and a t element holding just a space.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// "p:sp" and "sp" both give "sp", which is how every lookup below ignores prefixes.
std::string_view localName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// "a:" of "a:p", empty without a prefix: new elements take the prefix of their neighbours.
std::string prefixOf(pugi::xml_node node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon + 1));
}

// First child with that local name, or a null node, which pugixml lets callers chain without
// checks.
pugi::xml_node child(pugi::xml_node node, std::string_view local) {
    for (pugi::xml_node c : node.children())
        if (localName(c) == local)
            return c;
    return {};
}

std::vector<pugi::xml_node> children(pugi::xml_node node, std::string_view local) {
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node c : node.children())
        if (localName(c) == local)
            found.push_back(c);
    return found;
}

// The relationship id of an element ("r:id"), told from a plain "id" by its prefix.
pugi::xml_attribute relationshipId(pugi::xml_node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        // The size test excludes a bare ":id"; an unprefixed "id", as on sldId, never matches.
        if (name.size() > 3 && name.ends_with(":id"))
            return attribute;
    }
    return {};
}

// Folder with its trailing slash, e.g. "ppt/slides/" for "ppt/slides/slide1.xml"; empty at the
// package root.
std::string folderOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string relationshipsPartOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // "ppt/presentation.xml" gives "ppt/_rels/presentation.xml.rels".
    return part.substr(0, nameStart) + "_rels/" + part.substr(nameStart) + ".rels";
}

// A relationship's target as a part name: relative to the source part's folder unless it starts with
// "/"; "." and ".." resolved. Empty when it leaves the package.
std::string resolveTarget(const std::string& sourcePart, std::string_view target) {
    // The leading slash is dropped, since part names here carry none.
    const std::string path =
        target.starts_with('/') ? std::string(target.substr(1)) : folderOf(sourcePart) + std::string(target);
    std::vector<std::string> segments;
    std::istringstream stream(path);
    for (std::string segment; std::getline(stream, segment, '/');) {
        // Empty and "." segments are dropped, so doubled slashes collapse.
        if (segment.empty() || segment == ".")
            continue;
        if (segment == "..") {
            // A ".." above the root resolves to nothing: from "ppt/presentation.xml", "../../x"
            // gives empty, while "slides/../media/a.png" gives "ppt/media/a.png".
            if (segments.empty())
                return {};
            segments.pop_back();
        } else {
            segments.push_back(segment);
        }
    }
    std::string resolved;
    for (const std::string& segment : segments)
        resolved += (resolved.empty() ? "" : "/") + segment;
    return resolved;
}

bool parsePart(const ZipPackage& package, const std::string& part, pugi::xml_document& document) {
    const std::string* data = package.find(part);
    // Fails for a missing part, unparsable XML, or a document without a root element.
    return data && document.load_buffer(data->data(), data->size(), kParseOptions, pugi::encoding_utf8) &&
           document.document_element();
}

std::string serialize(const pugi::xml_document& document) {
    std::ostringstream out;
    // Raw format adds no indentation, so whitespace inside text stays as read.
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

// The target of the relationship with `id`, as a part name.
std::string targetOf(const pugi::xml_document& relationships, const std::string& sourcePart,
                     std::string_view id) {
    for (pugi::xml_node relationship : children(relationships.document_element(), "Relationship"))
        if (id == relationship.attribute("Id").value() &&
            std::string_view(relationship.attribute("TargetMode").value()) != "External")
            return resolveTarget(sourcePart, relationship.attribute("Target").value());
    return {};
}

// --- Text bodies.

struct TextPiece {
    pugi::xml_node t; // an "a:t" element
    // Offset of this run's text in the whole body text built by bodyText, separators before it
    // included.
    std::size_t start = 0;
    std::size_t length = 0;
};

std::string paragraphText(pugi::xml_node paragraph, std::size_t offset, std::vector<TextPiece>* pieces) {
    std::string text;
    for (pugi::xml_node c : paragraph.children()) {
        const std::string_view kind = localName(c);
        if (kind == "br") {
            // A line break inside a paragraph becomes a vertical tab, which setParagraphText turns
            // back into a break.
            text += '\v';
        } else if (kind == "r" || kind == "fld") {
            const pugi::xml_node t = child(c, "t");
            const std::string_view run = t.text().get();
            // A run without a t element adds nothing and records no piece.
            if (pieces && t)
                pieces->push_back({t, offset + text.size(), run.size()});
            text += run;
        }
    }
    return text;
}

std::string bodyText(pugi::xml_node body, std::vector<TextPiece>* pieces = nullptr) {
    std::string text;
    bool first = true;
    for (pugi::xml_node paragraph : children(body, "p")) {
        if (!first)
            text += '\r';
        first = false;
        // text.size() is passed as the offset so pieces record positions in the whole body, not in
        // the paragraph.
        text += paragraphText(paragraph, text.size(), pieces);
    }
    return text;
}

// The character formatting a paragraph's text is written in: its first run's, else its end mark's.
pugi::xml_node paragraphFormat(pugi::xml_node paragraph) {
    for (pugi::xml_node c : paragraph.children()) {
        const std::string_view kind = localName(c);
        // Breaks can carry formatting too, so a leading break's rPr counts as the first.
        if (kind == "r" || kind == "fld" || kind == "br")
            if (pugi::xml_node format = child(c, "rPr"))
                return format;
    }
    return child(paragraph, "endParaRPr");
}

void addFormat(pugi::xml_node element, pugi::xml_node format, const std::string& prefix) {
    // The copy is renamed with the paragraph's prefix, so an endParaRPr becomes the rPr of a run.
    if (format)
        element.append_copy(format).set_name((prefix + "rPr").c_str());
}

// Rewrites one paragraph as plain runs in the formatting of its first run; a paragraph whose text
// is unchanged keeps all its runs.
void setParagraphText(pugi::xml_node paragraph, std::string_view text) {
    // Comparing first leaves untouched paragraphs exactly as read, fields and mixed formatting
    // included.
    if (paragraphText(paragraph, 0, nullptr) == text)
        return;
    const std::string prefix = prefixOf(paragraph);
    pugi::xml_document kept;
    pugi::xml_node format;
    // The format is copied into a side document before the runs are removed, since paragraphFormat
    // may point into one of them.
    if (pugi::xml_node original = paragraphFormat(paragraph))
        format = kept.append_copy(original);
    std::vector<pugi::xml_node> old;
    for (pugi::xml_node c : paragraph.children()) {
        const std::string_view kind = localName(c);
        if (kind == "r" || kind == "fld" || kind == "br")
            old.push_back(c);
    }
    // Collected first and removed afterwards, so no child is removed while the loop is still
    // walking the children.
    for (pugi::xml_node c : old)
        paragraph.remove_child(c);
    // New runs go before endParaRPr, which stays the paragraph's last element.
    const pugi::xml_node end = child(paragraph, "endParaRPr");
    const auto insert = [&](const std::string& local) {
        const std::string name = prefix + local;
        return end ? paragraph.insert_child_before(name.c_str(), end) : paragraph.append_child(name.c_str());
    };
    std::size_t start = 0;
    for (bool firstLine = true;; firstLine = false) {
        const std::size_t stop = text.find('\v', start);
        // Each line between vertical tabs gets one run: "A\vB" gives run A, a break, then run B.
        const std::string_view line =
            text.substr(start, stop == std::string_view::npos ? stop : stop - start);
        if (!firstLine)
            addFormat(insert("br"), format, prefix);
        // An empty line, like the gap in "A\v\vB", gets a break but no run.
        if (!line.empty()) {
            pugi::xml_node run = insert("r");
            addFormat(run, format, prefix);
            run.append_child((prefix + "t").c_str()).text().set(xmlSafeUtf8(line).c_str());
        }
        if (stop == std::string_view::npos)
            break;
        start = stop + 1;
    }
}

void setBodyText(pugi::xml_node body, std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t stop = text.find('\r', start);
        // Text with n carriage returns gives n+1 lines; empty text still gives one empty line,
        // which keeps one paragraph.
        lines.push_back(text.substr(start, stop == std::string_view::npos ? stop : stop - start));
        if (stop == std::string_view::npos)
            break;
        start = stop + 1;
    }
    std::vector<pugi::xml_node> paragraphs = children(body, "p");
    if (paragraphs.empty())
        paragraphs.push_back(
            body.append_child((prefixOf(body).empty() ? "p" : prefixOf(body) + "p").c_str()));
    // Extra paragraphs are laid out like the last one.
    while (paragraphs.size() < lines.size())
        paragraphs.push_back(body.insert_copy_after(paragraphs.back(), paragraphs.back()));
    // Surplus paragraphs are removed from the end, so the first ones keep their layout.
    while (paragraphs.size() > lines.size()) {
        body.remove_child(paragraphs.back());
        paragraphs.pop_back();
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        setParagraphText(paragraphs[i], lines[i]);
}

// Shapes in document order, groups and tables opened up: every table cell counts as a shape of its
// own, so tags in a table are filled like those in text boxes.
void collectShapes(pugi::xml_node node, std::vector<pugi::xml_node>& shapes) {
    for (pugi::xml_node c : node.children()) {
        const std::string_view kind = localName(c);
        // Table cells are leaf shapes, each with its own txBody, which textBody finds.
        if (kind == "sp" || kind == "cxnSp" || kind == "pic" || kind == "tc")
            shapes.push_back(c);
        else if (kind == "grpSp" || kind == "graphicFrame" || kind == "graphic" || kind == "graphicData" ||
                 kind == "tbl" || kind == "tr")
            collectShapes(c, shapes);
    }
}

// Opening parses the content types, the presentation part and its relationships, and loads every
// listed slide. Edits change the parsed trees, and saveAs writes them back into the package.
// Slides and shapes are numbered from 1.
class PptxPresentation : public Presentation {
  public:
    bool open(const std::string& path);

    int slideCount() const override { return static_cast<int>(m_slides.size()); }
    int shapeCount(int slide) const override {
        const Slide* s = slideAt(slide);
        return s ? static_cast<int>(s->shapes.size()) : 0;
    }
    bool hasTextFrame(int slide, int shape) const override {
        return static_cast<bool>(textBody(slide, shape));
    }
    std::string text(int slide, int shape) const override {
        const pugi::xml_node body = textBody(slide, shape);
        return body ? bodyText(body) : std::string();
    }
    void setText(int slide, int shape, std::string_view text) override {
        if (const pugi::xml_node body = textBody(slide, shape))
            setBodyText(body, text);
    }
    bool replace(int slide, int shape, std::string_view find, std::string_view replacement) override;
    void copySlide(int slide) override;
    bool pasteSlide(int index) override;
    bool saveAs(const std::string& path) override;

  private:
    // A loaded slide: its part name, its parsed XML and the shapes collected from it. A pasted
    // slide carries its own relationships text, since its part is new to the package.
    struct Slide {
        std::string part;
        pugi::xml_document xml;
        std::vector<pugi::xml_node> shapes;
        bool pasted = false;
        std::string relationships; // of a pasted slide
    };
    // What copySlide took: the slide's part name, its serialized XML and its relationships text,
    // held as strings so later edits of the source do not change the copy.
    struct Clipboard {
        bool full = false;
        std::string part, xml, relationships;
    };

    const Slide* slideAt(int slide) const {
        return slide >= 1 && slide <= slideCount() ? m_slides[static_cast<std::size_t>(slide - 1)].get()
                                                   : nullptr;
    }
    pugi::xml_node textBody(int slide, int shape) const {
        const Slide* s = slideAt(slide);
        // Out-of-range numbers give a null node, which the callers treat as no text frame.
        if (!s || shape < 1 || shape > static_cast<int>(s->shapes.size()))
            return {};
        return child(s->shapes[static_cast<std::size_t>(shape - 1)], "txBody");
    }
    static bool loadSlide(Slide& slide, const char* xml, std::size_t size);
    std::string newSlidePart(const std::string& like) const;
    std::string newRelationshipId() const;

    ZipPackage m_package;
    std::string m_presentationPart;
    pugi::xml_document m_presentation;
    pugi::xml_document m_presentationRelationships;
    pugi::xml_document m_contentTypes;
    // The sldIdLst element of m_presentation; pasteSlide inserts ids here and refuses when it is
    // missing.
    pugi::xml_node m_slideList;
    // Kept in sldIdLst order, which pasteSlide preserves by inserting at the same place in both.
    std::vector<std::unique_ptr<Slide>> m_slides;
    Clipboard m_clipboard;
};

bool PptxPresentation::loadSlide(Slide& slide, const char* xml, std::size_t size) {
    if (!slide.xml.load_buffer(xml, size, kParseOptions, pugi::encoding_utf8))
        return false;
    // A slide without cSld/spTree fails to load, which makes open fail.
    const pugi::xml_node tree = child(child(slide.xml.document_element(), "cSld"), "spTree");
    if (!tree)
        return false;
    // These nodes live in slide.xml; slides are held by pointer so the nodes stay valid when
    // m_slides grows.
    slide.shapes.clear();
    collectShapes(tree, slide.shapes);
    return true;
}

bool PptxPresentation::open(const std::string& path) {
    pugi::xml_document packageRelationships;
    if (!m_package.read(path) || !parsePart(m_package, kContentTypesPart, m_contentTypes) ||
        !parsePart(m_package, "_rels/.rels", packageRelationships))
        return false;
    // The main part is the target of the package relationship whose type ends in
    // "/officeDocument"; if there are several, the last one wins.
    for (pugi::xml_node relationship : children(packageRelationships.document_element(), "Relationship"))
        if (std::string_view(relationship.attribute("Type").value()).ends_with("/officeDocument"))
            m_presentationPart = resolveTarget("", relationship.attribute("Target").value());
    // Any missing or malformed piece here makes open fail.
    if (m_presentationPart.empty() || !parsePart(m_package, m_presentationPart, m_presentation) ||
        localName(m_presentation.document_element()) != "presentation" ||
        !parsePart(m_package, relationshipsPartOf(m_presentationPart), m_presentationRelationships))
        return false;
    m_slideList = child(m_presentation.document_element(), "sldIdLst");
    for (pugi::xml_node slideId : children(m_slideList, "sldId")) {
        auto slide = std::make_unique<Slide>();
        slide->part =
            targetOf(m_presentationRelationships, m_presentationPart, relationshipId(slideId).value());
        const std::string* xml = m_package.find(slide->part);
        // Any slide that cannot be found or parsed fails the whole open.
        if (slide->part.empty() || !xml || !loadSlide(*slide, xml->data(), xml->size()))
            return false;
        m_slides.push_back(std::move(slide));
    }
    return true;
}

bool PptxPresentation::replace(int slide, int shape, std::string_view find, std::string_view replacement) {
    const pugi::xml_node body = textBody(slide, shape);
    // An empty search string would match everywhere, so it is refused.
    if (!body || find.empty())
        return false;
    std::vector<TextPiece> pieces;
    std::string text = bodyText(body, &pieces);
    // Only the first occurrence is replaced; to replace them all, repeat the call until it returns
    // false.
    const std::size_t at = text.find(find);
    if (at == std::string::npos)
        return false;
    // Within one run only that run changes and every other keeps its formatting.
    for (const TextPiece& piece : pieces)
        if (at >= piece.start && at + find.size() <= piece.start + piece.length) {
            std::string run = piece.t.text().get();
            run.replace(at - piece.start, find.size(), xmlSafeUtf8(replacement));
            piece.t.text().set(run.c_str());
            return true;
        }
    // A match across runs or a break rewrites the whole body as plain runs, each paragraph in its
    // first run's formatting.
    setBodyText(body, text.replace(at, find.size(), replacement));
    return true;
}

void PptxPresentation::copySlide(int slide) {
    const Slide* s = slideAt(slide);
    if (!s)
        return;
    m_clipboard.full = true;
    m_clipboard.part = s->part;
    // Serialized now, so later edits to the source slide do not reach the clipboard.
    m_clipboard.xml = serialize(s->xml);
    const std::string* relationships = m_package.find(relationshipsPartOf(s->part));
    // A pasted slide's relationships exist only in its Slide until saveAs, so they are taken from
    // there rather than from the package.
    m_clipboard.relationships = s->pasted ? s->relationships : relationships ? *relationships : std::string();
}

std::string PptxPresentation::newSlidePart(const std::string& like) const {
    const std::string folder = folderOf(like);
    std::set<std::string> taken;
    for (const auto& slide : m_slides)
        taken.insert(slide->part);
    // Lowest free slideN.xml in the source slide's folder, e.g. slide4.xml when slide1 to slide3
    // exist.
    for (int n = 1;; ++n) {
        std::string part = folder + "slide" + std::to_string(n) + ".xml";
        // A relationships part left without its slide would otherwise be taken over.
        if (!taken.count(part) && !m_package.has(part) && !m_package.has(relationshipsPartOf(part)))
            return part;
    }
}

std::string PptxPresentation::newRelationshipId() const {
    std::set<std::string> taken;
    for (pugi::xml_node relationship :
         children(m_presentationRelationships.document_element(), "Relationship"))
        taken.insert(relationship.attribute("Id").value());
    // Starting past the number of ids finds a free id at once when the ids run from rId1 to rIdN;
    // each candidate is still checked.
    for (int n = static_cast<int>(taken.size()) + 1;; ++n)
        if (!taken.count("rId" + std::to_string(n)))
            return "rId" + std::to_string(n);
}

bool PptxPresentation::pasteSlide(int index) {
    // index may be one past the last slide, which appends.
    if (!m_clipboard.full || !m_slideList || index < 1 || index > slideCount() + 1)
        return false;
    auto slide = std::make_unique<Slide>();
    if (!loadSlide(*slide, m_clipboard.xml.data(), m_clipboard.xml.size()))
        return false;
    slide->part = newSlidePart(m_clipboard.part);
    slide->pasted = true;

    // Notes and comments belong to the original slide; layout, pictures and links are shared.
    pugi::xml_document relationships;
    // Without a relationships part, or when it fails to parse, the pasted slide gets none and
    // saveAs writes none for it.
    if (!m_clipboard.relationships.empty() &&
        relationships.load_buffer(m_clipboard.relationships.data(), m_clipboard.relationships.size(),
                                  kParseOptions)) {
        std::vector<pugi::xml_node> own;
        for (pugi::xml_node relationship : children(relationships.document_element(), "Relationship")) {
            const std::string_view type = relationship.attribute("Type").value();
            if (type.ends_with("/notesSlide") || type.ends_with("/comments"))
                own.push_back(relationship);
        }
        for (pugi::xml_node relationship : own)
            relationships.document_element().remove_child(relationship);
        slide->relationships = serialize(relationships);
    }

    pugi::xml_node relationshipsRoot = m_presentationRelationships.document_element();
    const std::string id = newRelationshipId();
    const std::string relationshipName = prefixOf(relationshipsRoot) + "Relationship";
    pugi::xml_node relationship = relationshipsRoot.append_child(relationshipName.c_str());
    relationship.append_attribute("Id") = id.c_str();
    relationship.append_attribute("Type") = kSlideRelationship;
    const std::string folder = folderOf(m_presentationPart);
    // The target is relative to the presentation's folder when the slide lies below it, e.g.
    // "slides/slide4.xml" from "ppt/"; otherwise it is an absolute part name.
    const bool below = slide->part.compare(0, folder.size(), folder) == 0;
    relationship.append_attribute("Target") =
        (below ? slide->part.substr(folder.size()) : "/" + slide->part).c_str();

    pugi::xml_node typesRoot = m_contentTypes.document_element();
    pugi::xml_node type = typesRoot.append_child((prefixOf(typesRoot) + "Override").c_str());
    // Content type overrides take absolute part names, with a leading slash.
    type.append_attribute("PartName") = ("/" + slide->part).c_str();
    type.append_attribute("ContentType") = kSlideContentType;

    // Slide ids start at 256 and only grow.
    long long largest = 255;
    const std::vector<pugi::xml_node> ids = children(m_slideList, "sldId");
    for (pugi::xml_node slideId : ids)
        largest = std::max(largest, std::atoll(slideId.attribute("id").value()));
    const std::string slideIdName = prefixOf(m_slideList) + "sldId";
    pugi::xml_node slideId =
        static_cast<std::size_t>(index - 1) < ids.size()
            ? m_slideList.insert_child_before(slideIdName.c_str(), ids[static_cast<std::size_t>(index - 1)])
            : m_slideList.append_child(slideIdName.c_str());
    slideId.append_attribute("id") = largest + 1;
    // The relationship attribute takes the name, prefix included, that the existing ids use; with
    // no ids, "r:id" is used.
    slideId.append_attribute(ids.empty() ? "r:id" : relationshipId(ids.front()).name()) = id.c_str();

    // Inserted at the same position as its sldId so slide numbers keep matching sldIdLst.
    m_slides.insert(m_slides.begin() + (index - 1), std::move(slide));
    return true;
}

bool PptxPresentation::saveAs(const std::string& path) {
    // Every parsed part is serialized back, edited or not; the package file is written only at the
    // end.
    m_package.put(kContentTypesPart, serialize(m_contentTypes));
    m_package.put(m_presentationPart, serialize(m_presentation));
    m_package.put(relationshipsPartOf(m_presentationPart), serialize(m_presentationRelationships));
    for (const auto& slide : m_slides) {
        m_package.put(slide->part, serialize(slide->xml));
        // A pasted slide's remaining relationships still point to the source slide's layout,
        // pictures and links, so those parts stay shared.
        if (slide->pasted && !slide->relationships.empty())
            m_package.put(relationshipsPartOf(slide->part), slide->relationships);
    }
    return m_package.write(path);
}

} // namespace

std::unique_ptr<Presentation> openPptx(const std::string& path) {
    auto presentation = std::make_unique<PptxPresentation>();
    // A package that fails to open gives null rather than a half-loaded presentation.
    if (!presentation->open(path))
        return nullptr;
    return presentation;
}

} // namespace palavrine
