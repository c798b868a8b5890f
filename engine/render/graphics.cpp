#include "engine/render/graphics.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/render/atlas.h"
#include "engine/render/boxes.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_surface.h"
#include "engine/render/shader_program.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using Kind = DrawList::Kind;

// The driver compiles code for each way of drawing the first time it is drawn: a program, and blending or not, and
// sampling a page. The painter's own are made in the frame after the first, which at the start is one of those that
// the first scene change waits, so that the first screen's frame has none of them to wait for. A mesh's, which only a
// game's scene draws, are made later, in a frame of their own, as the first screen waits for each of them too.
//
// These go by the frame, and not by what a scene needs as a material does (WarmUpMaterial), because the scenes that
// need them cannot wait for them: the painter's ways draw the first screen, and a game's scene is drawn in the frame
// that it is loaded, when it is too late to make its code without that frame waiting. The start's first frames are
// the one stretch that comes before all of it, in every run; each group has a frame of its own there, so that no frame
// waits for all of them. The numbers say only which of those frames; the bench leaves out the frames up to
// Graphics::kLastWarmUpFrame.
constexpr std::int64_t kPainterWarmUpFrame = 2;
constexpr std::int64_t kMeshWarmUpFrame = 30;
constexpr std::array kScreenKinds{Kind::Opaque, Kind::Flat, Kind::Shape, Kind::Textured};
constexpr std::array kMeshKinds{Kind::Face, Kind::Ring};

// A pass made at a share of the pixels over all of its box has what is under it drawn into a target, for which the
// driver compiles the painter's ways again, and that is read by the pass and laid with the pass's picture over the
// screen, for which it compiles code the first time. Both are done soon after the start, in frames of their own, so
// that the first pass has only its own shader to wait for.
constexpr std::int64_t kUnderPassWarmUpFrame = 45;
constexpr std::int64_t kOverWarmUpFrame = Graphics::kLastWarmUpFrame;

// A smoothly sampled GL texture; it is bound when it has been made.
class Texture {
public:
    Texture(glm::ivec2 size, GLenum format) : _size(size) {
        glGenTextures(1, &_name);
        Bind();
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() { glDeleteTextures(1, &_name); }

    glm::ivec2 Size() const { return _size; }
    GLuint Name() const { return _name; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, _name); }

private:
    GLuint _name = 0;
    glm::ivec2 _size;
};

// A texture that is drawn into; it is bound to draw in when it has been made.
class Target {
public:
    explicit Target(glm::ivec2 size) : _texture(size, GL_RGBA8) {
        glGenFramebuffers(1, &_framebuffer);
        BindToDraw();
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
    }

    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() { glDeleteFramebuffers(1, &_framebuffer); }

    const Texture& Picture() const { return _texture; }
    GLuint Framebuffer() const { return _framebuffer; }
    void BindToDraw() const { glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer); }

private:
    Texture _texture;
    GLuint _framebuffer = 0;
};

// What a material was last made from in a target at a share of the pixels, so that what stands still, as a background
// mostly does, is not made again each frame: each change of target makes the rasteriser finish all that it was given.
struct Made {
    std::string shader;
    std::map<std::string, std::vector<Vec4>, std::less<>> parameters;
    Vec4 ink;
    Box box;

    bool operator==(const Made&) const = default;
};

struct ReducedTarget {
    explicit ReducedTarget(glm::ivec2 size) : target(size) {}

    Target target;
    std::optional<Made> made;
    std::int64_t usedInFrame = 0;
};

// Made anew when the size changes.
Target& TargetOfSize(std::optional<Target>& target, glm::ivec2 size) {
    if (!target || target->Picture().Size() != size) {
        target.emplace(size);
    }
    return *target;
}

// The GL buffers that hold a frame's triangles; they stay bound.
class Geometry {
public:
    Geometry() {
        glGenBuffers(2, _buffers.data());
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        const std::array<std::pair<GLint, size_t>, 5> attributes{{{4, offsetof(Vertex, position)},
                                                                  {4, offsetof(Vertex, color)},
                                                                  {2, offsetof(Vertex, uv)},
                                                                  {4, offsetof(Vertex, shape)},
                                                                  {2, offsetof(Vertex, edge)}}};
        for (GLuint index = 0; const auto& [width, offset] : attributes) {
            glVertexAttribPointer(index, width, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
            glEnableVertexAttribArray(index++);
        }
    }

    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;
    ~Geometry() { glDeleteBuffers(2, _buffers.data()); }

    void Fill(const DrawList& list) {
        Fill(GL_ARRAY_BUFFER, std::as_bytes(std::span(list.Vertices())));
        Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(list.Indices())));
    }

    void Draw(size_t firstIndex, size_t count) const {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
    }

