/*
 * Holds the registered parts by weak reference, so dropping the handle from Add ends a part; its
 * expired entry is erased at the next Add.
 */
#include "engine/KeptParts.h"

namespace engine {

namespace {
std::vector<std::weak_ptr<KeptParts::Part>>& Registered() {
    static std::vector<std::weak_ptr<KeptParts::Part>> parts;
    return parts;
}
} // namespace

std::shared_ptr<void> KeptParts::Add(Part part) {
    auto owned = std::make_shared<Part>(std::move(part));
    std::vector<std::weak_ptr<Part>>& parts = Registered();
    std::erase_if(parts, [](const std::weak_ptr<Part>& kept) { return kept.expired(); });
    parts.push_back(owned);
    return owned;
}

std::vector<const KeptParts::Part*> KeptParts::All() {
    std::vector<const Part*> live;
    for (const std::weak_ptr<Part>& kept : Registered()) {
        if (const std::shared_ptr<Part> part = kept.lock()) {
            // The lock ends with this step, so the raw pointer is valid only while the part's
            // handle lives.
            live.push_back(part.get());
        }
    }
    return live;
}

} // namespace engine
