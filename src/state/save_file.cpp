#include "state/save_file.h"

#include "state/json_reading.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace qm {

namespace {

bool isBlank(const std::string& text)
{
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

} // namespace

SaveFileContents readSaveFile(const std::filesystem::path& path)
{
    using Reading = SaveFileContents::Reading;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {Reading::missing};
    if (error || status.type() != std::filesystem::file_type::regular) return {Reading::unreadable};
    std::ifstream in{path, std::ios::binary};
    if (!in) return {Reading::unreadable};
    SaveFileContents contents{Reading::unreadable, std::string{std::istreambuf_iterator<char>{in}, {}}};
    if (in.bad()) return {Reading::unreadable};
    if (isBlank(contents.bytes)) {
        contents.reading = Reading::blank;
        return contents;
    }
    std::optional<nlohmann::ordered_json> parsed = parseJsonWithinDepth(contents.bytes);
    if (parsed && parsed->is_object()) {
        contents.reading = Reading::object;
        contents.root = std::move(*parsed);
    }
    return contents;
}

const nlohmann::ordered_json* gameDocumentIn(const SaveFileContents& save)
{
    if (save.reading != SaveFileContents::Reading::object) return nullptr;
    const auto found = save.root.find("game-state");
    return found != save.root.end() && found->is_object() ? &*found : nullptr;
}

} // namespace qm
