<?php
// Front page of the example shop: loads the configuration and renders the
// latest posts.
require_once __DIR__ . '/config.php';
require_once __DIR__ . '/blog/posts.php';

$posts = latest_posts(5);
?>
<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <title><?= htmlspecialchars(SITE_NAME) ?></title>
  <link rel="stylesheet" href="css/site.css">
</head>
<body>
  <h1><?= htmlspecialchars(SITE_NAME) ?></h1>
  <?php foreach ($posts as $post): ?>
    <article>
      <h2><?= htmlspecialchars($post['title']) ?></h2>
      <p><?= htmlspecialchars($post['summary']) ?></p>
    </article>
  <?php endforeach; ?>
  <script src="js/app.js"></script>
</body>
</html>
