#pragma once
// Pieces of the player's work that are not build codes but are kept with the build between runs
// (an unpublished offer, the calculators' counts, the research baselines, ...). A page that holds
// one adds it here under its own settings key, with how to read it now and how to put a kept one
// back; the build keeper writes every part with the build once it has rested and puts the parts
// back at start, after the codes. A part takes part while the handle Add returns lives, so a page
// that ends takes its part with it. Main thread only.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class KeptParts {
public:
    struct Part {
        /// The settings key the part is kept under ("Build_...").
        QString mKey;
        /// The part as it is now, as text; empty when there is nothing to keep.
        std::function<QString()> mCurrent;
        /// Puts a kept text back (never called with an empty one); a text that does not read is
        /// read as leniently as the page reads any input, or ignored.
        std::function<void(const QString&)> mRestore;
    };

    /// `part` takes part while the returned handle lives.
    [[nodiscard]] static std::shared_ptr<void> Add(Part part);
    /// The parts that take part, in the order they were added.
    static std::vector<const Part*> All();
};

} // namespace engine