private:
    static void Fill(GLenum target, std::span<const std::byte> bytes) {
        glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    }

    std::array<GLuint, 2> _buffers{};
};

// Where runs are drawn: the screen, or a target at a share of the pixels of a box, as if the window were that much
// smaller there.
struct Canvas {
    GLuint framebuffer = 0;
    Vec2 scale{1};
    glm::ivec2 origin{0};
    glm::ivec2 window{0};

    static Canvas Screen(GLuint framebuffer, glm::ivec2 size) { return {framebuffer, Vec2(1), glm::ivec2(0), size}; }

    static Canvas Of(const Target& target, const Box& box, glm::ivec2 made, Vec2 windowPixels) {
        const Vec2 scale = Vec2(made) / glm::max(glm::round(box.Size()), Vec2(1));
        return {target.Framebuffer(), scale, glm::round(-glm::round(box.min) * scale),
                glm::round(windowPixels * scale)};
    }

    void Bind() const {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glViewport(origin.x, origin.y, window.x, window.y);
    }

    void SetScissor(const Box& pixels) const {
        const glm::ivec2 low = glm::round(pixels.min * scale) + Vec2(origin);
        const glm::ivec2 high = glm::round(pixels.max * scale) + Vec2(origin);
        glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    }
};

bool IsEmpty(const Box& box) {
    return glm::any(glm::lessThanEqual(box.max, box.min));
}

bool Covers(const Box& outer, const Box& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

// What is left of a box around a hole in it, in four boxes or fewer.
std::vector<Box> Around(const Box& whole, const Box& hole) {
    const Box inside = Intersection(whole, hole);
    if (IsEmpty(inside)) {
        return {whole};
    }
    const std::array<Box, 4> parts{{{whole.min, {whole.max.x, inside.min.y}},
                                    {{whole.min.x, inside.max.y}, whole.max},
                                    {{whole.min.x, inside.min.y}, {inside.min.x, inside.max.y}},
                                    {{inside.max.x, inside.min.y}, {whole.max.x, inside.max.y}}}};
    std::vector<Box> around;
    std::ranges::copy_if(parts, std::back_inserter(around), [](const Box& part) { return !IsEmpty(part); });
    return around;
}

// The part of a pass's box in which its picture, made in so many pixels, may let what is under it show, in whole pixels
// and with a pixel made to spare, as each pixel of the box is smoothed from those made about it; all of the box unless
// the material says.
Box SeenThrough(const DrawList::Run& pass, const Box& box, glm::ivec2 made) {
    const Material::Definition& material = *pass.material.GetDefinition();
    if (material.seeThrough.empty()) {
        return box;
    }
    const Vec4 part = pass.material.GetVector(material.seeThrough);
    const Box seen = Grown(PartOf(box, {{part.x, part.y}, {part.z, part.w}}), box.Size() / Vec2(made));
    return Intersection({glm::floor(seen.min), glm::ceil(seen.max)}, box);
}

}  // namespace

struct Graphics::Parts {
    void UploadPages();
    ShaderProgram& ProgramFor(const DrawList::Run& run);
    void CopyImage(const Box& pixels);
    bool Prepare(const DrawList::Run& run);
    bool IsOpaque(const DrawList::Run& run) const;
    void DrawUnseen(ShaderProgram& program, bool blend, const Material& material = {});
    void WarmUpPainter(std::span<const Kind> kinds);
    bool CoversFrame(const DrawList::Run& run);
    void WarmUp(std::int64_t frame);
    void WarmUpMaterial();
    ShaderProgram& StretchProgram();
    ShaderProgram& CornersProgram();
    ShaderProgram& OverProgram();
    static bool IsReduced(const DrawList::Run& run);
    void DrawReduced(const DrawList::Run& run, size_t indexCount);
    void ClearUnlessCovered();
    void DrawRuns(size_t first, size_t last, const Box& within);
    void DrawUnderPass(size_t passIndex);

    DrawList list;
    Atlas atlas;
    std::optional<Painter> painter;
    glm::ivec2 size;
    Color background;
    std::int64_t frameCount = 0;

    Geometry geometry;
    std::map<std::uint32_t, Texture> pages;
    std::optional<Texture> image;

