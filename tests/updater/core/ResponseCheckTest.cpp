// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/ResponseCheck.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumora::update;

namespace {

TEST(ResponseCheck, HeaderValueIsFoundByItsNameInAnyCase)
{
    EXPECT_EQ(headerValue("Content-Range: bytes 0-1/2\r\n", "content-range"), "bytes 0-1/2");
    EXPECT_EQ(headerValue("CONTENT-range:\tx \r\n", "content-range"), "x");
    EXPECT_EQ(headerValue("Content-Range:\r\n", "content-range"), "");
    EXPECT_FALSE(headerValue("Content-Ranges: x\r\n", "content-range"));
    EXPECT_FALSE(headerValue("Content-Range x\r\n", "content-range"));
    EXPECT_FALSE(headerValue("X-Content-Range: x\r\n", "content-range"));
}

TEST(ResponseCheck, ContentRangeIsReadStrictly)
{
    struct Case
    {
        const char* text;
        bool valid;
        std::int64_t first, last, total;
    };
    const Case cases[] = {
        {"bytes 0-99/100", true, 0, 99, 100},
        {"bytes 2147483648-3221225471/3221225472", true, 2147483648, 3221225471, 3221225472},
        {"bytes 5-4/10", false, 0, 0, 0},
        {"bytes 0-9/9", false, 0, 0, 0},
        {"bytes 0-9/10 ", false, 0, 0, 0},
        {"bytes -1-9/10", false, 0, 0, 0},
        {"bytes +1-9/10", false, 0, 0, 0},
        {"bytes 0-9/*", false, 0, 0, 0},
        {"bytes 0-99999999999999999999/100000000000000000000", false, 0, 0, 0},
        {"bytes=0-9/10", false, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto range = parseContentRange(c.text);
        ASSERT_EQ(range.has_value(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(range->first, c.first);
            EXPECT_EQ(range->last, c.last);
            EXPECT_EQ(range->total, c.total);
        }
    }
}

TEST(ResponseCheck, WebPagesAreToldFromTheirFirstBytes)
{
    struct Case
    {
        std::string start;
        bool whole;
        HtmlSniff expected;
    };
    const Case cases[] = {
        {"<!DOCTYPE html><html>", false, HtmlSniff::Html},
        {" \r\n\t<HTML lang=zh>", false, HtmlSniff::Html},
        {"\xEF\xBB\xBF<html>", false, HtmlSniff::Html},
        {"PK\x03\x04", false, HtmlSniff::NotHtml},
        {"<?xml version=\"1.0\"?>", false, HtmlSniff::NotHtml},
        {"<!DOC", false, HtmlSniff::NeedMore},
        {"<!DOC", true, HtmlSniff::NotHtml},
        {"  <h", false, HtmlSniff::NeedMore},
        {"   ", false, HtmlSniff::NeedMore},
        {"   ", true, HtmlSniff::NotHtml},
        {"", true, HtmlSniff::NotHtml},
        {std::string(2000, ' ') + "<html>", false, HtmlSniff::NotHtml},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sniffHtml(c.start, c.whole), c.expected) << c.start << " whole " << c.whole;
}

TEST(ResponseCheck, AnswersAreTakenOnlyWhenTheyFitTheRequest)
{
    RangeRequest probe;
    probe.probe = true;
    RangeRequest part;
    part.ranges = true;
    part.from = 100;
    part.to = 199;
    part.total = 1000;
    RangeRequest again; // a retry without ranges asks for the whole file
    again.total = 1000;
    again.to = 999;
    RangeRequest ftpProbe = probe;
    ftpProbe.ftp = true;

    struct Case
    {
        const char* name;
        RangeRequest request;
        ResponseHead head;
        DownloadError error;
        std::int64_t total;
        bool ranges;
    };
    const Case cases[] = {
        {"whole file", probe, {200, 1000, "", "application/zip"}, DownloadError::None, 1000, false},
        {"ranges served",
         probe,
         {206, 1000, "bytes 0-999/1000", ""},
         DownloadError::None,
         1000,
         true},
        {"no length", probe, {200, -1, "", ""}, DownloadError::NoLength, -1, false},
        {"probe range not from 0",
         probe,
         {206, 900, "bytes 100-999/1000", ""},
         DownloadError::LengthContradicted,
         -1,
         false},
        {"probe length contradicts",
         probe,
         {206, 10, "bytes 0-999/1000", ""},
         DownloadError::LengthContradicted,
         -1,
         false},
        {"web page",
         probe,
         {200, 1000, "", "Text/HTML; charset=gbk"},
         DownloadError::HtmlPage,
         -1,
         false},
        {"html-like type", probe, {200, 1000, "", "text/htmlx"}, DownloadError::None, 1000, false},
        {"not found", probe, {404, 10, "", ""}, DownloadError::Refused, -1, false},
        {"gone", part, {410, 10, "", ""}, DownloadError::Refused, -1, false},
        {"request timeout", probe, {408, 10, "", ""}, DownloadError::ServerBusy, -1, false},
        {"too many requests", part, {429, 10, "", ""}, DownloadError::ServerBusy, -1, false},
        {"server error", probe, {502, 10, "", ""}, DownloadError::ServerBusy, -1, false},
        {"not modified", probe, {304, 0, "", ""}, DownloadError::UnexpectedResponse, -1, false},
        {"part as asked",
         part,
         {206, 100, "bytes 100-199/1000", ""},
         DownloadError::None,
         -1,
         false},
        {"part shifted",
         part,
         {206, 100, "bytes 101-199/1000", ""},
         DownloadError::LengthContradicted,
         -1,
         false},
        {"part of another total",
         part,
         {206, 100, "bytes 100-199/1001", ""},
         DownloadError::LengthContradicted,
         -1,
         false},
        {"part answered whole",
         part,
         {200, 1000, "", ""},
         DownloadError::LengthContradicted,
         -1,
         false},
        {"retry whole again", again, {200, 1000, "", ""}, DownloadError::None, -1, false},
        {"retry whole shorter",
         again,
         {200, 999, "", ""},
         DownloadError::LengthContradicted,
         -1,
         false},
        {"ftp length", ftpProbe, {150, 1000, "", ""}, DownloadError::None, 1000, true},
        {"ftp no length", ftpProbe, {150, -1, "", ""}, DownloadError::NoLength, -1, false},
    };
    for (const Case& c : cases) {
        const ResponseVerdict verdict = checkResponse(c.request, c.head);
        EXPECT_EQ(verdict.error, c.error) << c.name;
        if (c.error == DownloadError::None && c.request.probe) {
            EXPECT_EQ(verdict.total, c.total) << c.name;
            EXPECT_EQ(verdict.ranges, c.ranges) << c.name;
        }
    }
}

TEST(ResponseCheck, LengthMustFitTheCapAndTheFreeSpace)
{
    constexpr std::int64_t kMargin = 64;
    EXPECT_EQ(checkLength(1000, 1000, 2000, kMargin), DownloadError::None);
    EXPECT_EQ(checkLength(1001, 1000, 1 << 20, kMargin), DownloadError::TooLarge);
    EXPECT_EQ(checkLength(1000, 4000, 1064, kMargin), DownloadError::None);
    EXPECT_EQ(checkLength(1000, 4000, 1063, kMargin), DownloadError::NoSpace);
    EXPECT_EQ(checkLength(1000, 4000, -1, kMargin), DownloadError::None) << "free space unknown";
}

} // namespace
