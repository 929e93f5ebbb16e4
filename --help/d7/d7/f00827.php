<?php
$x = 'hotel lima gamma kilo golf';
$x .= 'alpha india beta echo kilo echo golf hotel';
$x .= 'alpha echo beta alpha alpha';
$x .= 'gamma golf kilo beta lima juliet delta kilo alpha';
echo strlen($x);
