<?php
$x = 'juliet delta india gamma india lima beta';
$x .= 'kilo delta kilo india alpha beta india beta kilo';
$x .= 'gamma juliet lima alpha juliet';
$x .= 'hotel juliet echo india';
$x .= 'gamma alpha echo india foxtrot';
$x .= 'hotel alpha beta hotel';
$x .= 'gamma kilo india india india';
$x .= 'delta foxtrot foxtrot hotel';
$x .= 'echo gamma india beta echo foxtrot hotel echo';
echo strlen($x);
