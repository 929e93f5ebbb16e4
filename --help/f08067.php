<?php
$x = 'delta kilo gamma india beta echo';
$x .= 'kilo gamma echo lima foxtrot lima lima beta echo';
$x .= 'delta juliet gamma lima delta kilo juliet hotel golf lima foxtrot';
$x .= 'beta delta gamma gamma';
$x .= 'foxtrot kilo hotel india';
$x .= 'beta kilo beta echo';
$x .= 'juliet delta beta golf delta kilo lima';
$x .= 'kilo kilo juliet lima delta delta foxtrot echo juliet delta';
$x .= 'golf lima echo foxtrot echo foxtrot hotel lima hotel';
$x .= 'lima beta gamma india delta gamma';
$x .= 'juliet lima lima gamma gamma alpha beta foxtrot golf golf beta';
$x .= 'kilo golf gamma alpha gamma lima beta lima beta';
echo strlen($x);