    // What is drawn at a share of the pixels: the image that a pass reads, and what the material makes of it, one of
    // each size, as a frame's background and its pass are made at sizes of their own.
    std::optional<Target> shrunkImage;
    std::optional<Target> underPass;
    std::map<std::pair<int, int>, ReducedTarget> reduced;
    GLint screenFramebuffer = 0;
    Canvas canvas;
    std::map<Kind, ShaderProgram> plainPrograms;
    std::map<std::string, ShaderProgram> materialPrograms;
};

void Graphics::Parts::UploadPages() {
    std::erase_if(pages, [&](const auto& texture) {
        return std::none_of(atlas.Pages().begin(), atlas.Pages().end(),
                            [&](const auto& page) { return page->id == texture.first; });
    });
    for (const auto& page : atlas.Pages()) {
        for (const Atlas::Patch& patch : std::exchange(page->patches, {})) {
            pages.try_emplace(page->id, page->size, GL_RGBA8).first->second.Bind();
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.bitmap.width, patch.bitmap.height,
                            GL_RGBA, GL_UNSIGNED_BYTE, patch.bitmap.pixels.data());
        }
    }
}

// Each is compiled when it is first needed, which keeps the start quick.
ShaderProgram& Graphics::Parts::ProgramFor(const DrawList::Run& run) {
    const auto find = [&](auto& programs, const auto& key, std::string_view name) -> ShaderProgram& {
        const auto found = programs.find(key);
        return found != programs.end()
                   ? found->second
                   : programs.try_emplace(key, ShaderProgram::SourceFor(run.kind, run.material), name).first->second;
    };
    if (const Material::Definition* material = run.material.GetDefinition()) {
        return find(materialPrograms, material->shader, material->name);
    }
    return find(plainPrograms, run.kind == Kind::Opaque ? Kind::Flat : run.kind, "the painter");
}

void Graphics::Parts::CopyImage(const Box& pixels) {
    const glm::ivec2 corner = glm::round(pixels.min);
    const glm::ivec2 extent = glm::max(glm::round(pixels.Size()), Vec2(1));
    if (!image || image->Size() != extent) {
        image.emplace(extent, GL_RGB8);
    }
    image->Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, corner.x, corner.y, extent.x, extent.y);
}

bool Graphics::Parts::IsOpaque(const DrawList::Run& run) const {
    if (run.kind == Kind::Material) {
        return run.material.GetDefinition()->opaque && list.Vertices()[list.Indices()[run.firstIndex]].color.a == 1;
    }
    return run.kind == Kind::Opaque;
}

// Only a material's box is known; what the painter draws of other kinds may leave gaps.
bool Graphics::Parts::CoversFrame(const DrawList::Run& run) {
    const Box frame{{0, 0}, size};
    return run.kind == Kind::Material && IsOpaque(run) && Covers(run.clip, frame) && Covers(run.materialBox, frame) &&
           ProgramFor(run).IsValid();
}

bool Graphics::Parts::Prepare(const DrawList::Run& run) {
    ShaderProgram& program = ProgramFor(run);
    if (!program.IsValid()) {
        return false;
    }
    if (run.kind == Kind::Pass) {
        CopyImage(run.materialBox);
    } else if (run.kind == Kind::Textured) {
        pages.at(run.page).Bind();
    }
    program.Use(size);
    if (run.material) {
        program.SetParameters(run.material, run.materialBox.Size());
    }
    (IsOpaque(run) ? glDisable : glEnable)(GL_BLEND);
    canvas.SetScissor(run.clip);
    return true;
}

// Draws a triangle of the frame's clipped to nothing, so that only the driver sees it.
void Graphics::Parts::DrawUnseen(ShaderProgram& program, bool blend, const Material& material) {
    glScissor(0, 0, 0, 0);
    program.Use(size);
    if (material) {
        program.SetParameters(material, Vec2(1));
    }
    (blend ? glEnable : glDisable)(GL_BLEND);
    geometry.Draw(0, 3);
}

// Draws in each of those ways.
void Graphics::Parts::WarmUpPainter(std::span<const Kind> kinds) {
    if (list.Indices().size() < 3) {
        return;
    }
    const Texture page({1, 1}, GL_RGBA8);
    for (const Kind kind : kinds) {
        const DrawList::Run run{.kind = kind};
        if (ShaderProgram& program = ProgramFor(run); program.IsValid()) {
            DrawUnseen(program, !IsOpaque(run));
        }
    }
}

