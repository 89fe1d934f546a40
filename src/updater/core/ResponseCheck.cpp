// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/ResponseCheck.h"

#include <algorithm>
#include <charconv>

namespace lumora::update {

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `text` begins with the lower-case `prefix`, ignoring case.
bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[i]) != prefix[i])
            return false;
    return true;
}

bool isHtmlType(std::string_view contentType)
{
    const auto first = contentType.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    contentType.remove_prefix(first);
    if (!startsWithNoCase(contentType, "text/html"))
        return false;
    const std::string_view rest = contentType.substr(9);
    return rest.empty() || rest[0] == ';' || rest[0] == ' ' || rest[0] == '\t';
}

ResponseVerdict refused(DownloadError error)
{
    ResponseVerdict verdict;
    verdict.error = error;
    return verdict;
}

ResponseVerdict checkProbe(const RangeRequest& request, const ResponseHead& head)
{
    if (isHtmlType(head.contentType))
        return refused(DownloadError::HtmlPage);
    ResponseVerdict verdict;
    if (request.ftp || head.status == 200) {
        if (head.contentLength < 0)
            return refused(DownloadError::NoLength);
        verdict.total = head.contentLength;
        verdict.ranges = request.ftp; // ftp resumes anywhere
        return verdict;
    }
    // 206 to "0-": the whole file from its first byte, or the server contradicts itself.
    const auto range = parseContentRange(head.contentRange);
    if (!range)
        return refused(head.contentRange.empty() ? DownloadError::NoLength
                                                 : DownloadError::LengthContradicted);
    if (range->first != 0 || range->last != range->total - 1 ||
        (head.contentLength >= 0 && head.contentLength != range->total))
        return refused(DownloadError::LengthContradicted);
    verdict.total = range->total;
    verdict.ranges = true;
    return verdict;
}

} // namespace

std::optional<std::string_view> headerValue(std::string_view line, std::string_view lowerName)
{
    if (!startsWithNoCase(line, lowerName) || line.substr(lowerName.size(), 1) != ":")
        return std::nullopt;
    line.remove_prefix(lowerName.size() + 1);
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::string_view();
    return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<ContentRange> parseContentRange(std::string_view text)
{
    constexpr std::string_view kPrefix = "bytes ";
    if (text.substr(0, kPrefix.size()) != kPrefix)
        return std::nullopt;
    const char* p = text.data() + kPrefix.size();
    const char* end = text.data() + text.size();
    auto number = [&](std::int64_t& out, char stop) {
        if (p == end || *p < '0' || *p > '9')
            return false; // from_chars would take a sign
        const auto [next, ec] = std::from_chars(p, end, out);
        if (ec != std::errc() || (stop != 0 && (next == end || *next != stop)))
            return false;
        p = stop != 0 ? next + 1 : next;
        return true;
    };
    ContentRange range;
    if (!number(range.first, '-') || !number(range.last, '/') || !number(range.total, 0) ||
        p != end)
        return std::nullopt;
    if (range.first > range.last || range.last >= range.total)
        return std::nullopt;
    return range;
}

DownloadError statusError(long status)
{
    if (status == 200 || status == 206)
        return DownloadError::None;
    if (status == 408 || status == 429 || (status >= 500 && status <= 599))
        return DownloadError::ServerBusy;
    if (status >= 400 && status <= 499)
        return DownloadError::Refused;
    return DownloadError::UnexpectedResponse;
}

ResponseVerdict checkResponse(const RangeRequest& request, const ResponseHead& head)
{
    if (!request.ftp) {
        if (const DownloadError error = statusError(head.status); error != DownloadError::None)
            return refused(error);
    }
    if (request.probe)
        return checkProbe(request, head);
    if (request.ftp)
        return {};
    if (!request.ranges) {
        // Without ranges a part is the whole file again.
        if (head.status != 200 || head.contentLength != request.total)
            return refused(DownloadError::LengthContradicted);
        return {};
    }
    // Only the very range asked for may fill this part of the file.
    const auto range = parseContentRange(head.contentRange);
    if (head.status != 206 || !range || range->first != request.from || range->last != request.to ||
        range->total != request.total ||
        (head.contentLength >= 0 && head.contentLength != range->last - range->first + 1))
        return refused(DownloadError::LengthContradicted);
    return {};
}

HtmlSniff sniffHtml(std::string_view start, bool whole)
{
    // Blanks before the markup are as a browser would skip them; a long run of
    // them decides nothing more.
    constexpr std::size_t kMostBlanks = 1024;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (start.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        start.remove_prefix(kByteOrderMark.size());
    const auto first = start.find_first_not_of(" \t\r\n\f");
    if (first == std::string_view::npos) {
        if (whole || start.size() >= kMostBlanks)
            return HtmlSniff::NotHtml;
        return HtmlSniff::NeedMore;
    }
    if (first >= kMostBlanks)
        return HtmlSniff::NotHtml;
    const std::string_view rest = start.substr(first);
    for (const std::string_view mark : {std::string_view("<!doctype"), std::string_view("<html")}) {
        if (startsWithNoCase(rest, mark))
            return HtmlSniff::Html;
        // The bytes so far could still become the mark.
        if (!whole && rest.size() < mark.size() &&
            startsWithNoCase(rest, mark.substr(0, rest.size())))
            return HtmlSniff::NeedMore;
    }
    return HtmlSniff::NotHtml;
}

DownloadError checkLength(std::int64_t total, std::int64_t cap, std::int64_t freeBytes,
                          std::int64_t margin)
{
    if (total > cap)
        return DownloadError::TooLarge;
    margin = std::max<std::int64_t>(margin, 0);
    if (freeBytes >= 0 && (freeBytes < margin || total > freeBytes - margin))
        return DownloadError::NoSpace;
    return DownloadError::None;
}

} // namespace lumora::update
