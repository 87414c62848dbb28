#pragma once

#include <functional>
#include <string>
#include <utility>

namespace platform {

class GameObject;

// What a scene object is made from: a name and a builder that fills a fresh root object with
// its components and children. An empty template stands for "no template set".
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }
    void Build(GameObject& root) const { build_(root); }

private:
    std::string name_;
    Builder build_;
};

} // namespace platform