// Draws in a mesh's ways on the screen; in all of the painter's ways into a small target, and shrinks a picture into
// it; and in a later frame lays one picture over another on the screen, so that the driver has made the code for each
// before a mesh or a pass needs it.
void Graphics::Parts::WarmUp(std::int64_t frame) {
    if (list.Indices().size() < 3) {
        return;
    }
    if (frame == kMeshWarmUpFrame) {
        WarmUpPainter(kMeshKinds);
    } else if (frame == kUnderPassWarmUpFrame) {
        TargetOfSize(shrunkImage, {1, 1}).BindToDraw();
        WarmUpPainter(kScreenKinds);
        WarmUpPainter(kMeshKinds);
        const Texture picture({1, 1}, GL_RGBA8);
        DrawUnseen(StretchProgram(), false);
        DrawUnseen(CornersProgram(), false);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer));
    } else if (frame == kOverWarmUpFrame) {
        glActiveTexture(GL_TEXTURE1);
        const Texture over({1, 1}, GL_RGBA8);
        glActiveTexture(GL_TEXTURE0);
        const Texture under({1, 1}, GL_RGBA8);
        DrawUnseen(OverProgram(), false);
    }
}

// Draws with the first material that has not been drawn yet, in the way that it will be drawn: into a small target if
// it is made at a share of the pixels, and sampling a picture like the image that a pass reads.
void Graphics::Parts::WarmUpMaterial() {
    if (list.Indices().size() < 3) {
        return;
    }
    const auto found = Material::Found();
    const auto undrawn = std::ranges::find_if(found, [&](const Material& material) {
        return material.HasShader() && !materialPrograms.contains(material.GetDefinition()->shader);
    });
    if (undrawn == found.end()) {
        return;
    }
    const Material::Definition& material = *undrawn->GetDefinition();
    ShaderProgram& program = ProgramFor({.kind = Kind::Material, .material = *undrawn});
    if (!program.IsValid()) {
        return;
    }
    std::optional<Target> target;
    if (material.resolution < 1) {
        target.emplace(glm::ivec2(1));
    }
    const Texture picture({1, 1}, GL_RGBA8);
    DrawUnseen(program, !target && !material.opaque, *undrawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer));
}

ShaderProgram& Graphics::Parts::StretchProgram() {
    return plainPrograms.try_emplace(Kind::Stretch, ShaderProgram::SourceFor(Kind::Stretch, {}), "the painter")
        .first->second;
}

ShaderProgram& Graphics::Parts::OverProgram() {
    return plainPrograms.try_emplace(Kind::Over, ShaderProgram::SourceFor(Kind::Over, {}), "the painter").first->second;
}

ShaderProgram& Graphics::Parts::CornersProgram() {
    return plainPrograms
        .try_emplace(Kind::Corners, ShaderProgram::SourceFor(Kind::Corners, {}), "the painter", Kind::Corners)
        .first->second;
}

bool Graphics::Parts::IsReduced(const DrawList::Run& run) {
    const Material::Definition* material = run.material.GetDefinition();
    return material && material->resolution < 1;
}

// The material fills a small target, as if the window were that much smaller, and that is stretched over its box.
void Graphics::Parts::DrawReduced(const DrawList::Run& run, size_t indexCount) {
    ShaderProgram& program = ProgramFor(run);
    if (!program.IsValid()) {
        return;
    }
    const glm::ivec2 corner = glm::round(run.materialBox.min);
    const glm::ivec2 whole = glm::max(glm::round(run.materialBox.Size()), Vec2(1));
    const Material::Definition& material = *run.material.GetDefinition();
    const glm::ivec2 made = material.MadeSize(run.materialBox.Size());
    const Vec2 scale = Vec2(made) / Vec2(whole);
    ReducedTarget& reducedTarget = reduced.try_emplace({made.x, made.y}, made).first->second;
    reducedTarget.usedInFrame = frameCount;
    const Target& target = reducedTarget.target;
    std::optional<Made> from;
    if (run.kind == Kind::Material && !program.ReadsTime()) {
        from = Made{material.shader, material.parameters, list.Vertices()[list.Indices()[run.firstIndex]].color,
                    run.materialBox};
    }
    if (!from || reducedTarget.made != from) {
        glDisable(GL_SCISSOR_TEST);
        if (run.kind == Kind::Pass) {
            const Target& image = TargetOfSize(shrunkImage, made);
            image.BindToDraw();
            glBlitFramebuffer(corner.x, corner.y, corner.x + whole.x, corner.y + whole.y, 0, 0, made.x, made.y,
                              GL_COLOR_BUFFER_BIT, GL_LINEAR);
            image.Picture().Bind();
        }
        target.BindToDraw();
        const glm::ivec2 origin = glm::round(-Vec2(corner) * scale);
        const glm::ivec2 window = glm::round(Vec2(size) * scale);
        glViewport(origin.x, origin.y, window.x, window.y);
        program.Use(size);
        program.SetParameters(run.material, made);
        glDisable(GL_BLEND);
        geometry.Draw(run.firstIndex, indexCount);

        canvas.Bind();
        glEnable(GL_SCISSOR_TEST);
        reducedTarget.made = from;
    }
    canvas.SetScissor(run.clip);
    target.Picture().Bind();
    (run.kind == Kind::Material && material.opaque ? CornersProgram() : StretchProgram()).Use(size);
    (IsOpaque(run) ? glDisable : glEnable)(GL_BLEND);
    geometry.Draw(run.firstIndex, indexCount);
}

