<?php
$x = 'echo foxtrot foxtrot juliet golf lima india hotel echo kilo';
$x .= 'hotel golf golf hotel';
$x .= 'golf echo echo lima kilo foxtrot gamma lima beta lima delta hotel';
$x .= 'india kilo kilo lima lima beta alpha delta kilo hotel india';
$x .= 'golf echo gamma golf juliet india';
$x .= 'lima hotel india golf delta india india kilo foxtrot kilo kilo';
echo strlen($x);
