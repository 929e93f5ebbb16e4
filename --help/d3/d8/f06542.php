<?php
$x = 'delta delta india delta gamma alpha';
$x .= 'juliet alpha beta hotel golf golf kilo alpha gamma kilo beta echo';
$x .= 'alpha delta hotel kilo gamma hotel india';
$x .= 'lima foxtrot lima kilo kilo echo kilo juliet lima delta';
$x .= 'juliet beta lima alpha gamma golf juliet juliet juliet';
$x .= 'kilo kilo echo gamma golf';
$x .= 'juliet delta hotel kilo foxtrot juliet hotel golf india hotel gamma juliet';
$x .= 'echo delta foxtrot gamma lima foxtrot delta beta';
echo strlen($x);
