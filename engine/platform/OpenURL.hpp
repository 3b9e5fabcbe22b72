#pragma once
// Opening a web page in the system browser.
#include <string>
#include <vector>

namespace lh {

// True for an absolute http:// or https:// address with a host, without spaces or control
// characters, at most 4096 bytes.
bool IsWebURL(const std::string& url);

// Opens url with xdg-open (started directly with an argument vector, never through a shell).
// Refuses (returns false) anything IsWebURL rejects. In a headless engine run the browser is
// not started; the request is only recorded (OpenURLRequests). Returns true when accepted.
bool OpenURL(const std::string& url);

// Every address accepted so far in this process, oldest first.
const std::vector<std::string>& OpenURLRequests();

}  // namespace lh