// Clearing what is painted over at once is a pass over every pixel for nothing.
void Graphics::Parts::ClearUnlessCovered() {
    const auto& runs = list.Runs();
    if (runs.empty() || !CoversFrame(runs.front())) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
    }
}

// A frame goes to GL whole: it is flushed only where a step reads what one before it drew, and at its end. A software
// rasteriser fills what it is handed at a flush on all of its threads, and then waits for the last of them; handed the
// triangles in parts, it filled one while the main thread set up the next, but on a machine shared with other work the
// wait for the slowest thread at each part cost more than that gained.
void Graphics::Parts::DrawRuns(size_t first, size_t last, const Box& within) {
    for (size_t i = first; i < last; ++i) {
        DrawList::Run run = list.Runs()[i];
        run.clip = Intersection(run.clip, within);
        if (IsEmpty(run.clip)) {
            continue;
        }
        const size_t indexCount = list.IndicesOf(i).size();
        if (IsReduced(run)) {
            DrawReduced(run, indexCount);
        } else if (Prepare(run)) {
            geometry.Draw(run.firstIndex, indexCount);
        }
    }
}

// A pass made at a share of the pixels over its whole box has what is under it drawn into a target of the box's size,
// which the pass reads at its share of the pixels, and which is then laid under the pass's picture on the screen, in
// one pass over the pixels. Had what is under it been drawn on the screen, the driver would have to shrink a copy of
// the screen, and it compiles its code for that the first time, a stall as long as three or four frames. Each step
// reads what the one before drew, so the rasteriser finishes each before the next: they are as few as can be.
void Graphics::Parts::DrawUnderPass(size_t passIndex) {
    const DrawList::Run& pass = list.Runs()[passIndex];
    const Box frame{{0, 0}, size};
    const Box box{glm::round(pass.materialBox.min), glm::round(pass.materialBox.max)};
    ShaderProgram& program = ProgramFor(pass);
    if (!program.IsValid()) {
        return DrawRuns(0, passIndex, frame);
    }
    for (const Box& part : Around(frame, box)) {
        DrawRuns(0, passIndex, part);
    }
    const glm::ivec2 whole = glm::max(box.Size(), Vec2(1));
    const Target& under = TargetOfSize(underPass, whole);
    canvas = Canvas::Of(under, box, whole, size);
    canvas.Bind();
    ClearUnlessCovered();
    DrawRuns(0, passIndex, box);

    const glm::ivec2 made = pass.material.GetDefinition()->MadeSize(box.Size());
    const size_t indexCount = list.IndicesOf(passIndex).size();
    ReducedTarget& picture = reduced.try_emplace({made.x, made.y}, made).first->second;
    picture.usedInFrame = frameCount;
    picture.made.reset();
    canvas = Canvas::Of(picture.target, box, made, size);
    canvas.Bind();
    canvas.SetScissor(box);
    under.Picture().Bind();
    program.Use(size);
    program.SetParameters(pass.material, made);
    glDisable(GL_BLEND);
    geometry.Draw(pass.firstIndex, indexCount);

    // Where the picture is opaque, it is laid alone.
    const Box seen = SeenThrough(pass, box, made);
    canvas = Canvas::Screen(static_cast<GLuint>(screenFramebuffer), size);
    canvas.Bind();
    canvas.SetScissor(seen);
    glActiveTexture(GL_TEXTURE1);
    picture.target.Picture().Bind();
    glActiveTexture(GL_TEXTURE0);
    under.Picture().Bind();
    OverProgram().Use(size);
    geometry.Draw(pass.firstIndex, indexCount);
    picture.target.Picture().Bind();
    StretchProgram().Use(size);
    for (const Box& part : Around(box, seen)) {
        canvas.SetScissor(part);
        geometry.Draw(pass.firstIndex, indexCount);
    }
}

