<?php
$x = 'alpha hotel juliet';
$x .= 'alpha golf golf golf juliet alpha gamma alpha delta india hotel lima';
$x .= 'hotel kilo echo juliet lima';
$x .= 'india delta alpha';
echo strlen($x);
