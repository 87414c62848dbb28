#pragma once

#include "level-compiler/compiler/LevelDesign.h"

#include <string>
#include <string_view>
#include <vector>

namespace levels {

// Reads the text of one level design (the format is described in content/README.md).
// Throws DesignError naming `source` and the line at fault.
class DesignReader {
public:
    static LevelDesign Read(std::string_view text, std::string source);

private:
    DesignReader(std::string source) { design_.source = std::move(source); }

    using Args = std::vector<std::pair<std::string, std::string>>;

    void Statement(const std::string& keyword, std::string_view rest, const std::vector<std::string>& words);
    void Card(const Args& args);
    void Layout(const std::string& kind, const Args& args);
    void Set(const std::vector<std::string>& words);
    // spider, web, roots, root, mist and cloud.
    void LevelWide(const std::string& keyword, const Args& args);
    void Finish();

    // Applies one card key; false when the key is not a card key.
    bool CardKey(CardSpec& spec, const std::string& key, const std::string& value) const;
    Args KeyValues(const std::vector<std::string>& words, std::size_t from) const;
    GroupSpec& CurrentGroup(const std::string& keyword);
    // Counts `more` table cards in, refusing more than a level can hold: the compiler's work
    // and memory grow with the square of the cards, so the design stops here, not there.
    void Room(std::size_t more);

    int Int(const std::string& key, const std::string& value, int lo, int hi) const;
    float Float(const std::string& key, const std::string& value, float lo, float hi) const;
    bool Bool(const std::string& key, const std::string& value) const;
    TCardInfo CardValue(const std::string& key, const std::string& value) const;
    [[noreturn]] void Fail(const std::string& message) const;

    LevelDesign design_;
    int line_ = 0;
    std::size_t tableCards_ = 0;
};

} // namespace levels
