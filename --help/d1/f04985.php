<?php
// Reads the newest posts from the data directory, newest first.
function latest_posts(int $limit): array
{
    $files = glob(POSTS_DIR . '/*.json') ?: [];
    rsort($files);
    $posts = [];
    foreach (array_slice($files, 0, $limit) as $file) {
        $data = json_decode((string) file_get_contents($file), true);
        if (is_array($data)) {
            $posts[] = $data + ['title' => '', 'summary' => ''];
        }
    }
    return $posts;
}
