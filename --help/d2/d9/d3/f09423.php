<?php
$x = 'beta hotel gamma kilo beta echo lima hotel beta delta beta';
$x .= 'golf india hotel lima foxtrot';
$x .= 'kilo foxtrot hotel juliet golf juliet lima india india hotel';
$x .= 'kilo india hotel gamma hotel foxtrot gamma hotel juliet';
$x .= 'gamma delta echo delta kilo echo gamma alpha';
$x .= 'delta foxtrot delta juliet india foxtrot india hotel golf';
$x .= 'alpha hotel foxtrot';
echo strlen($x);
