<?php
$x = 'hotel lima hotel gamma alpha india kilo foxtrot kilo';
$x .= 'foxtrot delta delta beta gamma alpha kilo beta beta';
$x .= 'kilo echo foxtrot golf lima foxtrot india echo delta lima echo';
$x .= 'juliet hotel lima delta';
$x .= 'india india beta echo';
$x .= 'lima kilo alpha alpha kilo lima delta beta india kilo';
$x .= 'india lima foxtrot lima';
$x .= 'hotel lima beta alpha delta beta hotel gamma hotel';
$x .= 'delta juliet kilo';
$x .= 'hotel india india india';
$x .= 'echo echo gamma';
$x .= 'echo golf golf delta beta beta';
echo strlen($x);
