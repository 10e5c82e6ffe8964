/*
 * Turns an SVG document into a tree of ClipSymbols. Reader loads and checks the document, indexes
 * its ids and gathers its styles; symbol then finds the frames of a clip and walks the element
 * once for each. walk collects unnamed drawing as leaves, which flush joins into one shape, and
 * passes named elements to addInstance, which makes a text field or calls symbol again for a
 * nested clip. Each shape or text becomes a small SVG document of its own, with copies of the
 * groups around it and of the definitions it refers to.
 */
#include "platform/vector/ClipParser.hpp"

#include "platform/vector/ClipSymbol.hpp"
#include "platform/vector/SvgPiece.hpp"
#include "platform/vector/SvgTransform.hpp"
#include "platform/vector/TextTemplate.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform::vector {

namespace {

// Symbols may place symbols; deeper than this is taken for a loop the checks missed.
constexpr int MAX_DEPTH = 32;
// Elements inside one another, in the file and in a piece with the wrappers of the symbols that
// place it: the readers walk them recursively. The game's clips nest 14 deep.
constexpr std::size_t MAX_NESTING = 256;
// Children placed in one clip, all symbols and frames together: symbols that place each other
// twice over would double the work at every level. The game's largest clip, the menu, places 410.
constexpr std::size_t MAX_PLACED = 4096;
// Square units of the pages of a clip's pieces together: each is drawn whole at one pixel a unit
// to find its ink or what takes the pointer. The menu's come to 19 million.
constexpr double MAX_PAGES = 268435456.0;

// How deep elements nest under root (root itself is 1), walked without recursion.
std::size_t nesting(pugi::xml_node root)
{
    std::size_t deepest = 0;
    // A list of nodes still to visit stands in for the call stack, because this runs before the
    // depth of the file is known to be bounded.
    std::vector<std::pair<pugi::xml_node, std::size_t>> open{{root, 1}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        // One level past the limit is enough for the caller to refuse the file, so the rest is not
        // visited.
        if (depth > MAX_NESTING) {
            break;
        }
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                open.emplace_back(child, depth + 1);
            }
        }
    }
    return deepest;
}

std::string_view label(pugi::xml_node node)
{
    // pugixml gives an empty string for an attribute that is not there, so the result can be used
    // without a null check.
    return node.attribute("inkscape:label").value();
}

bool isLayer(pugi::xml_node node)
{
    return std::strcmp(node.name(), "g") == 0 &&
           std::strcmp(node.attribute("inkscape:groupmode").value(), "layer") == 0;
}

// Decides which labels name a child: "door_1" and "_door" do, while "1door", "my door" and an
// empty label do not, and such elements stay plain drawing.
bool isIdentifier(std::string_view text)
{
    if (text.empty() || (std::isalpha(static_cast<unsigned char>(text[0])) == 0 && text[0] != '_')) {
        return false;
    }
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') {
            return false;
        }
    }
    return true;
}

// A named child is a group, placement or text with an identifier for a label. A labelled path or
// rectangle is still drawing, and a layer never counts, whatever its label.
bool isInstance(pugi::xml_node node)
{
    const std::string_view name = node.name();
    return (name == "g" || name == "use" || name == "text") && !isLayer(node) && isIdentifier(label(node));
}

bool isContainer(pugi::xml_node node)
{
    const std::string_view name = node.name();
    return name == "g" || name == "a" || name == "switch";
}

// Looks through every descendant, not just direct children, so that walk knows whether a group has
// to be opened or can be kept whole. The recursion is bounded by the nesting check in Reader's
// constructor.
bool containsInstance(pugi::xml_node node)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && (isInstance(child) || containsInstance(child))) {
            return true;
        }
    }
    return false;
}

// Looks for a display declaration with the value none. In "fill:red;display: none" the word is
// found at 9 and the colon at 16, the space is skipped, and the four characters from 18 match. A
// display with another value does not end the search; a later one may still hide the element.
bool styleHides(std::string_view style)
{
    std::size_t at = 0;
    while ((at = style.find("display", at)) != std::string_view::npos) {
        std::size_t v = style.find(':', at);
        if (v == std::string_view::npos) {
            return false;
        }
        ++v;
        while (v < style.size() && style[v] == ' ') {
            ++v;
        }
        if (style.substr(v, 4) == "none") {
            return true;
        }
        at = v;
    }
    return false;
}

