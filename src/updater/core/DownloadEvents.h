#pragma once

namespace lumora::update {

class Downloader;

// Event types passed to TaskParam::eventCallback. For connection events,
// detail1 is the connection's index.
namespace event {
inline constexpr int kTotalLength = 3;        // value: total length
inline constexpr int kTaskEnded = 4;          // value: total length, or bytes received when
                                              // stopped; detail1: 1 when complete
inline constexpr int kConnectionStarted = 5;  // value: first byte asked for; detail2: attempt
inline constexpr int kConnectionAnswered = 6; // value: status code
inline constexpr int kConnectionProgress = 7; // value: bytes this connection stored
inline constexpr int kConnectionDone = 8;     // value: bytes this connection stored
inline constexpr int kConnectionRetry = 9;    // value: error code; detail2: retries so far
inline constexpr int kConnectionGaveUp = 16;  // value: error code
inline constexpr int kSaveFileExists = 18;    // value: total length; detail1: existing length.
                                              // Answer 0: save under "name(1).ext" ...
} // namespace event

} // namespace lumora::update
