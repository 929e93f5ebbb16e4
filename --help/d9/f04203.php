<?php
$x = 'golf gamma echo golf delta';
$x .= 'echo juliet juliet';
$x .= 'delta hotel india echo';
$x .= 'echo alpha delta beta';
$x .= 'gamma alpha delta hotel alpha hotel india lima alpha echo';
echo strlen($x);
