// SPDX-License-Identifier: GPL-3.0-or-later
// The --cast specification as a shell may pass it: any bytes. An accepted one
// names a method and carries only what that method's form takes; a refusal is
// a short message without control characters, fit for a terminal.
#include "casting/CastInput.h"
#include "model/CastLines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using lumora::casting::CastForm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const lumora::Result<lumora::casting::CastRequest> request =
        lumora::casting::checkCastRequest(text);
    if (!request) {
        const std::string& message = request.error();
        if (message.empty() || message.size() > 1024)
            std::abort();
        for (const char c : message) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                std::abort();
        }
        return 0;
    }
    if (!request->method)
        std::abort();
    const lumora::casting::CastInput& input = request->input;
    switch (request->method->form) {
    case CastForm::Numbers:
        for (const std::int64_t number : {input.upper, input.lower}) {
            if (number < 1 || number > lumora::casting::kMaxCastNumber)
                std::abort();
        }
        break;
    case CastForm::HandValues:
        for (const lumora::model::CastLine& line : input.hand) {
            if (!lumora::model::isLineValue(line.value))
                std::abort();
        }
        break;
    case CastForm::RandomLines:
    case CastForm::Moment:
        break;
    }
    return 0;
}
