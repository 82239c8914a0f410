// What the page benchmarks share: the first frame of a page as Chromium
// presents it, and the median of a set of figures.

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// From navigation to the first frame with content, as Chromium presented
// it, in a new tab of `context`. The presentation's page shows nothing
// until its first frame, the home screen written into the file, is shown
// whole, once its faces are read and its flag decoded, in one step; so its
// first contentful frame is the whole home screen. The minimal page's is
// the one with its label.
export async function firstFrame(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  const handle = await page.waitForFunction(() => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    return paint && (paint.presentationTime || paint.startTime);
  }, null, { polling: 20 });
  const time = await handle.jsonValue();
  await page.close();
  return time;
}
