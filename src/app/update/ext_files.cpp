/*
 * Spreads plain file copies over frames: `Start` turns the map into two parallel lists and
 * registers a frame update. That update copies a batch, moves the bar and, after the last file,
 * reports whether everything arrived. A failed copy only clears the flag, so the others still run.
 */
#include "app/update/ext_files.hpp"

#include "app/update/start_up_widgets.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"

namespace Tolvane {
namespace {

constexpr size_t kCopiesAFrame = 10;

}  // namespace

void ExtFiles::NoteFailure(std::string_view reason) {
    engine::LogError("释放文件出错 ==> {}", reason);
    allCopied_ = false;
}

void IOSExtFiles::Start(const Copies& extFiles, Handler<bool> onComplete) {
    completeHandler = std::move(onComplete);
    inFiles = extFiles.Keys();
    outFiles = extFiles.Values();
    _index = 0;
    FrameRefreshManager::Instance().AddUpdate({this, &IOSExtFiles::OnExtFiles});
}

void IOSExtFiles::OnExtFiles() {
    // With 23 files the batches end at 10, 20 and 23.
    for (const size_t end = std::min(_index + kCopiesAFrame, inFiles.size()); _index < end; ++_index) {
        try {
            engine::CopyFile(inFiles[_index], outFiles[_index]);
        } catch (const Error& error) {
            NoteFailure(error.what());
        }
    }
    UpdateLoading::Instance().ShowLoading(_index, inFiles.size());
    if (_index < inFiles.size()) return;
    // Removed before completing, so no later frame completes again.
    FrameRefreshManager::Instance().RemoveUpdate({this, &IOSExtFiles::OnExtFiles});
    completeHandler(allCopied_);
}

}  // namespace Tolvane
