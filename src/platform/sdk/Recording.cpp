/*
 * Holds the process's one recording service pointer, not owned and null until installed.
 */
#include "platform/sdk/Recording.h"

namespace engine::sdk {
namespace {
RecordingService* installedRecording = nullptr;
}

RecordingService* Recording() { return installedRecording; }
void SetRecording(RecordingService* service) { installedRecording = service; }

}  // namespace engine::sdk
