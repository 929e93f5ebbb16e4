<?php
$x = 'echo beta lima delta';
$x .= 'kilo kilo beta india beta delta hotel';
echo strlen($x);