Graphics::Graphics() : _parts(std::make_unique<Parts>()) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Graphics::~Graphics() = default;

Painter& Graphics::BeginFrame(Vec2 sizePixels, Color background) {
    _parts->size = sizePixels;
    _parts->background = background;
    _parts->list.Clear();
    _parts->atlas.BeginFrame();
    return _parts->painter.emplace(_parts->list, _parts->atlas, sizePixels);
}

void Graphics::DrawWorld(const Box& pixels, float cornerRadiusPixels) {
    Painter& painter = _parts->painter.value();
    const Box whole{glm::round(pixels.min), glm::round(pixels.max)};
    const auto paint = [&] {
        // One scale for both axes keeps text on the pixel grid; the clip takes off what that adds.
        const Vec2 scale = whole.Size() / kScreenSize;
        const Painter::Scope scope(painter);
        painter.Clip(whole);
        painter.Translate(whole.min);
        painter.Scale(std::max(scale.x, scale.y));
        Use<Stage>().Paint(painter);
    };
    // A frame that brings new drawings is painted twice: once to learn them, which are then made side by side, and
    // once with them. Under a cover it draws those that are made, and leaves the rest to a later frame.
    const DrawList::Mark before = _parts->list.End();
    _parts->atlas.DeferDrawings(true);
    paint();
    _parts->atlas.DeferDrawings(false);
    if (_parts->atlas.MakeDeferredDrawings(!Use<Stage>().IsCovered())) {
        _parts->list.CutBackTo(before);
        paint();
    }
    painter.CoverCorners(whole, cornerRadiusPixels, _parts->background);
}

void Graphics::EndFrame() {
    Parts& parts = *_parts;
    parts.UploadPages();
    parts.list.JoinRuns();
    parts.geometry.Fill(parts.list);

    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &parts.screenFramebuffer);
    parts.canvas = Canvas::Screen(static_cast<GLuint>(parts.screenFramebuffer), parts.size);
    parts.canvas.Bind();
    glEnable(GL_SCISSOR_TEST);
    parts.ClearUnlessCovered();

    if (++parts.frameCount == kPainterWarmUpFrame) {
        parts.WarmUpPainter(kScreenKinds);
    } else {
        parts.WarmUp(parts.frameCount);
    }

    const auto& runs = parts.list.Runs();
    // What is under the first pass is drawn for it, if the pass is made at a share of the pixels over all of its box;
    // any other pass reads a copy of the screen.
    const auto pass = std::ranges::find(runs, Kind::Pass, &DrawList::Run::kind);
    size_t next = 0;
    if (pass != runs.end() && Parts::IsReduced(*pass) && Covers(pass->clip, pass->materialBox)) {
        next = static_cast<size_t>(pass - runs.begin());
        parts.DrawUnderPass(next++);
    }
    parts.DrawRuns(next, runs.size(), {{0, 0}, parts.size});
    // A material that a scene shows later, as the tunnel shows its blur when it speeds up, is made ready while a cover
    // hides the screen: one a frame, and not in the frame that loads a scene, which has enough to do.
    if (World::Exists() && !World::Current().LoadedThisFrame() && Use<Stage>().IsCovered()) {
        parts.WarmUpMaterial();
    }
    std::erase_if(parts.reduced, [&](const auto& entry) { return entry.second.usedInFrame != parts.frameCount; });
}

void Graphics::Finish() {
    glFinish();
}

Color Graphics::ReadPixel(int x, int y) {
    Bitmap::Pixel pixel;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    const Vec4 color = Vec4(pixel) / 255.0f;
    return {color.r, color.g, color.b, 1};
}

void Graphics::SavePng(const std::filesystem::path& file) {
    Bitmap frame(_parts->size.x, _parts->size.y);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    for (int y = 0; y < frame.height / 2; ++y) {
        std::swap_ranges(&frame.At(0, y), &frame.At(0, y) + frame.width, &frame.At(0, frame.height - 1 - y));
    }
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height, 32,
                                                                frame.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Engine
