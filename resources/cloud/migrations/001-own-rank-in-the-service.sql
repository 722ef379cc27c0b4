-- The own rank is counted by the service from the score buckets; the function that counted it here counted a
-- row twice when its score extended a shorter one.
DROP FUNCTION IF EXISTS gearbrawl_count_above(text, text, text);
