// The browser for the browser tests (web/tools/chromium.mjs), and pages that record what they
// say on their console.
export { chromiumArgs, findChromium, launchBrowser, sleep } from '../../web/tools/chromium.mjs';

/// Opens a page that records its console lines and uncaught errors in `page.lines` and
/// `page.errors` (console errors, page errors and failed requests), and the kind of each line
/// (log, debug, info, warn, error) in `page.kinds`.
export async function openPage(browser) {
  const page = await browser.newPage();
  page.lines = [];
  page.kinds = [];
  page.errors = [];
  page.on('console', (message) => {
    const text = message.text();
    page.lines.push(text);
    page.kinds.push(message.type());
    if (message.type() === 'error') page.errors.push(`console: ${text}`);
  });
  page.on('pageerror', (error) => page.errors.push(`page: ${error.message}`));
  page.on('requestfailed', (request) => {
    page.errors.push(`request: ${request.url()} ${request.failure()?.errorText ?? ''}`);
  });
  return page;
}