bool hidden(pugi::xml_node node)
{
    return styleHides(node.attribute("style").value()) ||
           std::strcmp(node.attribute("display").value(), "none") == 0;
}

// The style without its display declarations.
std::string shownStyle(std::string_view style)
{
    std::string out;
    std::size_t start = 0;
    // Splits at semicolons and joins what remains, so "display:none;fill:red" becomes "fill:red".
    // Empty declarations, such as the one after a trailing semicolon, are dropped.
    while (start <= style.size()) {
        const std::size_t end = style.find(';', start);
        const std::string_view declaration =
            style.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const std::size_t first = declaration.find_first_not_of(' ');
        const bool display = first != std::string_view::npos && declaration.substr(first, 7) == "display";
        if (!display && !declaration.empty()) {
            if (!out.empty()) {
                out += ';';
            }
            out += declaration;
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return out;
}

// Names an element for error messages: by its label, as in <g "door">, by its id when it has no
// label, and otherwise by the tag alone.
std::string describe(pugi::xml_node node)
{
    std::string text = "<" + std::string(node.name());
    if (!label(node).empty()) {
        text += " \"" + std::string(label(node)) + "\"";
    } else if (!node.attribute("id").empty()) {
        text += " id=\"" + std::string(node.attribute("id").value()) + "\"";
    }
    return text + ">";
}

// An element that wraps the pieces inside it: a group of the frame, a group on the way to a
// named child, or the named child itself.
struct Wrap {
    pugi::xml_node node;
    // The transform stays when the wrapper is within the piece's own clip; the transforms of
    // the clip itself and of its parents are in its placement.
    bool keepTransform = true;
    // Frames and named children show whatever their visibility in the editor.
    bool showAlways = false;
};

// An unnamed element to be drawn as part of a shape. chain holds the groups between the clip's own
// element and this one, outermost first; shapeDocument relies on that order.
struct Leaf {
    std::vector<Wrap> chain;
    pugi::xml_node node;
};

// Holds one document while a clip is read from it. The counters and _placing cover the whole read,
// nested clips included, so an object serves a single call of read. Every xml_node kept here is a
// handle into _document or _head and is valid only as long as they are.
class Reader final {
public:
    Reader(const std::string& svg, std::string source) : _source(std::move(source))
    {
        const pugi::xml_parse_result result =
            _document.load_buffer(svg.data(), svg.size(), pugi::parse_default);
        if (!result) {
            throw std::runtime_error(_source + ": not a readable SVG document: " + result.description() +
                                     " (at byte " + std::to_string(result.offset) + ")");
        }
        _root = _document.document_element();
        if (std::strcmp(_root.name(), "svg") != 0) {
            throw std::runtime_error(_source + ": the root element is <" + std::string(_root.name()) +
                                     ">, not <svg>");
        }
        // Has to come before collectIds and the other readers, which recurse once for each level
        // of nesting.
        if (nesting(_root) > MAX_NESTING) {
            throw std::runtime_error(_source + ": elements nest more than " + std::to_string(MAX_NESTING) +
                                     " deep");
        }
        collectIds(_root);
        collectHead();
    }

    std::shared_ptr<const ClipSymbol> read(const std::string& name)
    {
        // The root is read as a library clip, whose frames are layers; the clips nested in it use
        // labelled groups instead.
        return symbol(_root, name, {}, true, 0);
    }

private:
    // Indexes every element below the root by its id, and refuses the document if a script or
    // foreignObject occurs at any depth.
    void collectIds(pugi::xml_node node)
    {
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            const char* name = child.name();
            if (std::strcmp(name, "script") == 0 || std::strcmp(name, "foreignObject") == 0) {
                throw std::runtime_error(_source + ": " + describe(child) + " is not allowed in a clip");
            }
            if (!child.attribute("id").empty()) {
                // emplace keeps the first element when an id occurs twice.
                _ids.emplace(child.attribute("id").value(), child);
            }
            collectIds(child);
        }
    }

    // Styles apply to every piece; definitions (gradients, masks, symbols, the targets of
    // placements) are copied only into the pieces that refer to them.
    void collectHead()
    {
        _headRoot = _head.append_child("defs");
        collectStyles(_root);
    }

    void collectStyles(pugi::xml_node node)
    {
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "style") == 0) {
                // Copied in document order, because among equal rules in CSS the later one wins.
                _headRoot.append_copy(child);
            } else {
                collectStyles(child);
            }
        }
    }

    // The ids an element refers to: url(#id) in any attribute (fill, mask, style, ...), and the
    // href of a placement, a gradient or a pattern.
    static void referencesOf(pugi::xml_node node, std::vector<std::string>& out)
    {
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const std::string_view value = attribute.value();
            // A href counts only when it points into the same document, so "#" alone or a path to
            // another file is not collected.
            if ((name == "href" || name == "xlink:href") && value.size() > 1 && value[0] == '#') {
                out.emplace_back(value.substr(1));
                continue;
            }
            std::size_t at = 0;
            // Finds each url(#id) in the value, quoted or not: "mask:url('#m');fill:url(#g)"
            // yields m and g. The search goes on from behind the last match, as a style may hold
            // several.
            while ((at = value.find("url(", at)) != std::string_view::npos) {
                at += 4;
                while (at < value.size() && (value[at] == ' ' || value[at] == '\'' || value[at] == '"')) {
                    ++at;
                }
                if (at < value.size() && value[at] == '#') {
                    const std::size_t end = value.find_first_of(")'\" ", at);
                    out.emplace_back(
                        value.substr(at + 1, end == std::string_view::npos ? end : end - at - 1));
                }
            }
        }
    }

    // Gathers in one pass the ids an element and its descendants already provide and the ids they
    // ask for. define runs it on the whole piece first and then on each definition it copies.
    static void idsIn(pugi::xml_node node, std::set<std::string, std::less<>>& ids,
                      std::vector<std::string>& references)
    {
        if (!node.attribute("id").empty()) {
            ids.emplace(node.attribute("id").value());
        }
        referencesOf(node, references);
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                idsIn(child, ids, references);
            }
        }
    }

    // Copies into the piece's definitions what it refers to, and what those refer to in turn.
    void define(pugi::xml_document& document) const
    {
        pugi::xml_node defs = document.document_element().child("defs");
        std::set<std::string, std::less<>> present;
        std::vector<std::string> wanted;
        idsIn(document.document_element(), present, wanted);
        // If the piece refers to gradient a and a refers to b, copying a puts b on the list and
        // the next round copies b. Ids already present are skipped, which also ends the loop when
        // definitions refer to each other.
        while (!wanted.empty()) {
            const std::string id = std::move(wanted.back());
            wanted.pop_back();
            if (present.count(id) != 0) {
                continue;
            }
            const auto it = _ids.find(id);
            // A reference to an id the file lacks is left as it stands and is not an error here.
            if (it == _ids.end()) {
                continue;
            }
            // The copy is scanned, not just noted by its own id: elements inside it count as
            // present too and are not copied a second time.
            idsIn(defs.append_copy(it->second), present, wanted);
        }
    }

    // Finds the element a placement refers to, reading href only when xlink:href is empty. Without
    // required, a reference that leads nowhere gives an empty node instead of an exception.
    pugi::xml_node resolve(pugi::xml_node use, bool required) const
    {
        std::string_view href = use.attribute("xlink:href").value();
        if (href.empty()) {
            href = use.attribute("href").value();
        }
        if (href.size() < 2 || href[0] != '#') {
            if (required) {
                throw std::runtime_error(_source + ": " + describe(use) +
                                         " must place a symbol of the same file (href=\"#id\"), not \"" +
                                         std::string(href) + "\"");
            }
            return {};
        }
        const auto it = _ids.find(std::string(href.substr(1)));
        if (it == _ids.end()) {
            if (required) {
                throw std::runtime_error(_source + ": " + describe(use) + " places \"" + std::string(href) +
                                         "\", a symbol the file does not have");
            }
            return {};
        }
        return it->second;
    }

    Matrix transformOf(pugi::xml_node node) const
    {
        const char* text = node.attribute("transform").value();
        try {
            return SvgTransform::parse(text);
        } catch (const std::invalid_argument& e) {
            // The parser's message knows neither file nor element, so both are added here.
            throw std::runtime_error(_source + ": " + describe(node) + ": " + e.what());
        }
    }

    static double number(pugi::xml_node node, const char* attribute)
    {
        return node.attribute(attribute).as_double(0.0);
    }

    // Appends a bare group with the wrapper's attributes but none of its children, so that
    // inherited fill, opacity or masks still reach the piece inside.
    pugi::xml_node appendWrapper(pugi::xml_node parent, const Wrap& wrap) const
    {
        pugi::xml_node out = parent.append_child("g");
        const bool placement = std::strcmp(wrap.node.name(), "use") == 0;
        for (pugi::xml_attribute attribute : wrap.node.attributes()) {
            const std::string_view name = attribute.name();
            // The id must go: define would take the empty wrapper for the element itself and not
            // copy the real one.
            if (name == "id" || name == "inkscape:label" || name == "inkscape:groupmode" ||
                name == "sodipodi:insensitive" || name == "viewBox" || name == "preserveAspectRatio") {
                continue;
            }
            // These belong to use and mean nothing on a group; addInstance has already put x and y
            // into the item's matrix.
            if (placement && (name == "x" || name == "y" || name == "width" || name == "height" ||
                              name == "href" || name == "xlink:href")) {
                continue;
            }
            if (name == "transform" && !wrap.keepTransform) {
                continue;
            }
            if (wrap.showAlways && name == "display") {
                continue;
            }
            if (wrap.showAlways && name == "style") {
                const std::string style = shownStyle(attribute.value());
                if (!style.empty()) {
                    out.append_attribute("style") = style.c_str();
                }
                continue;
            }
            out.append_attribute(attribute.name()) = attribute.value();
        }
        return out;
    }

    // A document for one piece: the head, the wrappers of the clip and the pieces' own groups.
    std::unique_ptr<pugi::xml_document> pieceDocument(const std::vector<Wrap>& context,
                                                      pugi::xml_node& base) const
    {
        // Allocated on the heap so that base, a handle into the document, still holds after the
        // caller takes ownership.
        auto document = std::make_unique<pugi::xml_document>();
        pugi::xml_node svg = document->append_child("svg");
        for (pugi::xml_attribute attribute : _root.attributes()) {
            // Copied attributes may carry prefixes that the source root declares, so the piece has
            // to declare them as well.
            if (std::string_view(attribute.name()).starts_with("xmlns")) {
                svg.append_attribute(attribute.name()) = attribute.value();
            }
        }
        if (svg.attribute("xmlns").empty()) {
            svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        }
        if (svg.attribute("xmlns:xlink").empty()) {
            svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        }
        svg.append_attribute("width") = "1";
        svg.append_attribute("height") = "1";
        // Keeps drawing that lies outside the nominal 1 by 1 size from being cut off.
        svg.append_attribute("overflow") = "visible";
        svg.append_copy(_headRoot);
        base = svg;
        // Each wrapper goes inside the one before, so base ends as the innermost group, where the
        // caller adds its content.
        for (const Wrap& wrap : context) {
            base = appendWrapper(base, wrap);
        }
        return document;
    }

    static std::string text(const pugi::xml_document& document)
    {
        std::ostringstream out;
        // Raw output adds no line breaks or indentation, which could show up as spaces inside text
        // elements.
        document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
        return out.str();
    }

    // Rebuilds the groups around a run of leaves, opening each group once for neighbours that
    // share it. This matters for looks: a half-transparent group has to blend its content as a
    // whole, not leaf by leaf.
    std::string shapeDocument(const std::vector<Wrap>& context, const std::vector<Leaf>& leaves) const
    {
        pugi::xml_node base;
        const auto document = pieceDocument(context, base);
        std::vector<std::pair<const void*, pugi::xml_node>> open;
        for (const Leaf& leaf : leaves) {
            std::size_t shared = 0;
            // Compares with the groups left open by the previous leaf. After a leaf in A, B, one
            // in A, C shares only A: B is closed and C opened beside it, and a third leaf in A, C
            // goes straight into C.
            while (shared < open.size() && shared < leaf.chain.size() &&
                   open[shared].first == leaf.chain[shared].node.internal_object()) {
                ++shared;
            }
            open.resize(shared);
            pugi::xml_node parent = shared == 0 ? base : open.back().second;
            for (std::size_t j = shared; j < leaf.chain.size(); ++j) {
                parent = appendWrapper(parent, leaf.chain[j]);
                open.emplace_back(leaf.chain[j].node.internal_object(), parent);
            }
            parent.append_copy(leaf.node);
        }
        // Comes last, when all leaves are in place and their references can be seen.
        define(*document);
        return text(*document);
    }

    // The state of one clip while its frames are read. items, shapes and instances grow over all
    // frames, so that a child met again is reused; frame lists the current frame's children as
    // indexes into items, back to front; leaves waits for the next flush.
    struct Build {
        std::string path;
        std::vector<Wrap> context;
        std::vector<ClipSymbol::Item> items;
        std::map<std::string, std::size_t> shapes;
        std::map<const void*, std::size_t> instances;
        std::vector<std::size_t> frame;
        std::vector<Leaf> leaves;
        int depth = 0;
    };

    // Counts one more child placed in the clip.
    void place(const std::string& path)
    {
        // The 4096th child is still accepted and the next one throws. Only new items are counted,
        // not their reuse in further frames.
        if (++_placed > MAX_PLACED) {
            throw std::runtime_error(_source + ": clip " + path + " takes the clip past " +
                                     std::to_string(MAX_PLACED) + " placed children");
        }
    }

    // Counts the page of one more piece.
    void count(const SvgPiece& piece, const std::string& path)
    {
        _pages += piece.page().width * piece.page().height;
        if (_pages > MAX_PAGES) {
            throw std::runtime_error(_source + ": clip " + path + " takes the pieces of the clip past " +
                                     std::to_string(static_cast<long long>(MAX_PAGES)) + " square units");
        }
    }

    // Turns the waiting leaves into one shape of the current frame. It has to run before a named
    // child is added and at the end of each frame; otherwise drawing would land above a child it
    // belongs under, or in the next frame.
    void flush(Build& build)
    {
        if (build.leaves.empty()) {
            return;
        }
        const std::string svg = shapeDocument(build.context, build.leaves);
        build.leaves.clear();
        // The document's text is the key: when a later frame has exactly the same drawing, it gets
        // the same item and no second piece is made.
        const auto known = build.shapes.find(svg);
        if (known != build.shapes.end()) {
            build.frame.push_back(known->second);
            return;
        }
        // Counted before the piece is built, so a clip over the limit stops without that work.
        place(build.path);
        ClipSymbol::Item item;
        item.kind = ClipSymbol::Item::Kind::SHAPE;
        item.shape = std::make_shared<SvgPiece>(svg, _source, "the drawing of clip " + build.path);
        count(*item.shape, build.path);
        build.items.push_back(std::move(item));
        build.shapes.emplace(svg, build.items.size() - 1);
        build.frame.push_back(build.items.size() - 1);
    }

    void addInstance(Build& build, pugi::xml_node node, const std::vector<Wrap>& chain, const Matrix& outer)
    {
        // Drawing that comes before this child in the file must also come before it in the frame.
        flush(build);
        // A shared layer is walked again for each frame; going by the element itself makes its
        // named children the same items in all of them.
        const auto known = build.instances.find(node.internal_object());
        if (known != build.instances.end()) {
            build.frame.push_back(known->second);
            return;
        }
        place(build.path);
        ClipSymbol::Item item;
        item.name = std::string(label(node));
        // Being hidden in the editor becomes a starting state of the item; the drawing itself is
        // built as shown, so that it can appear later.
        item.visible = !hidden(node);
        std::vector<Wrap> context = build.context;
        for (const Wrap& wrap : chain) {
            // The transforms of these groups are already multiplied into outer, so keeping them in
            // the document would apply them twice.
            context.push_back({wrap.node, false, wrap.showAlways});
        }
        const std::string path = build.path + "." + item.name;
        const std::string_view kind = node.name();
        if (kind == "text") {
            item.kind = ClipSymbol::Item::Kind::TEXT;
            // The element's own transform acts first and those of the groups around it after.
            item.matrix = transformOf(node).then(outer);
            pugi::xml_node base;
            auto document = pieceDocument(context, base);
            pugi::xml_node copy = base.append_copy(node);
            // The transform is in the item's matrix and the visibility in item.visible, so neither
            // may stay in the copy.
            copy.remove_attribute("transform");
            copy.remove_attribute("display");
            copy.remove_attribute("inkscape:label");
            if (!copy.attribute("style").empty()) {
                copy.attribute("style") = shownStyle(copy.attribute("style").value()).c_str();
            }
            copy.append_attribute(TextTemplate::MARK) = "1";
            // Must run before the document is handed over in the next step.
            define(*document);
            item.text = std::make_shared<TextTemplate>(std::move(document), _source, path);
            // A text that librsvg refuses fails here, with the file, not when it is first shown.
            SvgPiece check(item.text->documentFor(item.text->sample()), _source, "text field " + path);
            count(check, path);
        } else if (kind == "use") {
            const pugi::xml_node target = resolve(node, true);
            // _placing holds the targets now being read further up. If symbol A places B and B
            // places A, the second A is found there and the read ends with an error instead of
            // recursing without end.
            if (_placing.count(target.internal_object()) != 0 || build.depth >= MAX_DEPTH) {
                throw std::runtime_error(_source + ": " + describe(target) + " places itself (through " +
                                         describe(node) + ")");
            }
            item.kind = ClipSymbol::Item::Kind::CLIP;
            Matrix inner;
            // A placed group brings its own transform along; for a symbol element the matrix stays
            // at identity.
            if (std::strcmp(target.name(), "symbol") != 0) {
                inner = transformOf(target);
            }
            // Follows SVG's order for use: x and y shift the content before the element's
            // transform acts. With x = 10 and scale(2), a point at 1 moves to 11 and then to 22.
            item.matrix = inner.then(Matrix::translation(number(node, "x"), number(node, "y")))
                              .then(transformOf(node))
                              .then(outer);
            // Both the placement and its target may carry styles the content inherits, so both
            // become wrappers, the placement outermost.
            context.push_back({node, false, true});
            context.push_back({target, false, true});
            _placing.insert(target.internal_object());
            item.clip = symbol(target, path, std::move(context), false, build.depth + 1);
            // Removed again, so that the same symbol may be placed a second time beside this one.
            _placing.erase(target.internal_object());
        } else {
            item.kind = ClipSymbol::Item::Kind::CLIP;
            item.matrix = transformOf(node).then(outer);
            context.push_back({node, false, true});
            item.clip = symbol(node, path, std::move(context), false, build.depth + 1);
        }
        // Added only now that the child is complete. A nested clip fills a Build of its own, so
        // the indexes of this one have not moved meanwhile.
        build.items.push_back(std::move(item));
        build.instances.emplace(node.internal_object(), build.items.size() - 1);
        build.frame.push_back(build.items.size() - 1);
    }

    // Elements that draw nothing where they stand. Definitions and symbols reach a piece only
    // through a reference to them, and styles are already in the head.
    static bool ignored(pugi::xml_node node)
    {
        const std::string_view name = node.name();
        return name == "defs" || name == "sodipodi:namedview" || name == "metadata" || name == "title" ||
               name == "desc" || name == "style" || name == "symbol" || name == "flowRoot";
    }

    // Goes through the children in document order, which is also the paint order. chain and outer
    // describe the same groups, as wrappers and as one combined matrix, and have to be extended
    // together. top is true only for the clip's direct children, the one level where frames and
    // marked layers are recognised.
    void walk(Build& build, pugi::xml_node parent, const std::vector<Wrap>& chain, const Matrix& outer,
              const std::vector<pugi::xml_node>& frames, pugi::xml_node shownFrame, bool top)
    {
        for (pugi::xml_node child : parent.children()) {
            if (child.type() != pugi::node_element || ignored(child)) {
                continue;
            }
            // Layers labelled with a leading # are left out of every frame.
            if (top && isLayer(child) && label(child).starts_with("#")) {
                continue;
            }
            const bool isFrame = top && std::find(frames.begin(), frames.end(), child) != frames.end();
            const bool sharedLayer = top && isLayer(child) && label(child).starts_with("=");
            // Only the other frames are skipped. Whatever is not a frame, such as a layer labelled
            // with a leading =, is taken into each frame.
            if (isFrame && child != shownFrame) {
                continue;
            }
            if (isFrame || sharedLayer) {
                std::vector<Wrap> inner = chain;
                // A frame may be hidden in the editor while another is being edited, so its own
                // display setting is ignored.
                inner.push_back({child, true, true});
                walk(build, child, inner, transformOf(child).then(outer), frames, shownFrame, false);
            } else if (isInstance(child)) {
                addInstance(build, child, chain, outer);
            } else if (isContainer(child) && containsInstance(child)) {
                std::vector<Wrap> inner = chain;
                // Unlike a frame, a plain group that is hidden in the file stays hidden.
                inner.push_back({child, true, false});
                walk(build, child, inner, transformOf(child).then(outer), frames, shownFrame, false);
            } else {
                build.leaves.push_back({chain, child});
            }
        }
    }

    // Reads one clip: first finds its frames, then walks the element once for each, collecting the
    // items all frames share. context holds the wrappers from outside this clip that its pieces
    // need; depth counts the clips around it.
    std::shared_ptr<const ClipSymbol> symbol(pugi::xml_node element, const std::string& path,
                                             std::vector<Wrap> context, bool library, int depth)
    {
        // Each placement wraps the symbol in its placer's groups: with the file's own nesting
        // bounded, this bounds the nesting of every piece.
        if (context.size() > MAX_NESTING) {
            throw std::runtime_error(_source + ": clip " + path + " nests more than " +
                                     std::to_string(MAX_NESTING) + " deep with the symbols that place it");
        }
        std::vector<pugi::xml_node> frames;
        std::vector<std::string> labels;
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            const std::string_view l = label(child);
            if (library) {
                // In a library clip every layer is a frame unless its label starts with = or #. A
                // layer without a label takes its id as the frame's label.
                if (isLayer(child) && !l.starts_with("=") && !l.starts_with("#")) {
                    frames.push_back(child);
                    labels.emplace_back(l.empty() ? std::string(child.attribute("id").value())
                                                  : std::string(l));
                }
            } else if (std::strcmp(child.name(), "g") == 0 && l.starts_with("@")) {
                const std::string_view rest = l.substr(1);
                // A number after @ must match the position: the third frame group may be labelled
                // "@3" but not "@2" or "@03", as the texts are compared. Such frames get no label,
                // while "@open" gives the label "open".
                const std::string number = std::to_string(frames.size() + 1);
                const bool numeric =
                    !rest.empty() && rest.find_first_not_of("0123456789") == std::string_view::npos;
                if (numeric && rest != number) {
                    throw std::runtime_error(_source + ": clip " + path + ": the frame group \"" +
                                             std::string(l) + "\" is frame " + number + " in document order");
                }
                if (rest.empty()) {
                    throw std::runtime_error(_source + ": clip " + path +
                                             ": a frame group labelled only \"@\"");
                }
                frames.push_back(child);
                labels.emplace_back(numeric ? std::string() : std::string(rest));
            }
        }
        Build build;
        build.path = path;
        build.context = std::move(context);
        build.depth = depth;
        std::vector<ClipSymbol::Frame> built;
        // A clip without frame groups still has one frame, with all its content; the empty
        // shownFrame is never compared then.
        const std::size_t count = frames.empty() ? 1 : frames.size();
        for (std::size_t f = 0; f < count; ++f) {
            // Only the frame's list starts afresh. If a shared layer holds just a named child and
            // two frames hold one different path each, the lists are 0, 1 and then 0, 2.
            build.frame.clear();
            walk(build, element, {}, Matrix{}, frames, frames.empty() ? pugi::xml_node() : frames[f], true);
            // Takes in the drawing after the last named child.
            flush(build);
            std::set<std::string> names;
            for (const std::size_t index : build.frame) {
                const std::string& name = build.items[index].name;
                // Names must be unique within a frame, but different frames may each have their
                // own child of the same name. Shapes have no name and are passed over.
                if (!name.empty() && !names.insert(name).second) {
                    throw std::runtime_error(_source + ": clip " + path + ", frame " + std::to_string(f + 1) +
                                             ": two children are named \"" + name + "\"");
                }
            }
            built.push_back({frames.empty() ? std::string() : labels[f], build.frame});
        }
        // The items can be moved out only here, after the last frame, since every frame looks them
        // up.
        return std::make_shared<ClipSymbol>(_source, path, std::move(build.items), std::move(built));
    }

    std::string _source;
    pugi::xml_document _document;
    pugi::xml_node _root;
    std::map<std::string, pugi::xml_node> _ids;
    pugi::xml_document _head;
    pugi::xml_node _headRoot;
    // The targets of the placements being read at this moment, from the outermost inwards.
    std::set<const void*> _placing;
    std::size_t _placed = 0;
    double _pages = 0.0;
};

} // namespace

std::shared_ptr<const ClipSymbol> ClipParser::parse(const std::string& svg, const std::string& source,
                                                    const std::string& name)
{
    // A new Reader for each document starts the limits on placed children and page area from zero.
    Reader reader(svg, source);
    return reader.read(name);
}

std::shared_ptr<const ClipSymbol> ClipParser::parseFile(const std::filesystem::path& file,
                                                        const std::string& name)
{
    // Binary mode keeps the bytes as they are in the file, so the offset in a parse error fits it.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::ostringstream content;
    // An empty file gives an empty text, which Reader then refuses.
    content << in.rdbuf();
    return parse(content.str(), file.string(), name);
}

} // namespace platform::vector
