<?php
$x = 'foxtrot delta india hotel gamma hotel beta kilo';
$x .= 'beta kilo gamma delta kilo gamma juliet alpha golf delta echo delta';
$x .= 'golf hotel foxtrot hotel beta hotel';
$x .= 'kilo foxtrot delta india beta india alpha india';
$x .= 'beta echo juliet gamma juliet gamma alpha echo gamma hotel';
echo strlen($x);
