// Rewrites JSON files in place without the whitespace between tokens: what the
// game installs reads the same values from about half the bytes. Strings and
// numbers are kept byte for byte (no parse and print: 1.0 stays 1.0).
//   node minify-json.mjs FILE...
import { readFileSync, writeFileSync } from "node:fs";

for (const file of process.argv.slice(2)) {
  const text = readFileSync(file, "utf8");
  let out = "", inString = false, escaped = false;
  for (const c of text) {
    if (inString) {
      out += c;
      if (escaped) escaped = false;
      else if (c === "\\") escaped = true;
      else if (c === '"') inString = false;
    } else if (c === '"') {
      inString = true;
      out += c;
    } else if (c !== " " && c !== "\n" && c !== "\r" && c !== "\t") {
      out += c;
    }
  }
  // A file that was not JSON is left as it was: the game says what is wrong with it.
  try {
    JSON.parse(out);
  } catch {
    continue;
  }
  writeFileSync(file, out);
}
