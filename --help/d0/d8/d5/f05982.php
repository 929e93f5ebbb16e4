<?php
// Site settings.
define('SITE_NAME', 'Example Shop');
define('POSTS_DIR', __DIR__ . '/blog/data');
