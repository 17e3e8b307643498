#pragma once

#include "framework/singleton.hpp"

namespace Tolvane {

/// Copies packaged files to the device over several frames, moving the loading bar. A file that fails is logged and
/// skipped.
class ExtFiles : public engine::Object {
public:
    /// Target paths by source path.
    using Copies = OrderedMap<std::string, std::string>;

    /// There must be at least one copy. `onComplete` runs once, and is told whether every file arrived.
    virtual void Start(const Copies& extFiles, Handler<bool> onComplete) = 0;

protected:
    void NoteFailure(std::string_view reason);

    Handler<bool> completeHandler;
    bool allCopied_ = true;
};

/// Plain file copies, a few in each frame.
class IOSExtFiles final : public ExtFiles {
public:
    void Start(const Copies& extFiles, Handler<bool> onComplete) override;

private:
    void OnExtFiles();

    std::vector<std::string> inFiles;
    std::vector<std::string> outFiles;
    size_t _index = 0;
};

}  // namespace Tolvane
