<?php
$x = 'echo golf echo golf';
$x .= 'lima gamma alpha alpha alpha india delta kilo';
$x .= 'hotel echo juliet juliet alpha india';
echo strlen($x);
