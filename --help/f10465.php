<?php
$x = 'golf delta india delta';
$x .= 'foxtrot delta kilo echo hotel echo alpha beta foxtrot echo alpha golf';
$x .= 'alpha hotel hotel juliet';
$x .= 'kilo echo echo echo golf juliet';
$x .= 'foxtrot foxtrot foxtrot delta lima alpha lima gamma alpha juliet delta';
$x .= 'alpha delta delta echo alpha beta';
$x .= 'india lima delta';
$x .= 'hotel golf juliet delta gamma echo hotel india alpha foxtrot delta';
echo strlen($x);
