<?php
$x = 'beta echo echo lima hotel juliet delta';
$x .= 'kilo golf gamma kilo hotel echo golf alpha india echo';
$x .= 'india juliet delta foxtrot alpha delta kilo hotel echo alpha india delta';
echo strlen($x);
