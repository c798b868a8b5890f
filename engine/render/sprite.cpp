#include "engine/render/sprite.h"

#include <map>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/device/files.h"
#include "engine/render/fonts.h"
#include "engine/render/sdl_surface.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr std::string_view kIconPrefix = "icon:";
constexpr float kIconPixels = 96;

// The pictures of the data folder that a world has asked for, each read once.
struct SpriteLibrary final : System {
    std::map<std::string, Sprite, std::less<>> sprites;
};

using SourcePtr = std::shared_ptr<const SpriteSource>;

SourcePtr Share(SpriteSource source) {
    static std::uint32_t lastId = 0;
    source.id = ++lastId;
    return std::make_shared<SpriteSource>(std::move(source));
}

SurfacePtr Decode(const SpriteSource& source, glm::ivec2 vectorSize) {
    SDL_RWops* stream = SDL_RWFromConstMem(source.content.data(), static_cast<int>(source.content.size()));
    if (!stream) {
        return nullptr;
    }
    SurfacePtr decoded(source.kind == SpriteSource::Kind::Vector
                           ? IMG_LoadSizedSVG_RW(stream, vectorSize.x, vectorSize.y)
                           : IMG_Load_RW(stream, SDL_FALSE));
    SDL_RWclose(stream);
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return decoded;
}

// Reading the size off the root element saves drawing the whole picture to learn it.
std::optional<Vec2> StatedSize(std::string_view svg) {
    const size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view element = svg.substr(start, svg.find('>', start) - start);
    const auto attribute = [&](std::string_view opening) {
        const size_t at = element.find(opening);
        const std::string_view rest = at == element.npos ? "" : element.substr(at + opening.size());
        return rest.substr(0, rest.find('"'));
    };
    auto width = ParseNumber<float>(attribute(" width=\""));
    auto height = ParseNumber<float>(attribute(" height=\""));
    if (const auto view = Split(attribute("viewBox=\""), ' '); (!width || !height) && view.size() == 4) {
        width = ParseNumber<float>(view[2]);
        height = ParseNumber<float>(view[3]);
    }
    return width > 0 && height > 0 ? std::optional(Vec2(*width, *height)) : std::nullopt;
}

SourcePtr Load(const std::filesystem::path& file, std::string name) {
    const bool isVector = file.extension() == ".svg";
    SpriteSource source{.kind = isVector ? SpriteSource::Kind::Vector : SpriteSource::Kind::Raster,
                        .name = std::move(name),
                        .content = ReadFile(file).value_or("")};
    if (const auto stated = isVector ? StatedSize(source.content) : std::nullopt) {
        source.size = *stated;
    } else if (const SurfacePtr decoded = Decode(source, {0, 0}); decoded && decoded->w > 0 && decoded->h > 0) {
        source.size = Vec2(decoded->w, decoded->h);
    } else {
        return nullptr;
    }
    return Share(std::move(source));
}

// The premultiplied mean of the surface's pixels from one corner up to another.
Bitmap::Pixel Mean(const SDL_Surface& surface, glm::ivec2 from, glm::ivec2 to) {
    std::array<std::uint64_t, 4> sum{};
    for (int y = from.y; y < to.y; ++y) {
        const auto* pixel = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + from.x * 4;
        for (int x = from.x; x < to.x; ++x, pixel += 4) {
            const std::uint64_t alpha = pixel[3];
            sum = {sum[0] + pixel[0] * alpha, sum[1] + pixel[1] * alpha, sum[2] + pixel[2] * alpha,
                   sum[3] + 255 * alpha};
        }
    }
    const auto weight = static_cast<std::uint64_t>((to.x - from.x) * (to.y - from.y)) * 255;
    return {sum[0] / weight, sum[1] / weight, sum[2] / weight, sum[3] / weight};
}

Bitmap Shrunk(const SDL_Surface& surface, glm::ivec2 size) {
    const glm::ivec2 whole{surface.w, surface.h};
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            bitmap.At(x, y) = Mean(surface, glm::ivec2(x, y) * whole / size, glm::ivec2(x + 1, y + 1) * whole / size);
        }
    }
    return bitmap;
}

// So much of the surface, from its top left corner.
Bitmap Premultiplied(const SDL_Surface& surface, glm::ivec2 size) {
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const auto* pixel = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < size.x; ++x, pixel += 4) {
            const unsigned alpha = pixel[3];
            bitmap.At(x, y) = {pixel[0] * alpha / 255, pixel[1] * alpha / 255, pixel[2] * alpha / 255, alpha};
        }
    }
    return bitmap;
}

}  // namespace

Bitmap SpriteSource::Rasterize(int longerSidePixels) const {
    const float scale = static_cast<float>(longerSidePixels) / std::max(size.x, size.y);
    const glm::ivec2 wanted = glm::max(glm::round(size * scale), Vec2(1));
    const SurfacePtr surface = Decode(*this, wanted);
    if (!surface) {
        return {};
    }
    const glm::ivec2 have{surface->w, surface->h};
    const glm::ivec2 made = glm::min(have, wanted);
    return kind == Kind::Vector || made == have ? Premultiplied(*surface, made) : Shrunk(*surface, made);
}

Sprite Sprite::Find(std::string_view name) {
    auto& sprites = Use<SpriteLibrary>().sprites;
    if (const auto known = sprites.find(name); known != sprites.end()) {
        return known->second;
    }
    Sprite sprite = name.starts_with(kIconPrefix) ? Icon(name.substr(kIconPrefix.size())) : Sprite();
    DataFiles& data = World::Current().Data();
    for (const std::string_view ending : {".svg", ".png"}) {
        if (!sprite && data.Has(name, ending)) {
            sprite = Sprite(Load(data.PathOf(name, ending), std::string(name)));
        }
    }
    return sprites.emplace(name, sprite).first->second;
}

Sprite Sprite::Icon(std::string_view iconName) {
    const auto character = Fonts::FindIcon(iconName);
    if (!character) {
        return {};
    }
    return Sprite(Share({.kind = SpriteSource::Kind::Icon,
                         .name = fmt::format("{}{}", kIconPrefix, iconName),
                         .size = Vec2(kIconPixels),
                         .icon = *character}));
}

Sprite Sprite::FromFile(const std::filesystem::path& file) {
    return Sprite(Load(file, file.string()));
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return _source ? _source->name : kNone;
}

Vec2 Sprite::Size() const {
    return _source ? _source->size : Vec2(0);
}

Box Sprite::FitInto(const Box& box) const {
    if (!_source) {
        return box;
    }
    const Vec2 scale = box.Size() / Size();
    return Box::Around(box.Center(), Size() * std::min(scale.x, scale.y));
}

void Sprite::Read(const DataNode& node, const Reader&) {
    *this = node.IsNothing() ? Sprite() : Find(node.Text());
    if (!_source && !node.IsNothing()) {
        node.Fail(fmt::format("there is no sprite '{}'", node.Text()));
    }
}

}  // namespace Engine
