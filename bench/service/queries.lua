-- Rotates through child-style queries; BENCH_KIND picks the request shape (set by `run`).
local kind = os.getenv("BENCH_KIND") or "search"
local book = os.getenv("BENCH_BOOK") or "starter"
local queries = {"volcano", "moon", "honey bee", "solar system", "heart", "water", "robot", "dinosaurs",
                 "why is the sky blue", "penguin", "rainbow", "pyramids", "electricity", "plants", "numbers", "ocean"}
local slugs = {"Moon", "Volcano", "Honey_bee", "Solar_System", "Heart", "Water", "Robot", "Penguin",
               "Rainbow", "Egyptian_pyramids", "Butterfly", "Earth", "Sun", "Elephant", "Kindness", "Atom"}
local i = 0

local function encode(s) return (s:gsub(" ", "%%20")) end

-- "-new" kinds make every query text new (a made-up extra word), so no answer cache can help.
local function query()
  local q = queries[i % #queries + 1]
  if kind:sub(-4) == "-new" then q = q .. " zq" .. tostring(i) .. "x" .. tostring(math.random(1000000)) end
  return q
end

request = function()
  i = i + 1
  if kind == "search" or kind == "search-new" then
    local body = '{"query":"' .. query() .. '","lang":"en","ageBand":"7-9"}'
    return wrk.format("POST", "/api/kid-search", {["Content-Type"] = "application/json"}, body)
  elseif kind == "reader" then
    local body = '{"slug":"' .. slugs[i % #slugs + 1] .. '","uiLang":"en","ageBand":"7-9"}'
    return wrk.format("POST", "/api/kid-reader", {["Content-Type"] = "application/json"}, body)
  elseif kind == "kiwix-search" or kind == "kiwix-search-new" then
    return wrk.format("GET", "/search?content=" .. book .. "&pattern=" .. encode(query()))
  else -- kiwix-article
    return wrk.format("GET", "/" .. book .. "/" .. slugs[i % #slugs + 1])
  end
end

-- Counts answers that were not 200, so a fast stream of errors cannot pass for throughput.
local failures = 0
response = function(status) if status ~= 200 then failures = failures + 1 end end
done = function(summary, latency, requests)
  io.write(string.format("RESULT rps=%.1f p50_ms=%.2f p99_ms=%.2f non200=%d requests=%d\n",
    summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000, latency:percentile(99) / 1000,
    summary.errors.status + failures, summary.requests))
end
